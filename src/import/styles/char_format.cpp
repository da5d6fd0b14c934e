/*
 * Builds a run's character format in two halves: the choice of font and the look. ChooseFont goes
 * first because the vertical offset depends on the height it finds. DraftCharFormat stops at the
 * choice, and MakeCharFormat goes on to the full font record.
 */
#include "import/styles/char_format.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {
namespace {

constexpr int64_t kMaxVerticalOffset = 960;

// The host knows plain lines only.
Flags<HostUnderline> MapUnderline(UnderlineStyle style) {
  switch (style) {
    case UnderlineStyle::Single:
    case UnderlineStyle::Thick: return HostUnderline::Single;
    case UnderlineStyle::Double: return HostUnderline::Double;
    case UnderlineStyle::Words: return {HostUnderline::Single, HostUnderline::WordsOnly};
    // A style not listed above gives no underline.
    default: return {};
  }
}

int16_t VerticalOffset(const RunProps& props, int16_t height) {
  // Font heights are negative here, so this is positive. A 12 point run has height -240 and a
  // quarter of 60: superscript adds 60 to the offset and subscript takes 60 away. The clamp below
  // also makes the cast to 16 bits fit.
  const int64_t quarter = -int64_t{height} / 4;
  int64_t offset = int64_t{props.position} * kTwipsPerHalfPoint;
  if (props.verticalAlignment == VerticalTextAlignment::Superscript) offset += quarter;
  if (props.verticalAlignment == VerticalTextAlignment::Subscript) offset -= quarter;
  return static_cast<int16_t>(std::clamp(offset, -kMaxVerticalOffset, kMaxVerticalOffset));
}

FontChoice ChooseFont(const RunProps& props, const FontSlot& slot, const Fonts& fonts) {
  FontChoice choice;
  choice.font = slot.font;
  choice.charset = fonts[slot.font].record.charset;
  // The slot's charset counts only where the font itself has the ANSI one.
  if (choice.charset == kAnsiCharset && slot.charset != FontSlot::kNoCharset) {
    choice.charset = slot.charset;
  }
  // Comes last, so that it catches a Mac charset from the font as well as from the slot.
  if (choice.charset == kMacCharset) choice.charset = kAnsiCharset;

  // Complex script runs take size, weight and italics from their own set of properties, and the
  // others from the plain set.
  const bool complex = props.flags.Has(RunFlag::ComplexScript);
  const int64_t size = std::max(complex ? props.sizeCs : props.size, 0);
  // A negative size was raised to 0 above. Very large ones stop at the limit: 4000 half-points
  // would be -40000 and become -32768.
  choice.height = Saturate<int16_t>(-size * kTwipsPerHalfPoint);
  choice.weight =
      props.flags.Has(complex ? RunFlag::BoldCs : RunFlag::Bold) ? kBoldWeight : kNormalWeight;
  choice.italic = props.flags.Has(complex ? RunFlag::ItalicCs : RunFlag::Italic);
  choice.underline = MapUnderline(props.underline);
  static constexpr Flags<RunFlag> kStrikeFlags{RunFlag::Strike, RunFlag::DoubleStrike};
  choice.strikeOut = props.flags.Has(kStrikeFlags);
  return choice;
}

RunLook MakeRunLook(const RunProps& props, const FontChoice& font, const Theme& theme,
                    Contrast contrast) {
  RunLook look;
  look.verticalOffset = VerticalOffset(props, font.height);
  if (props.color != kUnsetColor) look.color = props.color;

  // A highlight hides the shading, and the text color is then left alone. Contrast is considered
  // for shading only, and an explicit text color is kept even on a dark one.
  if (props.highlight != kUnsetColor) {
    look.background = props.highlight;
  } else {
    look.background = theme.EffectiveShadingColor(props.shading, kNoShading);
    if (contrast == Contrast::Ensure && look.color == kAutoColor && IsDark(look.background)) {
      look.color = kWhite;
    }
  }
  return look;
}

}  // namespace

FontRecord MakeFontRecord(const FontChoice& choice, const Fonts& fonts) {
  // Starts from the font's own record, so the fields that a choice does not hold keep their
  // values. The index must be valid in the same Fonts that the choice was made from.
  FontRecord font = fonts[choice.font].record;
  font.charset = choice.charset;
  font.height = choice.height;
  font.weight = choice.weight;
  font.italic = choice.italic;
  font.underline = choice.underline;
  font.strikeOut = choice.strikeOut;
  return font;
}

CharFormatDraft DraftCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                                const Theme& theme, Contrast contrast) {
  const FontChoice font = ChooseFont(props, slot, fonts);
  return {font, MakeRunLook(props, font, theme, contrast)};
}

HostCharFormat MakeCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                              const Theme& theme, Contrast contrast) {
  const CharFormatDraft draft = DraftCharFormat(props, slot, fonts, theme, contrast);
  return {MakeFontRecord(draft.font, fonts), draft.look};
}

}  // namespace zq
