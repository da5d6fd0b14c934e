// The guard is a frame of the system's exception handling. It so meets only the faults of its own
// thread, and of those only the ones that no system code further in has handled itself.
#include "platform/fault_guard.h"

#include <malloc.h>
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <utility>

namespace zq {
namespace {

struct MachineFault {};

// The C++ runtime raises its exceptions through the system too, with "GCC" in their codes.
bool IsCppException(DWORD code) {
  constexpr DWORD kSignatureMask = 0xFFFFFF;
  constexpr DWORD kSignature = 0x474343;
  return (code & kSignatureMask) == kSignature;
}

// Makes `context` that of its caller. False in code that has no unwind data.
bool LeaveFrame(CONTEXT& context) {
  DWORD64 module = 0;
  RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &module, nullptr);
  if (!function) return false;
  void* handlerData = nullptr;
  DWORD64 frame = 0;
  RtlVirtualUnwind(UNW_FLAG_NHANDLER, module, context.Rip, function, &context, &handlerData, &frame,
                   nullptr);
  return true;
}

// Sets aside the stack that the system needs to bring an overflow to the guard; a larger reserve
// stays. It only counts from a guard page on, which the thread may have lost or, in Wine, lack.
void PrepareForStackOverflow() {
  ULONG reserve = 16 << 10;
  SetThreadStackGuarantee(&reserve);
  _resetstkoflw();
}

// Where unwinding ends when it meets a function that must not throw. The runtime is linked in, so
// the host's own handler is not touched.
[[noreturn]] void OnTerminate() {
  RaiseException(EXCEPTION_NONCONTINUABLE_EXCEPTION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  std::abort();
}

[[maybe_unused]] const std::terminate_handler kReplacedTerminate = std::set_terminate(OnTerminate);

}  // namespace

class Guard;

// In guarded_call.S.
extern "C" bool ZqGuardedCall(Guard* guard, void (*body)(Guard*));
extern "C" void ZqResumeAfterFault();

// One running RunGuarded.
class Guard {
 public:
  Guard(GuardedAction action, FaultRecovery recovery)
      : m_action(action), m_mayUnwind(recovery == FaultRecovery::Unwind) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

  // Without its guard page, the stack's next overflow would end the process.
  ~Guard() {
    if (m_overflowed) _resetstkoflw();
  }

  bool Run() {
    try {
      return ZqGuardedCall(this, [](Guard* guard) { guard->m_action(); });
    } catch (const MachineFault&) {
      return false;
    }
  }

  // Unwinding is tried once: a second fault comes from the unwinding itself. It cannot start from
  // in here, as the system is still busy with the fault; the thread is resumed to throw.
  LONG Filter(const EXCEPTION_RECORD& fault, CONTEXT& context) {
    if (IsCppException(fault.ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
    if (fault.ExceptionCode == EXCEPTION_STACK_OVERFLOW) m_overflowed = true;
    if (!std::exchange(m_mayUnwind, false) || (fault.ExceptionFlags & EXCEPTION_NONCONTINUABLE)) {
      return EXCEPTION_EXECUTE_HANDLER;
    }

    CONTEXT resumed = context;
    if (m_overflowed && !MakeRoomToUnwind(resumed)) return EXCEPTION_EXECUTE_HANDLER;
    // The runtime looks for destructors just before a return address.
    resumed.Rcx = m_overflowed ? resumed.Rip : resumed.Rip + 1;
    resumed.Rip = reinterpret_cast<DWORD64>(ZqResumeAfterFault);
    context = resumed;
    return EXCEPTION_CONTINUE_EXECUTION;
  }

 private:
  // Gives up the innermost frames and what they hold.
  bool MakeRoomToUnwind(CONTEXT& context) const {
    constexpr DWORD64 kRoom = 32 << 10;
    const DWORD64 wanted = context.Rsp + kRoom;
    while (context.Rsp < wanted) {
      if (!LeaveFrame(context)) return false;
    }
    return context.Rsp + kRoom < reinterpret_cast<DWORD64>(this);
  }

  GuardedAction m_action;
  bool m_mayUnwind = false;
  bool m_overflowed = false;
};

struct GuardedCallFrame {
  DWORD64 calleeHome[4] = {};
  Guard* guard = nullptr;
};

extern "C" LONG ZqFilterFault(const EXCEPTION_POINTERS* fault, const GuardedCallFrame* frame) {
  return frame->guard->Filter(*fault->ExceptionRecord, *fault->ContextRecord);
}

extern "C" [[noreturn]] void ZqThrowFault() { throw MachineFault(); }

bool RunGuarded(GuardedAction action, FaultRecovery recovery) {
  PrepareForStackOverflow();
  return Guard(action, recovery).Run();
}

}  // namespace zq
