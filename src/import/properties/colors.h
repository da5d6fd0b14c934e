// The ways in which a document spells a colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "hostdoc/vocabulary.h"
#include "xml/names.h"
#include "xml/value_lists.h"

namespace zq {

// RRGGBB or RGB, with or without '#' in front.
std::optional<Color> ParseHexRgb(std::u16string_view text);

// The same, or "auto" for kUnsetColor.
std::optional<Color> ParseHexColor(std::u16string_view text);

// '#' and digits, one of the 16 basic names, or a system colour; a palette index is dropped.
std::optional<Color> ParseVmlColor(std::u16string_view text);

std::optional<Color> ParsePresetColor(std::u16string_view text);
std::optional<Color> ParseSystemColorName(std::u16string_view text);

// "none" is kUnsetColor.
std::optional<Color> ParseHighlightColor(std::u16string_view text);

// An unknown name is None.
ThemeColor ParseThemeColor(std::u16string_view text);

// Each component from 0 to 1.
struct Hsl {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;

  bool operator==(const Hsl&) const = default;
};

Hsl RgbToHsl(Color color);
Color HslToColorRef(const Hsl& hsl);

// A colour of the theme, which a shade darkens or a tint lightens.
struct ThemeColorRef {
  ThemeColor color = ThemeColor::None;
  std::optional<uint8_t> shade;
  std::optional<uint8_t> tint;

  bool operator==(const ThemeColorRef&) const = default;
};

// Takes themeColor, themeShade and themeTint, and passes over any other attribute.
void ReadThemeColorAttribute(ThemeColorRef& reference, Attribute id, std::u16string_view text);

}  // namespace zq
