// The small words of the host's layout: positions, colours, control characters, versions.
#pragma once

#include <cstdint>

#include "frame/numbers.h"
#include "frame/packed.h"

namespace zq {

// A character of a story, counted from 1. A chunk stores it in 16 bits.
using Position = uint32_t;

// Both ends included; empty when `last` is `first - 1`.
struct TextRange {
  Position first = 0;
  Position last = 0;

  constexpr bool Empty() const { return last < first; }
  constexpr uint32_t Length() const { return Empty() ? 0 : last - first + 1; }
  bool operator==(const TextRange&) const = default;
};

// In the order in which the host's records hold them.
template <class T>
struct Sides {
  T left{};
  T top{};
  T right{};
  T bottom{};

  bool operator==(const Sides&) const = default;
};

template <class T>
constexpr Sides<Packed<T>> SaturateSides(const Sides<int32_t>& sides) {
  return {Saturate<T>(sides.left), Saturate<T>(sides.top), Saturate<T>(sides.right),
          Saturate<T>(sides.bottom)};
}

// 0x00BBGGRR, or one of the markers below.
using Color = uint32_t;

inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kAutoColor = 0x40000000;
inline constexpr Color kNoShading = 0x50000000;
inline constexpr Color kNoBackground = 0x80000000;
inline constexpr Color kUnsetColor = 0xFF000000;

constexpr bool IsRgb(Color color) { return color <= kWhite; }
constexpr uint8_t Red(Color color) { return color & 0xFF; }
constexpr uint8_t Green(Color color) { return (color >> 8) & 0xFF; }
constexpr uint8_t Blue(Color color) { return (color >> 16) & 0xFF; }
constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return Color{red} | Color{green} << 8 | Color{blue} << 16;
}

// Whether automatic text would be unreadable on this background.
constexpr bool IsDark(Color color) {
  // 0.300, 0.589 and 0.114 in fixed point.
  constexpr int kFractionBits = 24;
  constexpr uint64_t kRedWeight = 5036060;
  constexpr uint64_t kGreenWeight = 9886846;
  constexpr uint64_t kBlueWeight = 1920103;
  constexpr uint64_t kLightestDark = 60;
  const uint64_t luminance =
      Red(color) * kRedWeight + Green(color) * kGreenWeight + Blue(color) * kBlueWeight;
  return IsRgb(color) && luminance >> kFractionBits <= kLightestDark;
}

inline constexpr char16_t kEndOfStory = 0x00;
inline constexpr char16_t kObjectChar = 0x01;
inline constexpr char16_t kTab = 0x09;
inline constexpr char16_t kParagraphMark = 0x0A;
inline constexpr char16_t kLineBreak = 0x0B;
inline constexpr char16_t kPageBreak = 0x0C;
inline constexpr char16_t kColumnBreak = 0x0E;
inline constexpr char16_t kSoftHyphen = 0x1F;

inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr int32_t kTwipsPerHalfPoint = 10;
inline constexpr int32_t kTwipsPerInch = 1440;
inline constexpr int32_t kEmuPerTwip = 635;
inline constexpr int32_t kEighthsPerPoint = 8;
inline constexpr int32_t kPercent = 100;

// The w:line of single spacing, when that is a proportion and not a height.
inline constexpr int32_t kSingleLineSpacing = 240;

constexpr int32_t TwipsToHundredthsOfMm(int32_t twips) {
  constexpr int32_t kHundredthsOfMmPerInch = 2540;
  return MulDiv(twips, kHundredthsOfMmPerInch, kTwipsPerInch);
}

inline constexpr uint16_t kHostVersion14 = 1400;
inline constexpr uint16_t kHostVersion15 = 1500;
inline constexpr uint16_t kHostVersion16 = 1600;
inline constexpr uint16_t kHostVersion17 = 1700;

// What a host can show. Each data version adds to those before it.
enum class Capability : uint16_t {
  // 1400
  CellAlignment = 0x1,
  NestedTables = 0x4,
  RowOptions = 0x8,
  SectionPages = 0x10,
  // 1500
  ListTexts = 0x40,
  ColumnBreaks = 0x80,
  // 1600
  ObjectNames = 0x100,
  HeaderRows = 0x200,
  PageBorders = 0x400,
  // 1700
  CellBorderColors = 0x800,
  HorizontalMerges = 0x1000,
  VerticalMerges = 0x2000,
};

using Capabilities = Flags<Capability>;

constexpr Capabilities CapabilitiesOf(uint16_t version) {
  const auto upTo = [](Capability newest) {
    return Capabilities::FromBits(static_cast<uint16_t>(2 * static_cast<int>(newest) - 1));
  };
  if (version >= kHostVersion17) return upTo(Capability::VerticalMerges);
  if (version >= kHostVersion16) return upTo(Capability::PageBorders);
  return upTo(version >= kHostVersion15 ? Capability::ColumnBreaks : Capability::SectionPages);
}

}  // namespace zq
