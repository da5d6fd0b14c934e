// Single characters in UTF-16 and UTF-8. Inline, because the XML reader and writer call these for
// every character beyond ASCII.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zq {

inline constexpr char32_t kFirstNonAscii = 0x80;
inline constexpr char32_t kReplacementChar = 0xFFFD;
inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kLastChar = 0x10FFFF;

namespace utf16 {

inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kLastSurrogate = 0xDFFF;
inline constexpr int kSurrogateBits = 10;
inline constexpr size_t kMaxUnits = 2;

constexpr char32_t JoinSurrogates(char16_t high, char16_t low) {
  return kFirstSupplementary + ((high - kFirstHighSurrogate) << kSurrogateBits) +
         (low - kFirstLowSurrogate);
}

// Returns the end of what it wrote.
constexpr char16_t* Encode(char32_t c, char16_t* out) {
  if (c >= kFirstSupplementary) {
    c -= kFirstSupplementary;
    *out++ = static_cast<char16_t>(kFirstHighSurrogate + (c >> kSurrogateBits));
    c = kFirstLowSurrogate + c % (1U << kSurrogateBits);
  }
  *out++ = static_cast<char16_t>(c);
  return out;
}

}  // namespace utf16

constexpr bool IsSurrogate(char32_t c) {
  return c >= utf16::kFirstHighSurrogate && c <= utf16::kLastSurrogate;
}
constexpr bool IsHighSurrogate(char16_t unit) {
  return IsSurrogate(unit) && unit < utf16::kFirstLowSurrogate;
}
constexpr bool IsLowSurrogate(char16_t unit) {
  return IsSurrogate(unit) && unit >= utf16::kFirstLowSurrogate;
}

// A sequence is a lead byte and up to three trail bytes.
namespace utf8 {

inline constexpr size_t kMaxBytes = 4;
inline constexpr uint8_t kTrailMark = 0x80;
inline constexpr uint8_t kTrailMask = 0x3F;
inline constexpr int kTrailBits = 6;

// Both go by the number of trails.
inline constexpr std::array<uint8_t, kMaxBytes> kLeadMarks = {0, 0xC0, 0xE0, 0xF0};
inline constexpr std::array<char32_t, kMaxBytes> kFirstChars = {0, kFirstNonAscii, 0x800,
                                                                kFirstSupplementary};

constexpr bool IsTrail(char byte) {
  return (static_cast<uint8_t>(byte) & ~kTrailMask) == kTrailMark;
}

constexpr size_t TrailsAfter(char lead) {
  size_t trails = 0;
  while (trails + 1 < kMaxBytes && static_cast<uint8_t>(lead) >= kLeadMarks[trails + 1]) ++trails;
  return trails;
}

constexpr size_t TrailsOf(char32_t c) {
  size_t trails = 0;
  while (trails + 1 < kMaxBytes && c >= kFirstChars[trails + 1]) ++trails;
  return trails;
}

// Checks nothing, and moves `in` past the sequence.
constexpr char32_t Decode(const char*& in) {
  size_t trails = TrailsAfter(*in);
  char32_t c = static_cast<uint8_t>(*in++) - kLeadMarks[trails];
  while (trails-- > 0) c = c << kTrailBits | (*in++ & kTrailMask);
  return c;
}

// Returns the end of what it wrote.
constexpr char* Encode(char32_t c, char* out) {
  size_t trails = TrailsOf(c);
  *out++ = static_cast<char>(kLeadMarks[trails] | c >> (trails * kTrailBits));
  while (trails-- > 0) {
    *out++ = static_cast<char>(kTrailMark | (c >> (trails * kTrailBits) & kTrailMask));
  }
  return out;
}

}  // namespace utf8
}  // namespace zq
