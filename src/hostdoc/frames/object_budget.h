#pragma once

#include <algorithm>
#include <cstdint>

#include "frame/error.h"
#include "frame/limits.h"

namespace zq {

// The host's document shares nothing between objects: each use of a picture is a copy, each
// embedded object holds its preview as a metafile, and each text box has all the styles. So a small
// package could ask for any amount of memory; this keeps what they add in proportion to it.
class ObjectBudget {
 public:
  explicit ObjectBudget(uint64_t packageBytes)
      : m_allowed(packageBytes * limits::kObjectBytesPerPackageByte +
                  std::min(packageBytes * limits::kShortDocumentBytesPerPackageByte,
                           limits::kMaxShortDocumentBytes)) {}

  // For what the document cannot do without.
  void Charge(uint64_t bytes) { Require(TryCharge(bytes), FilterError::OutOfMemory); }

  // For what may be left out, such as a picture that can be had otherwise. Spends nothing when
  // `bytes` exceed what is left.
  [[nodiscard]] bool TryCharge(uint64_t bytes) {
    if (!CanAfford(bytes)) return false;
    m_spent += bytes;
    return true;
  }

  bool CanAfford(uint64_t bytes) const { return bytes <= m_allowed - m_spent; }

 private:
  uint64_t m_allowed = 0;
  uint64_t m_spent = 0;  // never more than m_allowed
};

}  // namespace zq
