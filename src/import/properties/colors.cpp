/*
 * Turns the colour notations of a document (hex digits, preset, highlight, system and VML names)
 * into Color values, and converts between RGB and HSL for theme shades and tints. Names are looked
 * up in sorted constant tables written as RRGGBB, and hex digits are read in that same order; both
 * have red and blue swapped on the way out. Parsers return an empty optional for text they do not
 * recognise, while kUnsetColor is a real result that means automatic or none. Callers rely on that
 * difference to decide whether to keep an earlier value.
 */
#include "import/properties/colors.h"

#include <algorithm>
#include <array>

#include "frame/name_search.h"
#include "frame/numbers.h"
#include "frame/strings.h"
#include "import/properties/values.h"
#include "platform/screen.h"

namespace zq {
namespace {

constexpr double kFullChannel = 255;

// Table values keep the usual RRGGBB order for easy reading; FindNamedColor swaps them into the
// order of Color.
struct NamedColor {
  std::u16string_view name;
  uint32_t rrggbb = 0;
};

// clang-format off
constexpr auto kPresetColors = std::to_array<NamedColor>({
    {u"aliceBlue", 0xF0F8FF}, {u"antiqueWhite", 0xFAEBD7}, {u"aqua", 0x00FFFF},
    {u"aquamarine", 0x7FFFD4}, {u"azure", 0xF0FFFF}, {u"beige", 0xF5F5DC}, {u"bisque", 0xFFE4C4},
    {u"black", 0x000000}, {u"blanchedAlmond", 0xFFEBCD}, {u"blue", 0x0000FF},
    {u"blueViolet", 0x8A2BE2}, {u"brown", 0xA52A2A}, {u"burlyWood", 0xDEB887},
    {u"cadetBlue", 0x5F9EA0}, {u"chartreuse", 0x7FFF00}, {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50}, {u"cornflowerBlue", 0x6495ED}, {u"cornsilk", 0xFFF8DC},
    {u"crimson", 0xDC143C}, {u"cyan", 0x00FFFF}, {u"deepPink", 0xFF1493},
    {u"deepSkyBlue", 0x00BFFF}, {u"dimGray", 0x696969}, {u"dkBlue", 0x00008B},
    {u"dkCyan", 0x008B8B}, {u"dkGoldenrod", 0xB8860B}, {u"dkGray", 0xA9A9A9},
    {u"dkGreen", 0x006400}, {u"dkKhaki", 0xBDB76B}, {u"dkMagenta", 0x8B008B},
    {u"dkOliveGreen", 0x556B2F}, {u"dkOrange", 0xFF8C00}, {u"dkOrchid", 0x9932CC},
    {u"dkRed", 0x8B0000}, {u"dkSalmon", 0xE9967A}, {u"dkSeaGreen", 0x8FBC8F},
    {u"dkSlateBlue", 0x483D8B}, {u"dkSlateGray", 0x2F4F4F}, {u"dkTurquoise", 0x00CED1},
    {u"dkViolet", 0x9400D3}, {u"dodgerBlue", 0x1E90FF}, {u"firebrick", 0xB22222},
    {u"floralWhite", 0xFFFAF0}, {u"forestGreen", 0x228B22}, {u"fuchsia", 0xFF00FF},
    {u"gainsboro", 0xDCDCDC}, {u"ghostWhite", 0xF8F8FF}, {u"gold", 0xFFD700},
    {u"goldenrod", 0xDAA520}, {u"gray", 0x808080}, {u"green", 0x008000}, {u"greenYellow", 0xADFF2F},
    {u"honeydew", 0xF0FFF0}, {u"hotPink", 0xFF69B4}, {u"indianRed", 0xCD5C5C},
    {u"indigo", 0x4B0082}, {u"ivory", 0xFFFFF0}, {u"khaki", 0xF0E68C}, {u"lavender", 0xE6E6FA},
    {u"lavenderBlush", 0xFFF0F5}, {u"lawnGreen", 0x7CFC00}, {u"lemonChiffon", 0xFFFACD},
    {u"lime", 0x00FF00}, {u"limeGreen", 0x32CD32}, {u"linen", 0xFAF0E6}, {u"ltBlue", 0xADD8E6},
    {u"ltCoral", 0xF08080}, {u"ltCyan", 0xE0FFFF}, {u"ltGoldenrodYellow", 0xFAFAD2},
    {u"ltGray", 0xD3D3D3}, {u"ltGreen", 0x90EE90}, {u"ltPink", 0xFFB6C1}, {u"ltSalmon", 0xFFA07A},
    {u"ltSeaGreen", 0x20B2AA}, {u"ltSkyBlue", 0x87CEFA}, {u"ltSlateGray", 0x778899},
    {u"ltSteelBlue", 0xB0C4DE}, {u"ltYellow", 0xFFFFE0}, {u"magenta", 0xFF00FF},
    {u"maroon", 0x800000}, {u"medAquamarine", 0x66CDAA}, {u"medBlue", 0x0000CD},
    {u"medOrchid", 0xBA55D3}, {u"medPurple", 0x9370DB}, {u"medSeaGreen", 0x3CB371},
    {u"medSlateBlue", 0x7B68EE}, {u"medSpringGreen", 0x00FA9A}, {u"medTurquoise", 0x48D1CC},
    {u"medVioletRed", 0xC71585}, {u"midnightBlue", 0x191970}, {u"mintCream", 0xF5FFFA},
    {u"mistyRose", 0xFFE4E1}, {u"moccasin", 0xFFE4B5}, {u"navajoWhite", 0xFFDEAD},
    {u"navy", 0x000080}, {u"oldLace", 0xFDF5E6}, {u"olive", 0x808000}, {u"oliveDrab", 0x6B8E23},
    {u"orange", 0xFFA500}, {u"orangeRed", 0xFF4500}, {u"orchid", 0xDA70D6},
    {u"paleGoldenrod", 0xEEE8AA}, {u"paleGreen", 0x98FB98}, {u"paleTurquoise", 0xAFEEEE},
    {u"paleVioletRed", 0xDB7093}, {u"papayaWhip", 0xFFEFD5}, {u"peachPuff", 0xFFDAB9},
    {u"peru", 0xCD853F}, {u"pink", 0xFFC0CB}, {u"plum", 0xDDA0DD}, {u"powderBlue", 0xB0E0E6},
    {u"purple", 0x800080}, {u"red", 0xFF0000}, {u"rosyBrown", 0xBC8F8F}, {u"royalBlue", 0x4169E1},
    {u"saddleBrown", 0x8B4513}, {u"salmon", 0xFA8072}, {u"sandyBrown", 0xF4A460},
    {u"seaGreen", 0x2E8B57}, {u"seaShell", 0xFFF5EE}, {u"sienna", 0xA0522D}, {u"silver", 0xC0C0C0},
    {u"skyBlue", 0x87CEEB}, {u"slateBlue", 0x6A5ACD}, {u"slateGray", 0x708090}, {u"snow", 0xFFFAFA},
    {u"springGreen", 0x00FF7F}, {u"steelBlue", 0x4682B4}, {u"tan", 0xD2B48C}, {u"teal", 0x008080},
    {u"thistle", 0xD8BFD8}, {u"tomato", 0xFF6347}, {u"turquoise", 0x40E0D0}, {u"violet", 0xEE82EE},
    {u"wheat", 0xF5DEB3}, {u"white", 0xFFFFFF}, {u"whiteSmoke", 0xF5F5F5}, {u"yellow", 0xFFFF00},
    {u"yellowGreen", 0x9ACD32},
});
// Catches a lost or misplaced row at build time, as the name search is meant for sorted tables. A
// new name has to go in its sorted place, and the count has to change with it.
static_assert(kPresetColors.size() == 140 && IsSortedByName(kPresetColors));

// Not interchangeable with the preset table, as shared names can differ in value: "green" is
// 0x00FF00 here but 0x008000 there.
constexpr auto kHighlightColors = std::to_array<NamedColor>({
    {u"black", 0x000000}, {u"blue", 0x0000FF}, {u"cyan", 0x00FFFF}, {u"darkBlue", 0x000080},
    {u"darkCyan", 0x008080}, {u"darkGray", 0x808080}, {u"darkGreen", 0x008000},
    {u"darkMagenta", 0x800080}, {u"darkRed", 0x800000}, {u"darkYellow", 0x808000},
    {u"green", 0x00FF00}, {u"lightGray", 0xC0C0C0}, {u"magenta", 0xFF00FF}, {u"red", 0xFF0000},
    {u"white", 0xFFFFFF}, {u"yellow", 0xFFFF00},
});
static_assert(IsSortedByName(kHighlightColors));

// The preset colours that VML knows.
constexpr auto kBasicColorNames = std::to_array<std::u16string_view>({
    u"aqua", u"black", u"blue", u"fuchsia", u"gray", u"green", u"lime", u"maroon", u"navy",
    u"olive", u"purple", u"red", u"silver", u"teal", u"white", u"yellow",
});
static_assert(IsSortedByName(kBasicColorNames));
// clang-format on

struct NamedSystemColor {
  std::u16string_view name;
  SystemColor color = SystemColor::Window;
};

// Holds identifiers rather than colours, because the values belong to the running system and are
// asked for at lookup.
constexpr auto kSystemColors = std::to_array<NamedSystemColor>({
    {u"3dDkShadow", SystemColor::DarkShadow3d},
    {u"3dLight", SystemColor::Light3d},
    {u"activeBorder", SystemColor::ActiveBorder},
    {u"activeCaption", SystemColor::ActiveCaption},
    {u"appWorkspace", SystemColor::AppWorkspace},
    {u"background", SystemColor::Background},
    {u"btnFace", SystemColor::ButtonFace},
    {u"btnHighlight", SystemColor::ButtonHighlight},
    {u"btnShadow", SystemColor::ButtonShadow},
    {u"btnText", SystemColor::ButtonText},
    {u"captionText", SystemColor::CaptionText},
    {u"gradientActiveCaption", SystemColor::GradientActiveCaption},
    {u"gradientInactiveCaption", SystemColor::GradientInactiveCaption},
    {u"grayText", SystemColor::GrayText},
    {u"highlight", SystemColor::Highlight},
    {u"highlightText", SystemColor::HighlightText},
    {u"hotLight", SystemColor::HotLight},
    {u"inactiveBorder", SystemColor::InactiveBorder},
    {u"inactiveCaption", SystemColor::InactiveCaption},
    {u"inactiveCaptionText", SystemColor::InactiveCaptionText},
    {u"infoBk", SystemColor::InfoBackground},
    {u"infoText", SystemColor::InfoText},
    {u"menu", SystemColor::Menu},
    {u"menuBar", SystemColor::MenuBar},
    {u"menuHighlight", SystemColor::MenuHighlight},
    {u"menuText", SystemColor::MenuText},
    {u"scrollBar", SystemColor::ScrollBar},
    {u"window", SystemColor::Window},
    {u"windowFrame", SystemColor::WindowFrame},
    {u"windowText", SystemColor::WindowText},
});
static_assert(kSystemColors.size() == 30 && IsSortedByName(kSystemColors));

std::optional<SystemColor> SystemColorIndex(std::u16string_view name) {
  const std::optional<size_t> row = FindNameIndex(name, kSystemColors);
  return row ? std::optional(kSystemColors[*row].color) : std::nullopt;
}

template <class Table>
std::optional<Color> FindNamedColor(std::u16string_view name, const Table& table) {
  const std::optional<size_t> index = FindNameIndex(name, table);
  return index ? std::optional(SwapRedAndBlue(table[*index].rrggbb)) : std::nullopt;
}

// 0xRGB becomes 0xRRGGBB.
constexpr uint32_t DoubleDigits(uint32_t rgb) {
  // Spreads the three digits to every other place, then multiplies by 0x11 to repeat each one:
  // 0xF80 becomes 0x0F0800 and then 0xFF8800.
  return ((rgb & 0xF00) << 8 | (rgb & 0xF0) << 4 | (rgb & 0xF)) * 0x11;
}

uint8_t ToChannel(double share) {
  // The clamp absorbs small rounding errors outside 0 to 1, which the cast could not represent.
  // The cast truncates, so a share of 0.5 gives 127.
  return static_cast<uint8_t>(std::clamp(share, 0.0, 1.0) * kFullChannel);
}

// `hue` is the colour's, turned so that the channel's own lies at one third.
double HueToChannel(double low, double high, double hue) {
  // Callers pass a hue from 0 to 1 moved by at most a third, so a single turn brings it back into
  // range.
  if (hue < 0) hue += 1;
  if (hue > 1) hue -= 1;
  // Around the circle a channel climbs from low to high in the first sixth, stays high up to one
  // half, falls back by two thirds and is low for the rest. For hue 0, red is looked up at 1/3 and
  // is high, while green at 0 and blue at 2/3 are low.
  if (6 * hue < 1) return low + (high - low) * 6 * hue;
  if (2 * hue < 1) return high;
  if (3 * hue < 2) return low + (high - low) * (2.0 / 3 - hue) * 6;
  return low;
}

}  // namespace

// The length without the '#' picks the form: six characters or more are read as six digits,
// anything shorter as three. "#F80" and "FF8800" therefore give the same colour.
std::optional<Color> ParseHexRgb(std::u16string_view text) {
  if (text.starts_with(u'#')) text.remove_prefix(1);
  const bool isLong = text.size() >= 6;
  const std::optional<uint32_t> digits = ParseHexDigits(text, isLong ? 6 : 3);
  if (!digits) return std::nullopt;
  return SwapRedAndBlue(isLong ? *digits : DoubleDigits(*digits));
}

std::optional<Color> ParseHexColor(std::u16string_view text) {
  // "auto" succeeds with kUnsetColor, so in ReadBorderAttrs it replaces the colour, whereas
  // unreadable text leaves it alone.
  return text == u"auto" ? kUnsetColor : ParseHexRgb(text);
}

std::optional<Color> ParseVmlColor(std::u16string_view text) {
  // Drops a bracketed suffix, so "red [10]" is read as "red". Without a bracket, find returns npos
  // and substr keeps the whole text.
  text = TrimSpaces(text.substr(0, text.find(u'[')));
  if (text.starts_with(u'#')) return ParseHexRgb(text);
  // Only the basic names may reach the larger preset table. "orange" is in that table but not
  // among the basic names, so it is tried as a system colour and not found.
  return FindNameIndex(text, kBasicColorNames) ? ParsePresetColor(text)
                                               : ParseSystemColorName(text);
}

std::optional<Color> ParsePresetColor(std::u16string_view text) {
  return FindNamedColor(text, kPresetColors);
}

std::optional<Color> ParseSystemColorName(std::u16string_view text) {
  const std::optional<SystemColor> index = SystemColorIndex(text);
  // Empty in two cases: the name is not in the table, or the system has no value for the colour.
  return index ? GetSystemColor(*index) : std::nullopt;
}

std::optional<Color> ParseHighlightColor(std::u16string_view text) {
  // "none" is a valid choice and gives kUnsetColor; an unknown name gives an empty result.
  return text == u"none" ? kUnsetColor : FindNamedColor(text, kHighlightColors);
}

Hsl RgbToHsl(Color color) {
  const double red = Red(color) / kFullChannel;
  const double green = Green(color) / kFullChannel;
  const double blue = Blue(color) / kFullChannel;
  // The braced list selects the overload that returns copies, so low and high do not refer to
  // temporaries.
  const auto [low, high] = std::minmax({red, green, blue});
  const double lightness = (high + low) / 2;
  const double spread = high - low;
  // Greys have no hue, and leaving here keeps the divisions below from dividing by zero.
  if (spread == 0) return {0, 0, lightness};

  // The strongest channel picks the third of the circle (red at 0, green at 2, blue at 4 sixths)
  // and the other two set the offset from it. The offset is negative when red leads and blue
  // exceeds green: red 1, green 0 and blue 0.5 give -0.5 sixths, which the return statement turns
  // into a hue of about 0.917.
  const double sixths = high == red     ? (green - blue) / spread
                        : high == green ? 2 + (blue - red) / spread
                                        : 4 + (red - green) / spread;
  const double hue = sixths / 6;
  // Divides by the largest spread possible at this lightness, which brings the result into 0 to 1.
  // As high is above low here, neither divisor can be zero.
  const double saturation = spread / (lightness < 0.5 ? high + low : 2 - high - low);
  return {hue < 0 ? hue + 1 : hue, saturation, lightness};
}

// Finds the strongest and weakest channel values, then reads the three channels off the hue circle
// a third apart. Hue 0, saturation 1 and lightness 0.75 give high 1 and low 0.5, hence Rgb(255,
// 127, 127). With saturation 0, high equals low and the result is a grey.
Color HslToColorRef(const Hsl& hsl) {
  const auto [hue, saturation, lightness] = hsl;
  const double high = lightness < 0.5 ? lightness * (1 + saturation)
                                      : lightness + saturation - lightness * saturation;
  const double low = 2 * lightness - high;
  return Rgb(ToChannel(HueToChannel(low, high, hue + 1.0 / 3)),
             ToChannel(HueToChannel(low, high, hue)),
             ToChannel(HueToChannel(low, high, hue - 1.0 / 3)));
}

// An unknown name gives None rather than an error, so a reference can be filled from any text.
ThemeColor ParseThemeColor(std::u16string_view text) {
  return FindValue<ThemeColor>(text).value_or(ThemeColor::None);
}

// Changes only the field that `id` names and ignores other attributes, so a loop can pass on
// whatever it does not handle itself, as ReadBorderAttrs does. Shade and tint are hex: "99" is
// 153, or 0.6 of the full byte.
void ReadThemeColorAttribute(ThemeColorRef& reference, Attribute id, std::u16string_view text) {
  switch (id) {
    case Attribute::themeColor: reference.color = ParseThemeColor(text); break;
    case Attribute::themeShade: reference.shade = ParseHexByte(text); break;
    case Attribute::themeTint: reference.tint = ParseHexByte(text); break;
    default: break;
  }
}

}  // namespace zq
