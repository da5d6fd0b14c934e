/*
 * Makes a window whose head holds Send, which casts the window pointer back to Window and hands
 * the message and its record to the test's procedure.
 */
#include "support/host_window.h"

#include "zqdox/filter.h"

namespace zq {
namespace {

struct Window {
  ZQ_Window head{};
  WindowProcedure procedure;
};

intptr_t Send(void* window, unsigned message, uintptr_t /*wparam*/, intptr_t lparam) {
  return static_cast<Window*>(window)->procedure(message, reinterpret_cast<void*>(lparam));
}

}  // namespace

std::shared_ptr<void> MakeHostWindow(WindowProcedure procedure) {
  return std::make_shared<Window>(Window{{Send}, std::move(procedure)});
}

}  // namespace zq
