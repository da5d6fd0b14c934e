/*
 * Reads a theme's colours and fonts into tables indexed by role, and works out single colours for
 * references and shadings from them. The reader goes down one level at a time by pushing a handler
 * for the children of each element it accepts; m_role carries the colour role to the levels below
 * it. Background, text and HAnsi roles are copied from others once parsing ends. Lookups then
 * return the stored RGB, or recompute it from the stored HSL when a reference has a shade or tint.
 */
#include "import/parts/theme.h"

#include <algorithm>

#include "frame/strings.h"
#include "package/package_reader.h"
#include "platform/screen.h"
#include "xml/sax_parser.h"

namespace zq {
namespace {

constexpr double kFullByte = 255;

// DrawingML counts in thousandths of a percent, and in 60000ths of a degree.
constexpr int32_t kHundredPercent = 100000;
constexpr int32_t kFullCircle = 360 * 60000;

// Both modifiers are bytes out of 255, and the tint wins when both are given. A shade scales
// towards black and a tint moves towards white: from lightness 0.5, a shade of 153 (0.6) gives
// 0.3, and a tint of 153 gives 0.5 * 0.6 + 0.4 = 0.7. ThemeColorToRgb calls this only when at
// least one is set.
double ShadedLightness(double lightness, const ThemeColorRef& reference) {
  if (!reference.tint) return lightness * reference.shade.value_or(0) / kFullByte;
  const double tint = *reference.tint;
  return std::min(lightness * tint / kFullByte + (1 - tint / kFullByte), 1.0);
}

// Background and text roles are not elements of the scheme, so they have no case here;
// ReadThemePart fills them.
std::optional<ThemeColor> RoleOfSchemeColor(ElementId element) {
  switch (element) {
    case a::accent1: return ThemeColor::Accent1;
    case a::accent2: return ThemeColor::Accent2;
    case a::accent3: return ThemeColor::Accent3;
    case a::accent4: return ThemeColor::Accent4;
    case a::accent5: return ThemeColor::Accent5;
    case a::accent6: return ThemeColor::Accent6;
    case a::dk1: return ThemeColor::Dark1;
    case a::dk2: return ThemeColor::Dark2;
    case a::folHlink: return ThemeColor::FollowedHyperlink;
    case a::hlink: return ThemeColor::Hyperlink;
    case a::lt1: return ThemeColor::Light1;
    case a::lt2: return ThemeColor::Light2;
    default: return std::nullopt;
  }
}

// A parent other than majorFont counts as minor, which holds because OnFontSchemeChild lets only
// majorFont and minorFont through.
std::optional<ThemeFont> RoleOfSchemeFont(ElementId element, Element parent) {
  const bool isMajor = parent == Element::majorFont;
  switch (element) {
    case a::latin: return isMajor ? ThemeFont::MajorAscii : ThemeFont::MinorAscii;
    case a::ea: return isMajor ? ThemeFont::MajorEastAsia : ThemeFont::MinorEastAsia;
    case a::cs: return isMajor ? ThemeFont::MajorBidi : ThemeFont::MinorBidi;
    default: return std::nullopt;
  }
}

// Keeps both forms: the RGB for exact output, the HSL for later shades and tints.
std::optional<ThemeColorSlot> SlotOfRgb(std::optional<Color> rgb) {
  return rgb ? std::optional(ThemeColorSlot{RgbToHsl(*rgb), *rgb}) : std::nullopt;
}

Color HslToRgb(const Hsl& hsl) { return hsl == Hsl{} ? kUnsetColor : HslToColorRef(hsl); }

int32_t ParsePercentage(std::u16string_view text) {
  return std::clamp(ParseInt32(text), 0, kHundredPercent);
}

Color ReadPercentageRgb(AttrIter& attributes) {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  for (const XmlAttribute& attribute : attributes) {
    // The clamp in ParsePercentage keeps this within 0 to 255, so the cast loses nothing: 20000
    // gives 51.
    const auto channel =
        static_cast<uint8_t>(MulDiv(ParsePercentage(attribute.value), 255, kHundredPercent));
    if (attribute.id == Attribute::r) red = channel;
    if (attribute.id == Attribute::g) green = channel;
    if (attribute.id == Attribute::b) blue = channel;
  }
  return Rgb(red, green, blue);
}

ThemeColorSlot ReadHsl(AttrIter& attributes) {
  Hsl hsl;
  for (const XmlAttribute& attribute : attributes) {
    const double share = ParsePercentage(attribute.value) / double{kHundredPercent};
    if (attribute.id == Attribute::sat) hsl.saturation = share;
    if (attribute.id == Attribute::lum) hsl.lightness = share;
    if (attribute.id == Attribute::hue) {
      // Stopping one short of the full circle keeps the hue below 1; 7200000, which is 120
      // degrees, gives one third.
      hsl.hue = std::clamp(ParseInt32(attribute.value), 0, kFullCircle - 1) / double{kFullCircle};
    }
  }
  return {hsl, HslToRgb(hsl)};
}

// Empty for an element that is not a colour and also for a value that cannot be read;
// ReadThemeColor then writes nothing to the slot.
std::optional<ThemeColorSlot> ReadColorElement(ElementId element, AttrIter& attributes) {
  switch (element) {
    case a::srgbClr: return SlotOfRgb(attributes.ReadValColor());
    case a::sysClr: return SlotOfRgb(ParseSystemColorName(attributes.ReadVal().value_or(u"")));
    case a::prstClr: return SlotOfRgb(ParsePresetColor(attributes.ReadVal().value_or(u"")));
    case a::scrgbClr: return SlotOfRgb(ReadPercentageRgb(attributes));
    case a::hslClr: return ReadHsl(attributes);
    default: return std::nullopt;
  }
}

FontRecord ReadFontRow(AttrIter& attributes) {
  // An absent attribute or an empty typeface leaves the default font's value in place.
  FontRecord row = MakeFontRow(kDefaultFontFace);
  for (const XmlAttribute& attribute : attributes) {
    // These bytes are written with a sign: the character set 134 is "-122".
    const auto byte = static_cast<uint8_t>(ParseInt32(attribute.value));
    if (attribute.id == Attribute::charset) row.charset = byte;
    if (attribute.id == Attribute::pitchFamily) row.pitchAndFamily = byte;
    if (attribute.id == Attribute::typeface && !attribute.value.empty()) {
      row.SetFace(attribute.value);
    }
  }
  return row;
}

}  // namespace

Theme::Theme() : m_windowText(GetSystemColor(SystemColor::WindowText).value_or(Rgb(0, 0, 0))) {}

Color Theme::ThemeColorToRgb(const ThemeColorRef& reference) const {
  const ThemeColorSlot& slot = m_themeColors[ToIndex(reference.color)];
  // Without a modifier the stored RGB goes out untouched, since the way back from HSL cuts off
  // fractions and could shift a channel by one.
  if (slot.rgb == kUnsetColor || (!reference.shade && !reference.tint)) return slot.rgb;
  return HslToColorRef(
      {slot.hsl.hue, slot.hsl.saturation, ShadedLightness(slot.hsl.lightness, reference)});
}

Color Theme::ColorOr(const ThemeColorRef& reference, Color plain) const {
  const Color themed = ThemeColorToRgb(reference);
  return themed == kUnsetColor ? plain : themed;
}

Color Theme::EffectiveShadingColor(const ShadingRec& shading, Color fallback) const {
  if (!shading.pattern) return fallback;
  const Color fill = ColorOr(shading.fillTheme, shading.fill);
  // Nearly every run has no pattern but the fill, and then no pattern colour to work out.
  if (shading.pattern == ShadingPattern::Nil || shading.pattern == ShadingPattern::Clear) {
    return fill != kUnsetColor ? fill : fallback;
  }
  Color foreground = ColorOr(shading.colorTheme, shading.color);
  if (foreground == kUnsetColor) foreground = m_windowText;
  // Not blended, so that a marker such as kNoBackground comes through.
  if (shading.pattern == ShadingPattern::Solid) return foreground;

  // A pattern without a fill is mixed with white. When there is no blend for the pattern, the fill
  // alone stands for the shading, or `fallback` if there is no fill.
  const bool filled = fill != kUnsetColor;
  return BlendPatternColor(foreground, filled ? fill : kWhite, *shading.pattern)
      .value_or(filled ? fill : fallback);
}

void ThemeReader::ReadThemePart() {
  // Comes before the early return, so that font roles have an index even when the document has no
  // theme part.
  m_theme.SetAllFonts(m_fonts.DefaultFont());
  const std::optional<XmlEvents> part = m_package.ReadXmlPart(PartSlot::Theme);
  if (!part) return;
  m_sax.ParsePart(*part, Handler<&ThemeReader::OnThemeRoot>(this));

  m_theme.SetFont(ThemeFont::MajorHAnsi, m_theme.FontOf(ThemeFont::MajorAscii));
  m_theme.SetFont(ThemeFont::MinorHAnsi, m_theme.FontOf(ThemeFont::MinorAscii));
  // These copy whole slots, so they must follow the parse; a scheme colour set later would not
  // reach the copies.
  m_theme.RemapColor(ThemeColor::Background1, ThemeColor::Light1);
  m_theme.RemapColor(ThemeColor::Background2, ThemeColor::Light2);
  m_theme.RemapColor(ThemeColor::Text1, ThemeColor::Dark1);
  m_theme.RemapColor(ThemeColor::Text2, ThemeColor::Dark2);
}

void ThemeReader::OnThemeRoot() {
  if (m_sax.Current() != a::theme) return;
  m_sax.PushElementHandler(Handler<&ThemeReader::OnThemeElements>(this));
}

void ThemeReader::OnThemeElements() {
  if (m_sax.Current() != a::themeElements) return;
  m_sax.PushElementHandler(Handler<&ThemeReader::OnThemeElementsChild>(this));
}

void ThemeReader::OnThemeElementsChild() {
  if (m_sax.Current() == a::clrScheme) {
    m_sax.PushElementHandler(Handler<&ThemeReader::OnColorSchemeChild>(this));
  } else if (m_sax.Current() == a::fontScheme) {
    m_sax.PushElementHandler(Handler<&ThemeReader::OnFontSchemeChild>(this));
  }
}

void ThemeReader::OnColorSchemeChild() {
  const std::optional<ThemeColor> role = RoleOfSchemeColor(m_sax.Current());
  if (!role) return;
  // The colour value is a child of the role's element, so the role has to be remembered for the
  // two handlers that follow.
  m_role = *role;
  m_sax.PushElementHandler(Handler<&ThemeReader::ReadThemeColor>(this));
}

void ThemeReader::ReadThemeColor() {
  if (const auto slot = ReadColorElement(m_sax.Current(), m_sax.Attributes())) {
    m_theme.SetColor(m_role, *slot);
  }
  // A child of the colour element, such as lumMod, runs this handler and empties the slot just
  // written. A colour without children keeps its slot.
  m_sax.PushElementHandler(Handler<&ThemeReader::ResetThemeColorSlot>(this));
}

// Transforms are not applied. The plain colour beside each reference is nearer the truth than the
// untransformed one.
void ThemeReader::ResetThemeColorSlot() { m_theme.SetColor(m_role, {}); }

void ThemeReader::OnFontSchemeChild() {
  if (m_sax.Current() != a::majorFont && m_sax.Current() != a::minorFont) return;
  m_sax.PushElementHandler(Handler<&ThemeReader::ReadThemeFont>(this));
}

void ThemeReader::ReadThemeFont() {
  if (const auto role = RoleOfSchemeFont(m_sax.Current(), m_sax.ParentElementSkippingMc())) {
    m_theme.SetFont(*role, m_fonts.AddCurrentFont(ReadFontRow(m_sax.Attributes())));
  }
}

}  // namespace zq
