// 8-bit text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

using CodePage = uint32_t;

inline constexpr CodePage kWindows1252 = 1252;

// Code page 1252 is Latin-1 but for the bytes from 0x80 on that stand for these characters.
inline constexpr uint8_t kFirstWindows1252Extra = 0x80;
inline constexpr std::array<char16_t, 32> kWindows1252Extras = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t Windows1252ToUnicode(uint8_t byte) {
  const size_t extra = size_t{byte} - kFirstWindows1252Extra;
  return extra < kWindows1252Extras.size() ? kWindows1252Extras[extra] : char16_t{byte};
}

// The code page of the host's 8-bit names.
CodePage AnsiCodePage();

bool IsInstalledCodePage(CodePage codePage);

// What the code page cannot encode becomes '?'.
std::string WideToMultiByte(std::u16string_view text, CodePage codePage);

// Nothing for a code page that is not installed.
std::optional<std::u16string> MultiByteToWide(std::string_view text, CodePage codePage);

// The unit's upper case by the system's tables; the unit itself when it has none.
char16_t SystemUpperCase(char16_t unit);

}  // namespace zq
