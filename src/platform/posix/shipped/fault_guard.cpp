#include "platform/fault_guard.h"

#include <pthread.h>
#include <ucontext.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <utility>

namespace zq {
namespace {

constexpr std::array kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Only GCC builds code that any instruction may throw from.
#ifdef __clang__
constexpr bool kCanThrowFromFaults = false;
#else
constexpr bool kCanThrowFromFaults = true;
#endif

struct MachineFault {};

// One running RunGuarded; the innermost of a thread takes its faults.
class Guard {
 public:
  explicit Guard(FaultRecovery recovery)
      : m_outer(std::exchange(innermost, this)),
        m_mayUnwind(kCanThrowFromFaults && recovery == FaultRecovery::Unwind) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { innermost = m_outer; }

  // Null on a thread that is not in a call.
  static Guard* Innermost() { return innermost; }

  bool Run(GuardedAction action) {
    if (sigsetjmp(m_frame, 0) != 0) return false;
    try {
      action();
    } catch (const MachineFault&) {
      return false;
    }
    return true;
  }

  // Unwinding is tried once: a second fault comes from the unwinding itself.
  [[noreturn]] void Recover() {
    if (m_mayUnwind && !std::exchange(m_faulted, true)) throw MachineFault();
    Abandon();
  }

  [[noreturn]] void Abandon() { siglongjmp(m_frame, 1); }

  bool HasFaulted() const { return m_faulted; }

 private:
  // Any other model may allocate on first use, which a signal handler must not.
  [[gnu::tls_model("initial-exec")]] static inline thread_local Guard* innermost = nullptr;

  sigjmp_buf m_frame = {};
  Guard* m_outer = nullptr;
  bool m_mayUnwind = false;
  bool m_faulted = false;
};

bool IsStackOverflow(const siginfo_t& fault, const ucontext_t& context) {
  constexpr uintptr_t kLargestFrame = uintptr_t{64} << 10;
#ifdef __aarch64__
  const uintptr_t stack = context.uc_mcontext.sp;
#else
  const uintptr_t stack = context.uc_mcontext.gregs[REG_RSP];
#endif
  const auto address = reinterpret_cast<uintptr_t>(fault.si_addr);
  return std::max(address, stack) - std::min(address, stack) < kLargestFrame;
}

// Handlers belong to the process: ours are in place from the first running call to the last.
class ProcessHandlers {
 public:
  ProcessHandlers() {
    const std::scoped_lock lock(mutex);
    if (users++ > 0) return;
    struct sigaction ours = {};
    ours.sa_sigaction = OnSignal;
    // The handler never returns from a fault of ours, so the signal must not be left blocked.
    ours.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    for (const int signal : kFaultSignals) sigaction(signal, &ours, &hostActions[signal]);
    previousTerminate = std::set_terminate(OnTerminate);
  }
  ProcessHandlers(const ProcessHandlers&) = delete;
  ProcessHandlers& operator=(const ProcessHandlers&) = delete;

  ~ProcessHandlers() {
    const std::scoped_lock lock(mutex);
    if (--users > 0) return;
    std::set_terminate(previousTerminate);
    for (const int signal : kFaultSignals) {
      // A handler that the host has installed meanwhile stays.
      struct sigaction current = {};
      sigaction(signal, nullptr, &current);
      if (current.sa_sigaction == OnSignal) sigaction(signal, &hostActions[signal], nullptr);
    }
  }

 private:
  static bool WasSent(const siginfo_t& info) { return info.si_code <= 0; }

  static void OnSignal(int signal, siginfo_t* info, void* context) {
    Guard* guard = Guard::Innermost();
    if (!guard || WasSent(*info)) return PassToHost(signal, info, context);
    if (IsStackOverflow(*info, *static_cast<ucontext_t*>(context))) guard->Abandon();
    guard->Recover();
  }

  // Where unwinding ends when it meets a function that must not throw.
  static void OnTerminate() {
    if (Guard* guard = Guard::Innermost(); guard && guard->HasFaulted()) guard->Abandon();
    previousTerminate();
  }

  // Does what the kernel would have done without us.
  static void PassToHost(int signal, siginfo_t* info, void* context) {
    const struct sigaction host = hostActions[signal];
    if (host.sa_handler == SIG_IGN && WasSent(*info)) return;
    if (host.sa_handler == SIG_DFL || host.sa_handler == SIG_IGN) {
      // A real fault comes again when its instruction is resumed.
      std::signal(signal, SIG_DFL);
      if (WasSent(*info)) std::raise(signal);
      return;
    }

    if (host.sa_flags & SA_RESETHAND) hostActions[signal].sa_handler = SIG_DFL;
    sigset_t blocked = host.sa_mask;
    if (!(host.sa_flags & SA_NODEFER)) sigaddset(&blocked, signal);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    if (host.sa_flags & SA_SIGINFO) {
      host.sa_sigaction(signal, info, context);
    } else {
      host.sa_handler(signal);
    }
  }

  static inline std::mutex mutex;
  static inline int users = 0;
  static inline std::array<struct sigaction, std::ranges::max(kFaultSignals) + 1> hostActions{};
  static inline std::terminate_handler previousTerminate = nullptr;
};

// Lets the handlers run on this thread, even when its stack is used up or the host blocks signals.
class ThreadSetup {
 public:
  ThreadSetup() {
    const stack_t ours = {.ss_sp = m_stack, .ss_flags = 0, .ss_size = kStackSize};
    m_stackInstalled = m_stack && sigaltstack(&ours, &m_hostStack) == 0;

    sigset_t faults = {};
    for (const int signal : kFaultSignals) sigaddset(&faults, signal);
    pthread_sigmask(SIG_UNBLOCK, &faults, &m_hostMask);
  }
  ThreadSetup(const ThreadSetup&) = delete;
  ThreadSetup& operator=(const ThreadSetup&) = delete;

  ~ThreadSetup() {
    pthread_sigmask(SIG_SETMASK, &m_hostMask, nullptr);
    if (m_stackInstalled) sigaltstack(&m_hostStack, nullptr);
    std::free(m_stack);
  }

 private:
  static constexpr size_t kStackSize = size_t{64} << 10;

  // Not from operator new, which would touch every page.
  void* m_stack = std::malloc(kStackSize);
  bool m_stackInstalled = false;
  stack_t m_hostStack = {};
  sigset_t m_hostMask = {};
};

}  // namespace

bool RunGuarded(GuardedAction action, FaultRecovery recovery) {
  const ProcessHandlers handlers;
  const ThreadSetup thread;
  return Guard(recovery).Run(action);
}

}  // namespace zq
