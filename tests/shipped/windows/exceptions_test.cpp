/*
 * Checks the guard on Windows: on a fresh thread, after a stack overflow, and with exceptions that
 * are not the call's own failure, because a system function or the host window's sender deals with
 * them.
 */
#include <windows.h>

#include <thread>

#include "platform/window.h"
#include "shipped/faults.h"
#include "support/host_window.h"

namespace zq {
namespace {

TEST(FaultGuard, ServesEveryThread) {
  // Wine quietly ends a thread whose stack is beyond help.
  bool survived = false;
  std::thread([&] {
    ExpectEveryFaultCaught();
    survived = true;
  }).join();
  EXPECT_TRUE(survived);
}

TEST(FaultGuard, LeavesAloneWhatTheSystemHandlesItself) {
  // IsBadReadPtr touches the address and handles the access violation itself, so the guard must
  // let that one pass and the call ends with ZQ_OK.
  EXPECT_EQ(RunCall([] { EXPECT_TRUE(IsBadReadPtr(reinterpret_cast<void*>(16), 1)); }), ZQ_OK);
}

TEST(FaultGuard, AStackOverflowReleasesWhatTheOuterFramesHold) {
  const auto resource = std::make_shared<int>();
  RunCall([&] {
    const std::shared_ptr<int> held = resource;
    Recurse();
  });
  // The overflow happens many frames below the lambda, yet unwinding has to reach the lambda and
  // drop its copy.
  EXPECT_EQ(resource.use_count(), 1);
}

TEST(FaultGuard, AnotherCompilersExceptionInTheHostWindowOnlyEndsTheMeasuring) {
  const auto window = MakeHostWindow([](unsigned, void*) {
    constexpr DWORD kVisualCppException = 0xE06D7363;
    RaiseException(kVisualCppException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 1;
  });
  EXPECT_EQ(RunCall([&] { EXPECT_FALSE(SendMeasureRequest(window.get(), 1700, nullptr)); }), ZQ_OK);
}

}  // namespace
}  // namespace zq
