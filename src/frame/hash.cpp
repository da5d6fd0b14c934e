#include "frame/hash.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zq {
namespace {

constexpr uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;

uint64_t Fold(uint64_t value) { return value ^ value >> 32; }

// The system loads the library at a random address.
uint64_t SecretFactor() {
  return Fold(reinterpret_cast<uintptr_t>(&kGoldenRatio) * kGoldenRatio) | 1;
}

// Every compiler of the library has it, though the language does not.
__extension__ using Product = unsigned __int128;

// Both halves of the full product: every bit of either word reaches every bit of the result.
uint64_t Multiply(uint64_t x, uint64_t y) {
  const Product product = static_cast<Product>(x) * y;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// Up to eight bytes, in the machine's order; the rest is zero.
uint64_t WordAt(std::span<const std::byte> bytes, size_t at) {
  uint64_t word = 0;
  if (at < bytes.size()) std::memcpy(&word, &bytes[at], std::min(sizeof word, bytes.size() - at));
  return word;
}

}  // namespace

// Two words a step, with one multiplication, as records of hundreds of bytes are hashed for every
// run and paragraph. Each word is mixed with a secret, so that a document cannot choose a product
// of zero.
size_t HashBytes(std::span<const std::byte> bytes) {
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
