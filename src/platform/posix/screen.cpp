// There may be no display at all, so these are the answers of a classic desktop without fonts.
#include "platform/screen.h"

namespace zq {

ScreenDpi GetScreenDpi() { return {}; }

std::optional<uint32_t> GetSystemColor(SystemColor color) {
  using enum SystemColor;
  switch (color) {
    case WindowFrame:
    case MenuText:
    case WindowText:
    case ButtonText:
    case InfoText: return 0x000000;
    case Window:
    case CaptionText:
    case HighlightText:
    case ButtonHighlight: return 0xFFFFFF;
    case ScrollBar:
    case Menu:
    case ActiveBorder:
    case InactiveBorder:
    case ButtonFace:
    case InactiveCaptionText:
    case Light3d:
    case MenuBar: return 0xC8D0D4;
    case InactiveCaption:
    case AppWorkspace:
    case ButtonShadow:
    case GrayText: return 0x808080;
    case ActiveCaption:
    case Highlight:
    case MenuHighlight: return 0x6A240A;
    case Background: return 0xA56E3A;
    case DarkShadow3d: return 0x404040;
    case InfoBackground: return 0xE1FFFF;
    case HotLight: return 0x800000;
    case GradientActiveCaption: return 0xF0CAA6;
    case GradientInactiveCaption: return 0xC0C0C0;
  }
  return std::nullopt;
}

std::optional<FontSignature> QueryFontSignature(std::u16string_view /*face*/, uint8_t /*charset*/,
                                                uint8_t /*pitchAndFamily*/) {
  return std::nullopt;
}

}  // namespace zq
