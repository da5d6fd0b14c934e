// From run properties to the host's character format.
#pragma once

#include "hostdoc/records/formats.h"
#include "import/parts/font_slots.h"
#include "import/parts/fonts.h"
#include "import/parts/theme.h"
#include "import/properties/run_props.h"

namespace zq {

// All that a run's font record is made of besides the entry of its font, which does not change
// while the stories are read. Equal choices make equal records, and are told apart much sooner.
struct FontChoice {
  FontIndex font = 0;
  int16_t height = 0;
  uint16_t weight = 0;
  uint8_t charset = 0;
  uint8_t italic = 0;
  Flags<HostUnderline> underline;
  uint8_t strikeOut = 0;

  bool operator==(const FontChoice&) const = default;
};
static_assert(sizeof(FontChoice) == 12, "no padding, so that equal choices have equal bytes");

FontRecord MakeFontRecord(const FontChoice& choice, const Fonts& fonts);

// What a run shows besides its font.
struct RunLook {
  int16_t verticalOffset = 0;
  Color color = kAutoColor;
  Color background = kNoShading;
};

// Whether automatic text turns white on a dark shading.
enum class Contrast { Keep, Ensure };

// A run's format, with its font still to be made.
struct CharFormatDraft {
  FontChoice font;
  RunLook look;
};

CharFormatDraft DraftCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                                const Theme& theme, Contrast contrast);

struct HostCharFormat {
  FontRecord font;
  RunLook look;
};

HostCharFormat MakeCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                              const Theme& theme, Contrast contrast);

}  // namespace zq
