// How characters look, in the form in which the writers compare and write it.
#pragma once

#include <cstdint>
#include <string>

#include "hostdoc/records/formats.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Of text that nothing gives a size: 12 points.
inline constexpr int16_t kDefaultFontHeight = -240;

// A host's font record, read once for all the runs that use it.
struct TextFont {
  std::u16string face;
  uint32_t index = 0;  // in the font table, from 1; 0 without a face
  int16_t height = 0;
  uint16_t weight = 0;
  bool italic = false;
  bool strike = false;
  Flags<HostUnderline> underline;
};

namespace fltexp {
struct FE_STYLE;
}  // namespace fltexp

// How a reader shows text that says nothing about it, in a document without styles: ten points.
inline TextFont PlainTextFont() {
  TextFont font;
  font.face = kPlainTextFace;
  font.height = -200;
  font.weight = kNormalWeight;
  return font;
}

struct CharFormat {
  const TextFont* font = nullptr;
  Color color = kAutoColor;
  Color background = kNoShading;
  int16_t verticalOffset = 0;               // twips
  const fltexp::FE_STYLE* style = nullptr;  // a character style, or null

  // The same font record, not merely an equal one.
  bool operator==(const CharFormat&) const = default;
};

}  // namespace zq
