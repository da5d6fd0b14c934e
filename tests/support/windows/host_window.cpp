/*
 * Makes a message-only window that hands two kinds of message to a callback and leaves the rest to
 * the default procedure; the returned pointer owns the window and the callback together.
 */
#include "support/host_window.h"

#include <windows.h>

#include "zqdox/filter.h"

namespace zq {
namespace {

LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != ZQ_MEASURE_TEXT && message != WM_GETMINMAXINFO) {
    return DefWindowProcA(window, message, wparam, lparam);
  }
  const auto* procedure =
      reinterpret_cast<WindowProcedure*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return (*procedure)(message, reinterpret_cast<void*>(lparam));
}

}  // namespace

std::shared_ptr<void> MakeHostWindow(WindowProcedure procedure) {
  const auto kept = std::make_shared<WindowProcedure>(std::move(procedure));
  const HWND window =
      CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  // Receive dereferences this pointer unchecked, so it must be in place before the next line
  // installs Receive.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(kept.get()));
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Receive));
  return {window, [kept](HWND finished) { DestroyWindow(finished); }};
}

}  // namespace zq
