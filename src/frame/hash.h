#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace zq {
namespace hash_internal {

inline constexpr uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;

inline uint64_t Fold(uint64_t value) { return value ^ value >> 32; }

// The system loads the library at a random address.
inline uint64_t SecretFactor() {
  return Fold(reinterpret_cast<uintptr_t>(&kGoldenRatio) * kGoldenRatio) | 1;
}

// Every compiler of the library has it, though the language does not.
__extension__ using Product = unsigned __int128;

// Both halves of the full product: every bit of either word reaches every bit of the result.
inline uint64_t Multiply(uint64_t x, uint64_t y) {
  const Product product = static_cast<Product>(x) * y;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// Up to eight bytes, in the machine's order; the rest is zero.
template <size_t kExtent>
uint64_t WordAt(std::span<const std::byte, kExtent> bytes, size_t at) {
  uint64_t word = 0;
  if (at < bytes.size()) std::memcpy(&word, &bytes[at], std::min(sizeof word, bytes.size() - at));
  return word;
}

}  // namespace hash_internal

// For tables whose keys a document chooses. The standard hash is the same everywhere, so a document
// could bring any number of keys that collide. This one differs from process to process: no output
// may depend on the order that it gives.
//
// Two words a step, with one multiplication, as records of hundreds of bytes are hashed for every
// run and paragraph. Each word is mixed with a secret, so that a document cannot choose a product
// of zero. It is in line, so that the steps over a record of a known size are laid out once.
template <size_t kExtent>
size_t HashBytes(std::span<const std::byte, kExtent> bytes) {
  using namespace hash_internal;
  constexpr size_t kStep = 2 * sizeof(uint64_t);
  const uint64_t first = SecretFactor();
  const uint64_t second = Fold(first * kGoldenRatio);
  uint64_t hash = Multiply(bytes.size() ^ first, second);
  size_t at = 0;
  for (; at + kStep <= bytes.size(); at += kStep) {
    uint64_t low = 0;
    uint64_t high = 0;
    std::memcpy(&low, &bytes[at], sizeof low);
    std::memcpy(&high, &bytes[at + sizeof low], sizeof high);
    hash = Multiply(low ^ first ^ hash, high ^ second);
  }
  if (at < bytes.size()) {
    hash = Multiply(WordAt(bytes, at) ^ first ^ hash, WordAt(bytes, at + sizeof hash) ^ second);
  }
  return Multiply(hash ^ first, kGoldenRatio);
}

}  // namespace zq
