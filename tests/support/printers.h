// How GoogleTest shows the library's small types when an expectation fails.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "frame/error.h"
#include "frame/packed.h"

namespace zq {

template <class T>
void PrintTo(Packed<T> value, std::ostream* out) {
  *out << testing::PrintToString(value.Get());
}

void PrintTo(FilterError code, std::ostream* out);

// The code that `action` fails with; Ok when it does not throw.
template <class Action>
FilterError ErrorOf(Action&& action) {
  try {
    action();
  } catch (const CFError& error) {
    return error.code;
  }
  return FilterError::Ok;
}

}  // namespace zq
