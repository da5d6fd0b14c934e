// UTF-16 text and the numbers in it. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/hash.h"
#include "frame/unicode.h"
#include "platform/code_pages.h"

namespace zq {

constexpr bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
constexpr bool IsAsciiUpper(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }
constexpr bool IsAsciiLower(char16_t unit) { return unit >= u'a' && unit <= u'z'; }
constexpr bool IsAsciiLetter(char16_t unit) { return IsAsciiUpper(unit) || IsAsciiLower(unit); }

constexpr char16_t AsciiLower(char16_t unit) {
  return IsAsciiUpper(unit) ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}
constexpr char16_t AsciiUpper(char16_t unit) {
  return IsAsciiLower(unit) ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

void ReplaceChar(std::u16string& text, char16_t from, char16_t to);

// Both tell whether anything changed.
bool AsciiUpperInPlace(std::u16string& text);
bool AsciiLowerInPlace(std::u16string& text);

std::u16string AsciiUpperText(std::u16string_view text);
std::u16string AsciiLowerText(std::u16string_view text);

// Without U+0020 at either end; other white space stays.
std::u16string_view TrimSpaces(std::u16string_view text);

// What a number that is too large becomes.
enum class Overflow {
  Saturate,  // the nearest value of the type
  Wrap,      // its bit pattern while it fits the unsigned type, else -1
};

// Blanks, a sign and the digits up to the first other character; 0 without digits.
int32_t ParseInt32(std::u16string_view text, Overflow overflow = Overflow::Saturate);
int64_t ParseInt64(std::u16string_view text, Overflow overflow = Overflow::Saturate);

// The first `count` characters (1 to 8) as a hexadecimal number.
std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count);

// With lower-case letters, and zeros in front up to `minDigits`.
std::u16string IntToWide(int64_t value, int radix = 10, size_t minDigits = 1);

// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Nothing unless all of `text` is valid UTF-8.
std::optional<std::u16string> FromUtf8(std::string_view text);

// Each byte becomes the unit of the same value.
std::u16string WidenBytes(std::string_view text);

char16_t ToUpperWide(char16_t unit);

// The character's code in the Symbol font; 0 when it has none.
uint8_t UnicodeToSymbolChar(char16_t unit);

// The character of a reference, given without '&' and ';'; 0 when it names none.
char16_t XmlEntityToChar(std::u16string_view name);

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const { return HashBytes(as_bytes(std::span(text))); }
  size_t operator()(std::string_view text) const { return HashBytes(as_bytes(std::span(text))); }
};

// A map that owns its keys and is searched with views.
template <class Value>
using TextMap = std::unordered_map<std::u16string, Value, TextHash, std::equal_to<>>;

}  // namespace zq
