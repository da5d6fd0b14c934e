/*
 * Draws numbers and picks items from one seeded engine, so the same seed and calls repeat the same
 * choices.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace zq {

class Random {
 public:
  explicit Random(unsigned seed) : m_engine(seed) {}

  // `count` must not be 0, and so Pick needs a container with items.
  size_t Below(size_t count) { return m_engine() % count; }
  bool OneIn(size_t count) { return Below(count) == 0; }

  auto& Pick(auto& items) { return items[Below(std::size(items))]; }

 private:
  std::mt19937 m_engine;
};

}  // namespace zq
