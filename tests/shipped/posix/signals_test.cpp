/*
 * Checks on POSIX that the guard works with signals blocked, and that a fault on a thread outside
 * the call goes to the host's handler, or kills the process when there is none.
 */
#include <csetjmp>
#include <csignal>
#include <thread>

#include "shipped/faults.h"

namespace zq {
namespace {

TEST(FaultGuard, ServesAThreadThatBlocksSignals) {
  std::thread([] {
    sigset_t signals = {};
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    ExpectEveryFaultCaught();
    // With a null set this only reads the mask: SIGSEGV must still be blocked after the calls.
    pthread_sigmask(SIG_BLOCK, nullptr, &signals);
    EXPECT_TRUE(sigismember(&signals, SIGSEGV));
  }).join();
}

sigjmp_buf hostRecovery;

void HostHandler(int /*signal*/) { siglongjmp(hostRecovery, 1); }

TEST(FaultGuard, OtherThreadsStayTheHosts) {
  const auto before = std::signal(SIGSEGV, HostHandler);
  bool recovered = false;
  const auto bystander = [&] {
    // A call that ends meanwhile must not take the handlers away from the one still running.
    RunCall([] {});
    // The 1 saves the signal mask too, so the jump out of the handler also undoes the blocking of
    // SIGSEGV.
    if (sigsetjmp(hostRecovery, 1) == 0) Fault();
    recovered = true;
  };
  const auto conversion = [&] {
    std::thread(bystander).join();
    Fault();
  };
  EXPECT_EQ(RunCall(conversion), ZQ_INTERNAL);
  EXPECT_TRUE(recovered);
  // std::signal gives the handler that it replaces, which shows that HostHandler is in place again
  // after the call.
  EXPECT_EQ(std::signal(SIGSEGV, before), HostHandler);
}

TEST(FaultGuardDeathTest, AHostWithoutHandlerStillDies) {
  EXPECT_EXIT(RunCall([] { std::thread(Fault).join(); }), testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace
}  // namespace zq
