/*
 * Checks window handles and sends messages under a fault guard.
 */
#include "platform/window.h"

#include <windows.h>

#include "platform/fault_guard.h"

namespace zq {

// Lets a ZQ_MinMaxInfo be sent as the record of WM_GETMINMAXINFO.
static_assert(ZQ_GET_MIN_MAX == WM_GETMINMAXINFO && sizeof(ZQ_MinMaxInfo) == sizeof(MINMAXINFO));

bool IsHostWindow(void* window) { return IsWindow(static_cast<HWND>(window)); }

intptr_t SendToWindow(void* window, unsigned message, void* record) {
  // Stays 0 when a fault cuts the send short.
  intptr_t answer = 0;
  const auto send = [&] {
    answer = SendMessageA(static_cast<HWND>(window), message, 0, reinterpret_cast<LPARAM>(record));
  };
  RunGuarded(GuardedAction(send), FaultRecovery::Abandon);
  return answer;
}

}  // namespace zq
