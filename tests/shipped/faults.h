// Ways for a call to go wrong.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "frame/call_frame.h"
#include "zqdox/filter.h"

namespace zq {

inline volatile int* volatile nowhere = nullptr;
inline volatile int zero = 0;

inline void Fault() { *nowhere = 1; }

inline int Recurse() {
  volatile int padding[64] = {};
  const auto held = std::shared_ptr<int>();
  return zero != 0 ? 0 : Recurse() + padding[0];
}

inline void ExpectEveryFaultCaught() {
  // Twice, as the first fault must leave the guard in order.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(RunCall([] { Fault(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([]() noexcept { Fault(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] { Recurse(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] { reinterpret_cast<void (*)()>(intptr_t{zero})(); }), ZQ_INTERNAL);
    EXPECT_EQ(RunCall([] {}), ZQ_OK);
  }
}

}  // namespace zq
