// What surrounds every conversion, at the C boundary.
#pragma once

#include <cstdint>

#include "platform/fault_guard.h"

namespace zq {

// Builds, runs and destroys an engine, which is all that `conversion` does, with the thread set up
// for it. However that ends, the outcome is a result code.
uint16_t RunCall(GuardedAction conversion);

template <class Callable>
uint16_t RunCall(const Callable& conversion) {
  return RunCall(GuardedAction(conversion));
}

}  // namespace zq
