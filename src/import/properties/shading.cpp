/*
 * Reads the attributes of a shading into a ShadingRec and works out the single colour that a
 * pattern makes. ReadGivenShading starts from an empty record, so nothing carries over from an
 * earlier shading, and returns it only if ReadShadingAttribute could use at least one attribute.
 * BlendPatternColor stands apart from the reading: it mixes two colours by the share that
 * PatternShare gives.
 */
#include "import/properties/shading.h"

#include <cstdint>

#include "import/properties/values.h"

namespace zq {
namespace {

// Thousandths, not hundredths, so that halves of a percent stay whole numbers: Pct12 is 125 and
// Pct87 is 875.
constexpr int32_t kWholeArea = 1000;

// The thousandths of the area that the pattern's colour covers. Lines count for nothing.
constexpr int32_t PatternShare(ShadingPattern pattern) {
  using enum ShadingPattern;
  switch (pattern) {
    case Pct5: return 50;
    case Pct10: return 100;
    case Pct12: return 125;
    case Pct15: return 150;
    case Pct20: return 200;
    case Pct25: return 250;
    case Pct30: return 300;
    case Pct35: return 350;
    case Pct37: return 375;
    case Pct40: return 400;
    case Pct45: return 450;
    case Pct50: return 500;
    case Pct55: return 550;
    case Pct60: return 600;
    case Pct62: return 625;
    case Pct65: return 650;
    case Pct70: return 700;
    case Pct75: return 750;
    case Pct80: return 800;
    case Pct85: return 850;
    case Pct87: return 875;
    case Pct90: return 900;
    case Pct95: return 950;
    case Solid: return kWholeArea;
    default: return 0;
  }
}

// On unreadable text the colour keeps its value, and the attribute does not count as given.
bool ReadColor(std::u16string_view text, Color& color) {
  const std::optional<Color> parsed = ParseHexColor(text);
  if (parsed) color = *parsed;
  return parsed.has_value();
}

// Tells whether the attribute is one of a shading, and usable.
bool ReadShadingAttribute(ShadingRec& shading, const XmlAttribute& attribute) {
  const std::u16string_view text = attribute.value;
  switch (attribute.id) {
    case Attribute::color: return ReadColor(text, shading.color);
    case Attribute::fill: return ReadColor(text, shading.fill);
    // An unknown pattern is stored as nothing, which differs from the default Nil, and the
    // attribute still counts as given.
    case Attribute::val: shading.pattern = FindValue<ShadingPattern>(text); break;
    case Attribute::themeColor: shading.colorTheme.color = ParseThemeColor(text); break;
    case Attribute::themeShade: shading.colorTheme.shade = ParseHexByte(text); break;
    case Attribute::themeTint: shading.colorTheme.tint = ParseHexByte(text); break;
    case Attribute::themeFill: shading.fillTheme.color = ParseThemeColor(text); break;
    case Attribute::themeFillShade: shading.fillTheme.shade = ParseHexByte(text); break;
    case Attribute::themeFillTint: shading.fillTheme.tint = ParseHexByte(text); break;
    default: return false;
  }
  return true;
}

}  // namespace

std::optional<ShadingRec> ReadGivenShading(AttrIter& attributes) {
  ShadingRec shading;
  bool given = false;
  for (const XmlAttribute& attribute : attributes) {
    if (ReadShadingAttribute(shading, attribute)) given = true;
  }
  return given ? std::optional(shading) : std::nullopt;
}

std::optional<Color> BlendPatternColor(Color foreground, Color background, ShadingPattern pattern) {
  const int32_t share = PatternShare(pattern);
  if (share == 0) return std::nullopt;
  const auto blend = [&](auto channel) {
    // The weights add up to kWholeArea, so the result stays within 0 to 255; fractions are cut
    // off. Black at Pct25 over white gives 255 * 750 / 1000 = 191 for each channel, and Solid
    // gives exactly the foreground.
    return static_cast<uint8_t>(
        (channel(background) * (kWholeArea - share) + channel(foreground) * share) / kWholeArea);
  };
  return Rgb(blend(Red), blend(Green), blend(Blue));
}

}  // namespace zq
