// What the filter asks of the display: its resolution, colours and fonts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zq {

// Pixels per inch, always positive.
struct ScreenDpi {
  int32_t x = 96;
  int32_t y = 96;
};

ScreenDpi GetScreenDpi();

// Numbered as the system numbers them.
enum class SystemColor : uint8_t {
  ScrollBar = 0,
  Background,
  ActiveCaption,
  InactiveCaption,
  Menu,
  Window,
  WindowFrame,
  MenuText,
  WindowText,
  CaptionText,
  ActiveBorder,
  InactiveBorder,
  AppWorkspace,
  Highlight,
  HighlightText,
  ButtonFace,
  ButtonShadow,
  GrayText,
  ButtonText,
  InactiveCaptionText,
  ButtonHighlight,
  DarkShadow3d,
  Light3d,
  InfoText,
  InfoBackground,
  HotLight = 26,
  GradientActiveCaption,
  GradientInactiveCaption,
  MenuHighlight,
  MenuBar
};

// 0x00BBGGRR; nothing when the system has no such colour.
std::optional<uint32_t> GetSystemColor(SystemColor color);

// The scripts and code pages that a font covers, as bit sets.
struct FontSignature {
  std::array<uint32_t, 4> unicodeSubsets{};
  std::array<uint32_t, 2> codePages{};
};

// Nothing unless a font of exactly this face is installed.
std::optional<FontSignature> QueryFontSignature(std::u16string_view face, uint8_t charset,
                                                uint8_t pitchAndFamily);

}  // namespace zq
