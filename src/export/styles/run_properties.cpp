#include "export/styles/run_properties.h"

#include <cstring>

#include "export/property_values.h"

namespace zq {
namespace {

UnderlineStyle UnderlineOf(Flags<HostUnderline> underline) {
  if (underline.Has(HostUnderline::WordsOnly)) return UnderlineStyle::Words;
  if (underline == HostUnderline::Single) return UnderlineStyle::Single;
  if (underline == HostUnderline::Double) return UnderlineStyle::Double;
  return underline == HostUnderline::Wave ? UnderlineStyle::Wave : UnderlineStyle::None;
}

// Faces are compared for every run whose format differs from the one before, and a comparison of
// their bytes takes a fraction of one character by character.
bool SameFace(const TextFont& a, const TextFont& b) {
  return a.face.size() == b.face.size() &&
         std::memcmp(a.face.data(), b.face.data(), a.face.size() * sizeof(char16_t)) == 0;
}

Flags<StyleProperty> Differences(const CharFormat& a, const CharFormat& b) {
  // The vertical offset is never inherited, so it does not count as equal.
  Flags<StyleProperty> differences = StyleProperty::VerticalOffset;
  differences.Set(StyleProperty::Fonts, !SameFace(*a.font, *b.font));
  differences.Set(StyleProperty::Bold, a.font->weight != b.font->weight);
  differences.Set(StyleProperty::Italic, a.font->italic != b.font->italic);
  differences.Set(StyleProperty::Strike, a.font->strike != b.font->strike);
  differences.Set(StyleProperty::TextColor, a.color != b.color);
  differences.Set(StyleProperty::Size, HalfPoints(a.font->height) != HalfPoints(b.font->height));
  differences.Set(StyleProperty::Underline, a.font->underline != b.font->underline);
  differences.Set(StyleProperty::Background, a.background != b.background);
  return differences;
}

// Properties that style after style turns on or off, rather than sets.
constexpr Flags<StyleProperty> kToggles = {StyleProperty::Bold, StyleProperty::Italic,
                                           StyleProperty::Strike};

Flags<StyleProperty> TogglesOn(const CharFormat& format) {
  Flags<StyleProperty> on;
  on.Set(StyleProperty::Bold, format.font->weight == kBoldWeight);
  on.Set(StyleProperty::Italic, format.font->italic);
  on.Set(StyleProperty::Strike, format.font->strike);
  return on;
}

// Those in which `format` is not what a reader works out from the styles.
Flags<StyleProperty> NotInherited(const CharFormat& format, InheritedCharacters inherited) {
  const fltexp::FE_STYLE* paragraph = inherited.paragraphStyle;
  if (paragraph && !paragraph->IsParagraphStyle()) paragraph = nullptr;
  Flags<StyleProperty> differences = kAllStyleProperties;
  if (paragraph) {
    differences = Differences(format, paragraph->Characters());
  } else if (inherited.defaults) {
    differences = Differences(format, *inherited.defaults);
  }

  if (const fltexp::FE_STYLE* characters = inherited.characterStyle) {
    const Flags<StyleProperty> set = characters->Record().properties;
    differences.Clear(set);
    differences.Set(set & Differences(format, characters->Characters()));
    // Turned on by the paragraph's style, a reader may see such a property turned off again or not,
    // by the way the character style is built.
    if (paragraph) differences.Set(set & kToggles & TogglesOn(paragraph->Characters()));
  }
  return differences;
}

}  // namespace

Flags<StyleProperty> RunPropertiesToWrite(const CharFormat& format, InheritedCharacters inherited,
                                          Flags<StyleProperty> wanted) {
  Flags<StyleProperty> properties = wanted & NotInherited(format, inherited);
  if (format.verticalOffset == 0) properties.Clear(StyleProperty::VerticalOffset);
  // Only a style can give the run an underline that it has to turn off.
  const bool inheritsAny = inherited.paragraphStyle || inherited.characterStyle;
  if (!inheritsAny && format.font->underline.Empty()) properties.Clear(StyleProperty::Underline);
  return properties;
}

void WriteChosenRunProperties(XmlElementNode rPr, const CharFormat& format,
                              Flags<StyleProperty> properties) {
  const TextFont& font = *format.font;
  if (properties.Has(StyleProperty::Fonts)) {
    SetFontFaces(rPr.AddChildElement(w::rFonts), font.face);
  }
  if (properties.Has(StyleProperty::Bold)) rPr.AddValChild(w::b, OnOff(font.weight == kBoldWeight));
  if (properties.Has(StyleProperty::Italic)) rPr.AddValChild(w::i, OnOff(font.italic));
  if (properties.Has(StyleProperty::Strike)) rPr.AddValChild(w::strike, OnOff(font.strike));
  if (properties.Has(StyleProperty::TextColor)) {
    WriteColorAttr(rPr.AddChildElement(w::color), Attribute::val, format.color);
  }
  if (properties.Has(StyleProperty::VerticalOffset)) {
    rPr.AddValChild(w::position, format.verticalOffset / kTwipsPerHalfPoint);
  }
  if (properties.Has(StyleProperty::Size)) rPr.AddValChild(w::sz, HalfPoints(font.height));
  if (properties.Has(StyleProperty::Underline)) rPr.AddValChild(w::u, UnderlineOf(font.underline));
  if (properties.Has(StyleProperty::Background)) WriteShading(rPr, format.background);
}

void WriteRunPropsXml(XmlElementNode rPr, const CharFormat& format, InheritedCharacters inherited,
                      Flags<StyleProperty> wanted) {
  WriteChosenRunProperties(rPr, format, RunPropertiesToWrite(format, inherited, wanted));
}

void SetFontFaces(XmlElementNode rFonts, std::u16string_view face) {
  rFonts.Set(Attribute::ascii, face).Set(Attribute::hAnsi, face).Set(Attribute::eastAsia, face);
}

}  // namespace zq
