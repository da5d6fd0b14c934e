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

  while (text.starts_with(u' ') || text.starts_with(u'\t')) text.remove_prefix(1);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  const Signed nearest = negative ? Limits::min() : Limits::max();

  Unsigned magnitude = 0;
  for (const char16_t unit : text) {
    if (!IsDigit(unit)) break;
    const auto digit = static_cast<Unsigned>(unit - u'0');
    if (magnitude > (std::numeric_limits<Unsigned>::max() - digit) / 10) {
      return overflow == Overflow::Saturate ? nearest : -1;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (overflow == Overflow::Saturate && !std::in_range<Signed>(magnitude)) return nearest;
  return static_cast<Signed>(negative ? 0 - magnitude : magnitude);
}

constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastChar = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kSurrogateBits = 10;

// A UTF-8 sequence is a lead byte and up to three trail bytes; these go by the number of trails.
constexpr std::array<char32_t, 4> kFirstCharWithTrails = {0, 0x80, 0x800, kFirstSupplementary};
constexpr std::array<uint8_t, 4> kLeadMarks = {0, 0xC0, 0xE0, 0xF0};
constexpr uint8_t kTrailMark = 0x80;
constexpr uint8_t kTrailMask = 0x3F;
constexpr int kTrailBits = 6;

constexpr bool IsSurrogate(char32_t c) { return c >= kFirstHighSurrogate && c <= kLastSurrogate; }

char32_t TakeUtf16(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) {
    return kReplacementChar;
  }
  const char16_t second = text.front();
  text.remove_prefix(1);
  return kFirstSupplementary + ((first - kFirstHighSurrogate) << kSurrogateBits) +
         (second - kFirstLowSurrogate);
}

void AppendUtf16(std::u16string& text, char32_t c) {
  if (c >= kFirstSupplementary) {
    c -= kFirstSupplementary;
    text += static_cast<char16_t>(kFirstHighSurrogate + (c >> kSurrogateBits));
    c = kFirstLowSurrogate + c % (1U << kSurrogateBits);
  }
  text += static_cast<char16_t>(c);
}

std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  size_t trails = 0;
  while (trails + 1 < kLeadMarks.size() && lead >= kLeadMarks[trails + 1]) ++trails;
  if ((trails == 0 && lead >= kTrailMark) || trails >= text.size()) return std::nullopt;

  char32_t c = lead - kLeadMarks[trails];
  for (const auto byte : text.substr(1, trails)) {
    if ((static_cast<uint8_t>(byte) & ~kTrailMask) != kTrailMark) return std::nullopt;
    c = c << kTrailBits | (byte & kTrailMask);
  }
  if (c < kFirstCharWithTrails[trails] || c > kLastChar || IsSurrogate(c)) return std::nullopt;
  text.remove_prefix(1 + trails);
  return c;
}

void AppendUtf8(std::string& text, char32_t c) {
  size_t trails = 0;
  while (trails + 1 < kLeadMarks.size() && c >= kFirstCharWithTrails[trails + 1]) ++trails;
  text += static_cast<char>(kLeadMarks[trails] | c >> (trails * kTrailBits));
  while (trails-- > 0) {
    text += static_cast<char>(kTrailMark | (c >> (trails * kTrailBits) & kTrailMask));
  }
}

struct XmlEntity {
  std::u16string_view name;
  char16_t unit = 0;
};

constexpr XmlEntity kXmlEntityTable[] = {{u"amp", u'&'}, {u"apos", u'\''},  {u"gt", u'>'},
                                         {u"lt", u'<'},  {u"nbsp", 0x00A0}, {u"quot", u'"'}};

}  // namespace

void ReplaceChar(std::u16string& text, char16_t from, char16_t to) {
  std::ranges::replace(text, from, to);
}

bool AsciiUpperInPlace(std::u16string& text) { return ChangeUnits(text, AsciiUpper); }

bool AsciiLowerInPlace(std::u16string& text) { return ChangeUnits(text, AsciiLower); }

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
  for (const char16_t unit : text.substr(0, count)) {
    const char16_t digit = AsciiLower(unit);
    if (!IsDigit(digit) && (digit < u'a' || digit > u'f')) return std::nullopt;
    value = value * 16 + (IsDigit(digit) ? digit - u'0' : digit - u'a' + 10);
  }
  return value;
}

std::u16string IntToWide(int64_t value, int radix, size_t minDigits) {
  std::array<char, 1 + 64> buffer{};  // a sign and every bit
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, radix).ptr;
  std::u16string text(buffer.data(), end);
  const size_t signLength = value < 0 ? 1 : 0;
  const size_t digits = text.size() - signLength;
  if (digits < minDigits) text.insert(signLength, minDigits - digits, u'0');
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) AppendUtf8(bytes, TakeUtf16(text));
  return bytes;
}

std::optional<std::u16string> FromUtf8(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char32_t> c = TakeUtf8(text);
    if (!c) return std::nullopt;
    AppendUtf16(units, *c);
  }
  return units;
}

std::u16string WidenBytes(std::string_view text) {
  std::u16string units(text.size(), u'\0');
  std::ranges::transform(text, units.begin(), [](char byte) { return static_cast<uint8_t>(byte); });
  return units;
}

char16_t ToUpperWide(char16_t unit) {
  return unit <= u'z' ? AsciiUpper(unit) : SystemUpperCase(unit);
}

char16_t XmlEntityToChar(std::u16string_view name) {
  if (!name.starts_with(u'#')) {
    const auto* entity = std::ranges::find(kXmlEntityTable, name, &XmlEntity::name);
    return entity == std::end(kXmlEntityTable) ? u'\0' : entity->unit;
  }
  const std::u16string_view digits = name.substr(1);
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return 0;
  const int32_t number = ParseInt32(digits);
  return number >= u' ' && std::in_range<uint16_t>(number) ? static_cast<char16_t>(number) : u'X';
}

}  // namespace zq
