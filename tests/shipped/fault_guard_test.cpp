/*
 * Runs faulting code through RunCall and checks what is left afterwards: the returned code, the
 * objects held by the interrupted frame, and a call whose host window faults while it answers.
 */
#include <memory>

#include "platform/window.h"
#include "shipped/faults.h"
#include "support/host_window.h"

namespace zq {
namespace {

TEST(FaultGuard, TurnsFaultsIntoACode) { ExpectEveryFaultCaught(); }

TEST(FaultGuard, ReleasesWhatTheCallHolds) {
  const auto resource = std::make_shared<int>();
  RunCall([&] {
    const std::shared_ptr<int> held = resource;
    *nowhere = *held;
  });
  // One owner remains, so the copy in the lambda was destroyed although the fault cut its frame
  // short.
  EXPECT_EQ(resource.use_count(), 1);
}

TEST(FaultGuard, AFaultInTheHostWindowOnlyEndsTheMeasuring) {
  const auto window = MakeHostWindow([](unsigned, void*) -> intptr_t { return *nowhere; });
  EXPECT_EQ(RunCall([&] { EXPECT_FALSE(SendMeasureRequest(window.get(), 1700, nullptr)); }), ZQ_OK);
}

}  // namespace
}  // namespace zq
