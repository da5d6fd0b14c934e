// From run properties to the host's character format.
#pragma once

#include "hostdoc/records/formats.h"
#include "import/parts/font_slots.h"
#include "import/parts/fonts.h"
#include "import/parts/theme.h"
#include "import/properties/run_props.h"

namespace zq {

struct HostCharFormat {
  FontRecord font;
  int16_t verticalOffset = 0;
  Color color = kAutoColor;
  Color background = kNoShading;
};

// Whether automatic text turns white on a dark shading.
enum class Contrast { Keep, Ensure };

HostCharFormat MakeCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                              const Theme& theme, Contrast contrast);

}  // namespace zq
