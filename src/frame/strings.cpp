/*
 * Converts UTF-16 text to and from UTF-8 and integers, changes its letter case and resolves XML
 * references. The UTF-8 conversions go a character at a time: TakeUtf16 and TakeUtf8 cut one off
 * the front of the caller's view, which must not be empty. A broken surrogate pair is replaced on
 * the way out, while a broken UTF-8 sequence fails the whole text. Both integer widths share one
 * template that gathers the digits in the unsigned type.
 */
#include "frame/strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace zq {
namespace {

template <class Change>
bool ChangeUnits(std::u16string& text, Change change) {
  bool changed = false;
  for (char16_t& unit : text) {
    const char16_t before = std::exchange(unit, change(unit));
    changed |= unit != before;
  }
  return changed;
}

template <class Signed>
Signed ParseInt(std::u16string_view text, Overflow overflow) {
  using Unsigned = std::make_unsigned_t<Signed>;
  using Limits = std::numeric_limits<Signed>;
  // Nearly every number is a few plain digits, with neither blanks nor a sign to pass over and
  // too few to overflow.
  if (text.size() <= static_cast<size_t>(Limits::digits10) && !text.empty() &&
      IsDigit(text.front())) {
    // For int32_t this takes texts of up to 9 units, whose value is at most 999999999; "12pt"
    // gives 12.
    Unsigned magnitude = 0;
    for (size_t at = 0; at < text.size() && IsDigit(text[at]); ++at) {
      magnitude = magnitude * 10 + static_cast<Unsigned>(text[at] - u'0');
    }
    return static_cast<Signed>(magnitude);
  }

  while (text.starts_with(u' ') || text.starts_with(u'\t')) text.remove_prefix(1);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  const Signed nearest = negative ? Limits::min() : Limits::max();

  // So many digits always fit, and most numbers have fewer: only those after them are checked.
  const size_t unchecked = std::min<size_t>(text.size(), std::numeric_limits<Unsigned>::digits10);
  Unsigned magnitude = 0;
  size_t at = 0;
  for (; at < unchecked && IsDigit(text[at]); ++at) {
    magnitude = magnitude * 10 + static_cast<Unsigned>(text[at] - u'0');
  }
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    const auto digit = static_cast<Unsigned>(text[at] - u'0');
    // The same as magnitude * 10 + digit > max, but without overflowing. For 32 bits, 429496729
    // may still take the digit 5, which gives 4294967295, while a 6 lowers the limit to 429496728
    // and is refused.
    if (magnitude > (std::numeric_limits<Unsigned>::max() - digit) / 10) {
      return overflow == Overflow::Saturate ? nearest : -1;
    }
    magnitude = magnitude * 10 + digit;
  }
  // "-2147483648" also ends here, as its magnitude is one more than int32_t holds, and the nearest
  // value is the right one.
  if (overflow == Overflow::Saturate && !std::in_range<Signed>(magnitude)) return nearest;
  // Negated while unsigned, where wrapping is defined. With Wrap, "4294967294" becomes -2 as an
  // int32_t.
  return static_cast<Signed>(negative ? 0 - magnitude : magnitude);
}

char32_t TakeUtf16(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  // Only the first unit is gone by now, so the one after a lone surrogate is read as a character
  // of its own: 0xD83D before 'A' gives U+FFFD, then 'A'.
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) {
    return kReplacementChar;
  }
  const char16_t second = text.front();
  text.remove_prefix(1);
  return utf16::JoinSurrogates(first, second);
}

std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const size_t trails = utf8::TrailsAfter(text.front());
  // TrailsAfter gives 0 for a trail byte as it does for ASCII, so a stray one has to be caught
  // here. The length is checked before Decode, which reads the trails unchecked.
  if (utf8::IsTrail(text.front()) || trails >= text.size() ||
      !std::ranges::all_of(text.substr(1, trails), utf8::IsTrail)) {
    return std::nullopt;
  }
  const char* sequence = text.data();
  const char32_t c = utf8::Decode(sequence);
  // The bytes C0 80 decode to 0, which needs no trail but came with one. Leads from F8 up count as
  // having three trails, and the kLastChar check refuses them: F8 gives at least 0x200000.
  const bool isOverlong = utf8::TrailsOf(c) != trails;
  if (isOverlong || c > kLastChar || IsSurrogate(c)) return std::nullopt;
  text.remove_prefix(1 + trails);
  return c;
}

struct XmlEntity {
  std::u16string_view name;
  char16_t unit = 0;
};

constexpr XmlEntity XmlEntityTable[] = {{u"amp", u'&'}, {u"apos", u'\''},  {u"gt", u'>'},
                                        {u"lt", u'<'},  {u"nbsp", 0x00A0}, {u"quot", u'"'}};

}  // namespace

