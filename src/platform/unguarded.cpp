// Stands in for the fault guard everywhere but in the shipped library.
#include "platform/fault_guard.h"

namespace zq {

bool RunGuarded(GuardedAction action, FaultRecovery /*recovery*/) {
  action();
  return true;
}

}  // namespace zq
