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
    default: return {};
  }
}

void ApplyToFont(FontRecord& font, const RunProps& props, const FontSlot& slot) {
  if (font.charset == kAnsiCharset && slot.charset != FontSlot::kNoCharset) {
    font.charset = slot.charset;
  }
  if (font.charset == kMacCharset) font.charset = kAnsiCharset;

  const bool complex = props.flags.Has(RunFlag::ComplexScript);
  const int64_t size = std::max(complex ? props.sizeCs : props.size, 0);
  font.height = Saturate<int16_t>(-size * kTwipsPerHalfPoint);
  font.weight =
      props.flags.Has(complex ? RunFlag::BoldCs : RunFlag::Bold) ? kBoldWeight : kNormalWeight;
  font.italic = props.flags.Has(complex ? RunFlag::ItalicCs : RunFlag::Italic);
  font.underline = MapUnderline(props.underline);
  static constexpr Flags<RunFlag> kStrikeFlags{RunFlag::Strike, RunFlag::DoubleStrike};
  font.strikeOut = props.flags.Has(kStrikeFlags);
}

int16_t VerticalOffset(const RunProps& props, const FontRecord& font) {
  const int64_t quarter = -int64_t{font.height} / 4;
  int64_t offset = int64_t{props.position} * kTwipsPerHalfPoint;
  if (props.verticalAlignment == VerticalTextAlignment::Superscript) offset += quarter;
  if (props.verticalAlignment == VerticalTextAlignment::Subscript) offset -= quarter;
  return static_cast<int16_t>(std::clamp(offset, -kMaxVerticalOffset, kMaxVerticalOffset));
}

}  // namespace

HostCharFormat MakeCharFormat(const RunProps& props, const FontSlot& slot, const Fonts& fonts,
                              const Theme& theme, Contrast contrast) {
  HostCharFormat format{fonts[slot.font].record};
  ApplyToFont(format.font, props, slot);
  format.verticalOffset = VerticalOffset(props, format.font);
  if (props.color != kUnsetColor) format.color = props.color;

  if (props.highlight != kUnsetColor) {
    format.background = props.highlight;
  } else {
    format.background = theme.EffectiveShadingColor(props.shading, kNoShading);
    if (contrast == Contrast::Ensure && format.color == kAutoColor && IsDark(format.background)) {
      format.color = kWhite;
    }
  }
  return format;
}

}  // namespace zq