void ReplaceChar(std::u16string& text, char16_t from, char16_t to) {
  std::ranges::replace(text, from, to);
}

bool AsciiUpperInPlace(std::u16string& text) { return ChangeUnits(text, AsciiUpper); }

bool AsciiLowerInPlace(std::u16string& text) { return ChangeUnits(text, AsciiLower); }

std::u16string AsciiUpperText(std::u16string_view text) {
  std::u16string copy(text);
  AsciiUpperInPlace(copy);
  return copy;
}

std::u16string AsciiLowerText(std::u16string_view text) {
  std::u16string copy(text);
  AsciiLowerInPlace(copy);
  return copy;
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

int32_t ParseInt32(std::u16string_view text, Overflow overflow) {
  return ParseInt<int32_t>(text, overflow);
}

int64_t ParseInt64(std::u16string_view text, Overflow overflow) {
  return ParseInt<int64_t>(text, overflow);
}

std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count) {
  if (text.size() < count) return std::nullopt;
  uint32_t value = 0;
  constexpr uint32_t kDecimalDigits = 10;
  constexpr uint32_t kLetterDigits = 6;  // a to f
  for (const char16_t unit : text.substr(0, count)) {
    if (IsDigit(unit)) {
      value = value * 16 + (unit - u'0');
      continue;
    }
    // Units below 'a' wrap around to huge values, so one comparison refuses both sides: 'G' gives
    // 6, and '@' a number far above it.
    const uint32_t letter = static_cast<uint32_t>(AsciiLower(unit)) - u'a';
    if (letter >= kLetterDigits) return std::nullopt;
    value = value * 16 + kDecimalDigits + letter;
  }
  return value;
}

std::u16string IntToWide(int64_t value, int radix, size_t minDigits) {
  std::array<char, 1 + 64> buffer{};  // a sign and every bit
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, radix).ptr;
  std::u16string text(buffer.data(), end);
  const size_t signLength = value < 0 ? 1 : 0;
  const size_t digits = text.size() - signLength;
  // The zeros go between sign and digits, and the sign doesn't count: -5 with three digits becomes
  // "-005".
  if (digits < minDigits) text.insert(signLength, minDigits - digits, u'0');
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  // Most texts that are converted are names, nearly always ASCII, whose bytes are its units.
  if (std::ranges::all_of(text, [](char16_t unit) { return unit < kFirstNonAscii; })) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(),
                           [](char16_t unit) { return static_cast<char>(unit); });
    return bytes;
  }
  // A pair of units takes four bytes.
  constexpr size_t kMaxBytesPerUnit = 3;
  std::string bytes(text.size() * kMaxBytesPerUnit, '\0');
  char* end = bytes.data();
  while (!text.empty()) end = utf8::Encode(TakeUtf16(text), end);
  // Cuts off what the estimate of three bytes a unit left over.
  bytes.resize(end - bytes.data());
  return bytes;
}

std::optional<std::u16string> FromUtf8(std::string_view text) {
  std::u16string units;
  // Enough for any text, since no sequence makes more units than it has bytes: four bytes become
  // two units.
  units.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> c = TakeUtf8(text);
    if (!c) return std::nullopt;
    std::array<char16_t, utf16::kMaxUnits> encoded{};
    units.append(encoded.data(), utf16::Encode(*c, encoded.data()));
  }
  return units;
}

std::u16string WidenBytes(std::string_view text) {
  std::u16string units(text.size(), u'\0');
  // Through uint8_t, because a signed char would extend its sign: 0xE9 must become 0x00E9, not
  // 0xFFE9.
  std::ranges::transform(text, units.begin(), [](char byte) { return static_cast<uint8_t>(byte); });
  return units;
}

char16_t ToUpperWide(char16_t unit) {
  return unit <= u'z' ? AsciiUpper(unit) : SystemUpperCase(unit);
}

char16_t XmlEntityToChar(std::u16string_view name) {
  if (!name.starts_with(u'#')) {
    const auto* entity = std::ranges::find(XmlEntityTable, name, &XmlEntity::name);
    return entity == std::end(XmlEntityTable) ? u'\0' : entity->unit;
  }
  const std::u16string_view digits = name.substr(1);
  // The check for empty is needed, as all_of holds for no digits at all. A hexadecimal "#x41" ends
  // here too, because of its letter.
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return 0;
  const int32_t number = ParseInt32(digits);
  // Control characters and numbers beyond 16 bits become 'X'. A number too long for int32_t
  // saturates and so ends the same way.
  return number >= u' ' && std::in_range<uint16_t>(number) ? static_cast<char16_t>(number) : u'X';
}

}  // namespace zq
