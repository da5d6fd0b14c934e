// 8-bit text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

using CodePage = uint32_t;

inline constexpr CodePage kWindows1252 = 1252;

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
