#include "platform/window.h"

#include "platform/fault_guard.h"
#include "platform/pointers.h"

namespace zq {

bool IsHostWindow(void* window) {
  return reinterpret_cast<uintptr_t>(window) % alignof(ZQ_Window) == 0 &&
         !IsBadReadRange(window, sizeof(ZQ_Window)) &&
         static_cast<ZQ_Window*>(window)->send != nullptr;
}

intptr_t SendToWindow(void* window, unsigned message, void* record) {
  intptr_t answer = 0;
  const auto send = [&] {
    answer = static_cast<ZQ_Window*>(window)->send(window, message, 0,
                                                   reinterpret_cast<intptr_t>(record));
  };
  RunGuarded(GuardedAction(send), FaultRecovery::Abandon);
  return answer;
}

}  // namespace zq
