// The fixed numbers by which the host knows its built-in styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zq {

inline constexpr uint16_t kNormalStyleId = 0;

// `styleId` is a display name without its spaces, such as "Heading1"; case counts.
std::optional<uint16_t> BuiltinStyleId(std::u16string_view styleId);

}  // namespace zq
