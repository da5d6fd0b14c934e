#pragma once

#include <cstdint>
#include <string_view>

namespace zq {

// A Windows locale identifier.
using Lcid = uint32_t;

inline constexpr Lcid kDefaultLcid = 1024;
inline constexpr Lcid kTraditionalChinese = 1028;
inline constexpr Lcid kSimplifiedChinese = 2052;

// Without regard to case; kDefaultLcid for an unknown tag.
Lcid LanguageTagToLcid(std::u16string_view tag);

// Four hexadecimal digits, a decimal number or a tag.
Lcid ParseLanguageValue(std::u16string_view text);

}  // namespace zq
