#include <gtest/gtest.h>

#include <csetjmp>
#include <csignal>
#include <memory>
#include <thread>

#include "frame/call_frame.h"
#include "platform/window.h"

namespace zq {
namespace {

volatile int* volatile nowhere = nullptr;
volatile int zero = 0;

void Fault() { *nowhere = 1; }

int Recurse() {
  volatile int padding[64] = {};
  const auto held = std::shared_ptr<int>();
  return zero != 0 ? 0 : Recurse() + padding[0];
}

void ExpectEveryFaultCaught() {
  // Twice, as the first fault must leave the guard in order.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(RunCall([] { Fault(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([]() noexcept { Fault(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] { Recurse(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] { reinterpret_cast<void (*)()>(intptr_t{zero})(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] {}), ZQ_OK);
  }
}

TEST(FaultGuard, TurnsFaultsIntoACode) { ExpectEveryFaultCaught(); }

TEST(FaultGuard, ServesAThreadThatBlocksSignals) {
  std::thread([] {
    sigset_t signals = {};
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    ExpectEveryFaultCaught();
    pthread_sigmask(SIG_BLOCK, nullptr, &signals);
    EXPECT_TRUE(sigismember(&signals, SIGSEGV));
  }).join();
}

TEST(FaultGuard, ReleasesWhatTheCallHolds) {
  const auto resource = std::make_shared<int>();
  RunCall([&] {
    const std::shared_ptr<int> held = resource;
    *nowhere = *held;
  });
  EXPECT_EQ(resource.use_count(), 1);
}

TEST(FaultGuard, AFaultInTheHostWindowOnlyEndsTheMeasuring) {
  ZQ_Window window = {[](void*, unsigned, uintptr_t, intptr_t) -> intptr_t { return *nowhere; }};
  EXPECT_EQ(RunCall([&] { EXPECT_FALSE(SendMeasureRequest(&window, 1700, nullptr)); }), ZQ_OK);
}

sigjmp_buf hostRecovery;

void HostHandler(int /*signal*/) { siglongjmp(hostRecovery, 1); }

TEST(FaultGuard, OtherThreadsStayTheHosts) {
  const auto before = std::signal(SIGSEGV, HostHandler);
  bool recovered = false;
  const auto bystander = [&] {
    // A call that ends meanwhile must not take the handlers away from the one still running.
    RunCall([] {});
    if (sigsetjmp(hostRecovery, 1) == 0) Fault();
    recovered = true;
  };
  const auto conversion = [&] {
    std::thread(bystander).join();
    Fault();
  };
  EXPECT_EQ(RunCall(conversion), ZQ_INTERNAL);
  EXPECT_TRUE(recovered);
  EXPECT_EQ(std::signal(SIGSEGV, before), HostHandler);
}

TEST(FaultGuardDeathTest, AHostWithoutHandlerStillDies) {
  EXPECT_EXIT(RunCall([] { std::thread(Fault).join(); }), testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace
}  // namespace zq
