// The result codes, and the one exception that carries them to the C boundary.
#pragma once

#include <cstdint>

namespace zq {

enum class FilterError : int32_t {
  Ok = 0,
  BadInput = 1,
  BadContent = 2,
  OutOfMemory = 3,
  ReadFailed = 4,
  WriteFailed = 5,
  Internal = 9,
  BadVersion = 10,
};

struct CFError {
  FilterError code = FilterError::Internal;
};

[[noreturn]] void ThrowFilterError(FilterError code);

inline void Require(bool condition, FilterError code) {
  if (!condition) ThrowFilterError(code);
}

}  // namespace zq
