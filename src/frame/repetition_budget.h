#pragma once

#include <cstdint>

#include "frame/error.h"
#include "frame/limits.h"

namespace zq {

// A reference takes a few bytes, but what it names is worked through at every use. This ends a
// call that would otherwise spend the product of the two.
class RepetitionBudget {
 public:
  void ChargeUse(uint64_t bytes) {
    if (bytes <= limits::kOrdinaryUseBytes) return;
    m_spent += bytes - limits::kOrdinaryUseBytes;
    Require(m_spent <= limits::kMaxRepeatedBytes, FilterError::OutOfMemory);
  }

 private:
  uint64_t m_spent = 0;
};

}  // namespace zq
