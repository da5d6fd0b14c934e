#include "frame/hash.h"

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

}  // namespace

size_t HashBytes(std::span<const std::byte> bytes) {
  const uint64_t secret = SecretFactor();
  uint64_t hash = bytes.size();
  const auto add = [&](uint64_t word) {
    hash = (hash ^ Fold(word * secret) * kGoldenRatio) * secret;
  };

  uint64_t word = 0;
  for (; bytes.size() >= sizeof word; bytes = bytes.subspan(sizeof word)) {
    std::memcpy(&word, bytes.data(), sizeof word);
    add(word);
  }
  word = 0;
  for (const std::byte byte : bytes) word = word << 8 | std::to_integer<uint64_t>(byte);
  add(word);
  return Fold(Fold(hash) * kGoldenRatio);
}

}  // namespace zq
