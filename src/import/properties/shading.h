#pragma once

#include <optional>

#include "hostdoc/vocabulary.h"
#include "import/properties/colors.h"
#include "xml/attr_iter.h"
#include "xml/value_lists.h"

namespace zq {

// A pattern in one colour over a fill in another. Theme::EffectiveShadingColor makes one of them.
struct ShadingRec {
  std::optional<ShadingPattern> pattern = ShadingPattern::Nil;  // nothing: not a plain shading
  ThemeColorRef colorTheme;
  ThemeColorRef fillTheme;
  Color color = kUnsetColor;
  Color fill = kUnsetColor;

  bool operator==(const ShadingRec&) const = default;
};

// Nothing when no attribute says anything.
std::optional<ShadingRec> ReadGivenShading(AttrIter& attributes);

inline ShadingRec ReadShading(AttrIter& attributes) {
  return ReadGivenShading(attributes).value_or(ShadingRec{});
}

// What the pattern looks like from afar; nothing for one of lines, or for none at all.
std::optional<Color> BlendPatternColor(Color foreground, Color background, ShadingPattern pattern);

}  // namespace zq
