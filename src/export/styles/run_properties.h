// From the host's character formats to the content of a w:rPr.
#pragma once

#include <string_view>

#include "export/styles/char_format.h"
#include "export/styles/export_styles.h"
#include "xml/xml_writer.h"

namespace zq {

inline constexpr auto kAllStyleProperties = Flags<StyleProperty>::FromBits(UINT32_MAX);

// What a reader gives a run or a style that does not say otherwise.
struct InheritedCharacters {
  const fltexp::FE_STYLE* paragraphStyle = nullptr;  // each property; any other kind of style none
  const fltexp::FE_STYLE* characterStyle = nullptr;  // on top, those that it sets
  const CharFormat* defaults = nullptr;              // each property, where no style counts
};

// Those of the `wanted` properties in which `format` differs from what it inherits, and all of
// them when it inherits nothing; less those that would say nothing. Empty when a w:rPr would hold
// no more than the character style.
Flags<StyleProperty> RunPropertiesToWrite(const CharFormat& format, InheritedCharacters inherited,
                                          Flags<StyleProperty> wanted = kAllStyleProperties);

// Writes the `properties` of `format`, as RunPropertiesToWrite chose them.
void WriteChosenRunProperties(XmlElementNode rPr, const CharFormat& format,
                              Flags<StyleProperty> properties);

// Both of the above.
void WriteRunPropsXml(XmlElementNode rPr, const CharFormat& format, InheritedCharacters inherited,
                      Flags<StyleProperty> wanted = kAllStyleProperties);

// Gives a w:rFonts one face for all scripts.
void SetFontFaces(XmlElementNode rFonts, std::u16string_view face);

}  // namespace zq
