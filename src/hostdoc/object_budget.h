#pragma once

#include <cstdint>

#include "frame/error.h"
#include "frame/limits.h"

namespace zq {

// The host's document shares nothing between objects: each use of a picture is a copy, and each
// text box has all the styles. So a small package could ask for any amount of memory.
class ObjectBudget {
 public:
  void Charge(uint64_t bytes) {
    m_spent += bytes;
    Require(m_spent <= limits::kMaxCopiedObjectBytes, FilterError::OutOfMemory);
  }

 private:
  uint64_t m_spent = 0;
};

}  // namespace zq
