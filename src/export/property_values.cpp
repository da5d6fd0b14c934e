/*
 * Turns the host's colours, lengths and numbers into the values that WordprocessingML expects, and
 * writes the small elements that carry them. Borders and shading take their colours through
 * WriteColorAttr, so a marker becomes the automatic colour in both alike. The border conversions
 * bring lengths into the range of their attributes, and WriteSingleBorder writes its size and
 * space unchecked, so callers convert first. Nothing here keeps state between calls.
 */
#include "export/property_values.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "frame/strings.h"
#include "hostdoc/views/host_document.h"

namespace zq {
namespace {

constexpr int64_t kMaxBorderSize = 255;
constexpr int32_t kMaxBorderSpace = 31;
constexpr size_t kPartNumberDigits = 4;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr size_t kDigitsPerByte = 2;

void WriteHexByte(uint8_t value, char* out) {
  out[0] = kHexDigits[value / kHexDigits.size()];
  out[1] = kHexDigits[value % kHexDigits.size()];
}

constexpr size_t kColorDigits = 3 * kDigitsPerByte;

// RRGGBB at the start of `digits`.
template <size_t kSize>
void WriteColorDigits(Color color, std::array<char, kSize>& digits) {
  // Six digits must fit, but a caller may pass a larger array; what follows the digits is left
  // untouched.
  static_assert(kSize >= kColorDigits);
  const std::array<uint8_t, 3> parts{Red(color), Green(color), Blue(color)};
  for (size_t part = 0; part < parts.size(); ++part) {
    WriteHexByte(parts[part], &digits[part * kDigitsPerByte]);
  }
}

}  // namespace

std::string HexByte(uint8_t value) {
  std::array<char, kDigitsPerByte> digits{};
  WriteHexByte(value, digits.data());
  return {digits.data(), digits.size()};
}

std::string ColorText(Color color) {
  if (IsColorMarker(color)) return "auto";
  std::array<char, kColorDigits> digits{};
  WriteColorDigits(color, digits);
  return {digits.data(), digits.size()};
}

// Every run with a colour of its own has one, and most cells and borders the automatic colour. Both
// texts stand for themselves, so they are copied rather than escaped.
void WriteColorAttr(XmlElementNode element, Attribute name, Color color) {
  if (IsColorMarker(color)) {
    element.Set(name, AutoColor::Auto);
    return;
  }
  // Larger than the digits need: PlainText is given the start and the length, so the zeros behind
  // the six digits are not part of the value.
  std::array<char, XmlTree::kPlainRoom> digits{};
  WriteColorDigits(color, digits);
  element.Set(name, XmlValue(XmlTree::PlainText{digits.data(), kColorDigits}));
}

std::u16string PaddedNumber(int64_t number, size_t digits) {
  constexpr int kDecimal = 10;
  return IntToWide(number, kDecimal, digits);
}

std::u16string PartNumberText(uint32_t number) { return PaddedNumber(number, kPartNumberDigits); }

uint32_t TwipsToEighthPoints(int32_t twips) {
  if (twips <= 0) return 0;
  // Adding half the divisor rounds to the nearest eighth, and 64 bits keep the product from
  // overflowing. 15 twips give (120 + 10) / 20 = 6; 1 twip gives 18 / 20 = 0, which the clamp
  // lifts to 1; 640 twips give 256, cut to 255.
  const int64_t eighths = (int64_t{twips} * kEighthsPerPoint + kTwipsPerPoint / 2) / kTwipsPerPoint;
  return static_cast<uint32_t>(std::clamp<int64_t>(eighths, 1, kMaxBorderSize));
}

uint32_t BorderSpacePoints(uint16_t twips) {
  // Rounds to whole points: 30 twips give 40 / 20 = 2, but 9 give 0.
  return std::min((twips + kTwipsPerPoint / 2) / kTwipsPerPoint, kMaxBorderSpace);
}

// The division drops the remainder, so -245 gives 24 just as -240 does.
int32_t HalfPoints(int16_t height) { return std::abs(int32_t{height}) / kTwipsPerHalfPoint; }

void WriteSingleBorder(XmlElementNode parent, ElementId side, uint32_t size, uint32_t space,
                       Color color) {
  const XmlElementNode border = parent.AddValChild(side, BorderStyle::Single);
  border.Set(Attribute::sz, size).Set(Attribute::space, space);
  WriteColorAttr(border, Attribute::color, color);
}

void WriteShading(XmlElementNode parent, Color color) {
  WriteColorAttr(parent.AddValChild(w::shd, ShadingPattern::Clear), Attribute::fill, color);
}

void WriteMarkFontSize(XmlElementNode pPr, int16_t height) {
  pPr.AddChildElement(w::rPr).AddValChild(w::sz, HalfPoints(height));
}

}  // namespace zq
