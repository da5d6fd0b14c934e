#include "platform/crc32.h"

#include <zlib.h>

#include <immintrin.h>

namespace zq {
namespace {

// zlib takes a byte at a time or a little more. Every part that is read or written passes through
// here, so on a processor with carry-less multiplication a long run is folded 64 bytes at a time
// into 16, those 16 into a remainder, and only the few bytes after the last whole lane are left to
// zlib.

constexpr size_t kLanes = 4;
constexpr size_t kLaneSize = sizeof(__m128i);
constexpr size_t kLeastFolded = 4 * kLanes * kLaneSize;  // below it, folding gains little

// Each pair is the CRC polynomial's remainders of x to the two powers that move a lane forward by
// the distance named, in the bit order of the reflected CRC, one place up.
constexpr uint64_t kFourLanesLow = 0x154442BD4;   // x^544
constexpr uint64_t kFourLanesHigh = 0x1C6E41596;  // x^480
constexpr uint64_t kOneLaneLow = 0x1751997D0;     // x^160
constexpr uint64_t kOneLaneHigh = 0x0CCAA009E;    // x^96
// What takes the last lane down to a 32-bit remainder: x^64's remainder, then the polynomial
// reflected and its Barrett quotient of x^64.
constexpr uint64_t kHalfLane = 0x163CD6124;
constexpr uint64_t kPolynomial = 0x1DB710641;
constexpr uint64_t kQuotient = 0x1F7011641;

// The folding is written once and compiled twice, below: the code of a target takes the
// encodings that its processor has.
[[gnu::always_inline, gnu::target("pclmul")]] inline __m128i Fold(__m128i lane, __m128i distance,
                                                                  __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(lane, distance, 0x00);
  const __m128i high = _mm_clmulepi64_si128(lane, distance, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

[[gnu::always_inline, gnu::target("pclmul")]] inline uint32_t FoldCrc32(uint32_t crc,
                                                                        ByteSpan data) {
  const auto load = [&data](size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data.data() + at));
  };
  const __m128i fourLanes = _mm_set_epi64x(kFourLanesHigh, kFourLanesLow);
  const __m128i oneLane = _mm_set_epi64x(kOneLaneHigh, kOneLaneLow);

  // zlib's CRC starts from all ones, which is the same as flipping the first four bytes.
  __m128i lanes[kLanes] = {_mm_xor_si128(load(0), _mm_cvtsi32_si128(static_cast<int>(~crc))),
                           load(kLaneSize), load(2 * kLaneSize), load(3 * kLaneSize)};
  size_t at = kLanes * kLaneSize;
  for (; data.size() - at >= kLanes * kLaneSize; at += kLanes * kLaneSize) {
    // Unrolled, the lanes stay in registers; as a loop they go through memory at every step.
#pragma GCC unroll kLanes
    for (size_t lane = 0; lane < kLanes; ++lane) {
      lanes[lane] = Fold(lanes[lane], fourLanes, load(at + lane * kLaneSize));
    }
  }
  __m128i folded = lanes[0];
#pragma GCC unroll kLanes
  for (size_t lane = 1; lane < kLanes; ++lane) folded = Fold(folded, oneLane, lanes[lane]);
  for (; data.size() - at >= kLaneSize; at += kLaneSize) folded = Fold(folded, oneLane, load(at));

  // The lane left has the remainder of all that came before. It is folded into 64 bits and then
  // into 32, each time where the reflected order puts it, in the low half of a 64-bit word.
  const __m128i lowWords = _mm_setr_epi32(-1, 0, -1, 0);
  folded = _mm_xor_si128(_mm_srli_si128(folded, 8), _mm_clmulepi64_si128(folded, oneLane, 0x10));
  const __m128i halfLane = _mm_cvtsi64_si128(static_cast<int64_t>(kHalfLane));
  folded = _mm_xor_si128(_mm_srli_si128(folded, 4),
                         _mm_clmulepi64_si128(_mm_and_si128(folded, lowWords), halfLane, 0x00));

  const __m128i barrett = _mm_set_epi64x(kQuotient, kPolynomial);
  __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(folded, lowWords), barrett, 0x10);
  quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, lowWords), barrett, 0x00);
  folded = _mm_xor_si128(folded, quotient);
  // The flip that zlib makes at the end; the bytes after the last whole lane are its.
  crc = ~static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(folded, 4)));
  return static_cast<uint32_t>(crc32_z(crc, data.data() + at, data.size() - at));
}

[[gnu::target("pclmul")]] uint32_t FoldedCrc32(uint32_t crc, ByteSpan data) {
  return FoldCrc32(crc, data);
}

// Where AVX's encodings are there too, a fold needs no copy of its lane, and a load is part of the
// XOR that takes it: a third fewer instructions.
[[gnu::target("avx,pclmul")]] uint32_t FoldedCrc32WithAvx(uint32_t crc, ByteSpan data) {
  return FoldCrc32(crc, data);
}

using Folder = uint32_t (*)(uint32_t crc, ByteSpan data);

// None where the processor cannot fold.
Folder ChooseFolder() {
  if (__builtin_cpu_supports("avx") && __builtin_cpu_supports("pclmul")) return FoldedCrc32WithAvx;
  if (__builtin_cpu_supports("pclmul")) return FoldedCrc32;
  return nullptr;
}

}  // namespace

uint32_t Crc32(uint32_t crc, ByteSpan data) {
  static const Folder fold = ChooseFolder();
  if (data.size() >= kLeastFolded && fold != nullptr) return fold(crc, data);
  return static_cast<uint32_t>(crc32_z(crc, data.data(), data.size()));
}

}  // namespace zq
