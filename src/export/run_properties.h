// From the host's character formats to the content of a w:rPr.
#pragma once

#include <string_view>

#include "export/char_format.h"
#include "export/export_styles.h"
#include "xml/xml_writer.h"

namespace zq {

inline constexpr auto kAllStyleProperties = Flags<StyleProperty>::FromBits(UINT32_MAX);

// Writes those of the `wanted` properties in which `format` differs from `compareStyle`. Only a
// paragraph style has a value for each, so all are written against any other and against null.
void WriteRunPropsXml(XmlElementNode rPr, const CharFormat& format,
                      const fltexp::FE_STYLE* compareStyle,
                      Flags<StyleProperty> wanted = kAllStyleProperties);

// Gives a w:rFonts one face for all scripts.
void SetFontFaces(XmlElementNode rFonts, std::u16string_view face);

}  // namespace zq
