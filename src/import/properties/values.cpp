/*
 * Turns short attribute texts into numbers. The Take functions cut what they read from the front
 * of the view they are given, so ParseLengthWithUnit can take a sign, then a number, and look up
 * whatever is left as the unit. The value stays a double through ToTwips and is rounded and
 * bounded at the end by RoundLength.
 */
#include "import/properties/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/strings.h"
#include "hostdoc/vocabulary.h"

namespace zq {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerPica = 240;

// -1 or 1.
int TakeSign(std::u16string_view& text) {
  // Must look before TakeOneOf removes the sign. A plus is dropped as well, and no sign counts as
  // 1.
  const bool negative = text.starts_with(u'-');
  TakeOneOf(text, u"+-");
  return negative ? -1 : 1;
}

// No digits give 0, so ".5" reads as 0.5. Summing in a double keeps a very long run of digits from
// overflowing an integer.
double ValueOfDigits(std::u16string_view digits) {
  double value = 0;
  for (const char16_t digit : digits) value = value * 10 + (digit - u'0');
  return value;
}

// An "e" without digits is no exponent: it begins "em" and "ex".
double TakeExponent(std::u16string_view& text) {
  // Works on a copy, so that "2em" still has its whole "em" when no digits follow the "e"; "1e3"
  // moves the caller's text past the "3".
  std::u16string_view rest = text;
  if (!TakeOneOf(rest, u"eE")) return 0;
  const int sign = TakeSign(rest);
  const std::u16string_view digits = TakeDigits(rest);
  if (digits.empty()) return 0;
  text = rest;
  return sign * ValueOfDigits(digits);
}

double TakeUnsignedNumber(std::u16string_view& text) {
  double value = ValueOfDigits(TakeDigits(text));
  if (TakeOneOf(text, u".")) {
    // All the fraction's digits leave the text, but only the leading ones count, which keeps the
    // divisor finite. "0.25" adds 25 / 100.
    const auto fraction = TakeDigits(text).substr(0, std::numeric_limits<double>::max_digits10);
    value += ValueOfDigits(fraction) / std::pow(10.0, static_cast<double>(fraction.size()));
  }
  const double exponent = TakeExponent(text);
  // A huge exponent makes this infinite, and "0e999" then gives 0 times infinity, a NaN that
  // RoundLength turns into 0.
  const double scale = std::pow(10.0, std::abs(exponent));
  return exponent < 0 ? value / scale : value * scale;
}

// Drops the fraction. A length such as 4.35pt, which a double holds a hair short, loses nothing.
double WholeTwips(double twips) {
  constexpr double kHair = 1e-6;
  return std::trunc(twips + std::copysign(kHair, twips));
}

double ToTwips(double value, LengthUnit unit, int32_t pixelsPerInch, int32_t reference) {
  switch (unit) {
    case LengthUnit::Percent:
    case LengthUnit::Em:
    case LengthUnit::Ex: return value * reference / kPercent;
    case LengthUnit::Cm: return value * 10 * kTwipsPerInch / kMillimetresPerInch;
    case LengthUnit::Mm: return value * kTwipsPerInch / kMillimetresPerInch;
    case LengthUnit::In: return WholeTwips(value * kTwipsPerInch);
    case LengthUnit::Pc: return WholeTwips(value * kTwipsPerPica);
    case LengthUnit::Pt: return WholeTwips(value * kTwipsPerPoint);
    case LengthUnit::Px: return pixelsPerInch == 0 ? 0 : value * kTwipsPerInch / pixelsPerInch;
  }
  return 0;
}

int32_t RoundLength(double twips) {
  constexpr double kLongest = std::numeric_limits<int32_t>::max();
  // Clamping would let a NaN through, and converting a NaN or a double out of range to an integer
  // is undefined. Both are dealt with before the cast.
  if (std::isnan(twips)) return 0;
  return static_cast<int32_t>(std::clamp(std::round(twips), -kLongest, kLongest));
}

}  // namespace

bool TakeOneOf(std::u16string_view& text, std::u16string_view units) {
  if (text.empty() || units.find(text.front()) == std::u16string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

std::u16string_view TakeDigits(std::u16string_view& text) {
  // The result still points into the caller's characters, so it stays valid after the prefix is
  // removed, but not longer than those characters.
  const std::u16string_view digits(text.begin(),
                                   std::find_if_not(text.begin(), text.end(), IsDigit));
  text.remove_prefix(digits.size());
  return digits;
}

std::optional<bool> ParseXsdBoolean(std::u16string_view text) {
  return text == u"on" || text == u"off" ? std::nullopt : ParseOnOff(text);
}

std::optional<uint8_t> ParseHexByte(std::u16string_view text) {
  const std::optional<uint32_t> value = ParseHexDigits(text, 2);
  return value ? std::optional(static_cast<uint8_t>(*value)) : std::nullopt;
}

int32_t ParseLengthWithUnit(std::u16string_view text, int32_t pixelsPerInch, int32_t reference,
                            DefaultUnit defaultUnit) {
  const int sign = TakeSign(text);
  const double value = sign * TakeUnsignedNumber(text);
  // Returns before the unit is looked at: "12pt" gives 12 here.
  if (defaultUnit == DefaultUnit::Ignored) return RoundLength(value);
  if (text.empty() && defaultUnit == DefaultUnit::Emu) return RoundLength(value / kEmuPerTwip);
  const std::optional<LengthUnit> unit = FindValue<LengthUnit>(text);
  return unit ? RoundLength(ToTwips(value, *unit, pixelsPerInch, reference)) : 0;
}

WidthValue ReadWidthValue(AttrIter& attributes) {
  // A missing type means twips, while an unknown one empties this and discards the number too.
  // Deciding after the loop makes the order of the attributes irrelevant.
  std::optional<WidthType> type = WidthType::Dxa;
  int32_t value = 0;
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.id == Attribute::type) type = FindValue<WidthType>(attribute.value);
    if (attribute.id == Attribute::w) value = ParseInt32(attribute.value);
  }
  return type ? WidthValue{*type, value} : WidthValue{};
}

}  // namespace zq
