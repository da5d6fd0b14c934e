/*
 * Turns the attribute and element texts of an anchored drawing into twips and into the alignment
 * and origin of a frame axis. A reference makes a whole new axis, while an alignment changes only
 * that part of an axis already made. So the reference has to be read first, or it would overwrite
 * the alignment.
 */
#include "import/drawing/drawingml_position.h"

#include <algorithm>
#include <limits>

#include "frame/numbers.h"
#include "frame/strings.h"
#include "xml/value_lists.h"

namespace zq {

using enum FrameAlignment;

// The upper limit leaves room for the half twip added before the division, which therefore cannot
// overflow. Adding it rounds a positive offset to the nearest twip: with 635 EMU to the twip, 952
// gives 1269 / 635 = 1 and 953 gives 1270 / 635 = 2.
int32_t ParseEmuOffset(std::u16string_view text) {
  const int64_t emu = std::min(ParseInt64(text), std::numeric_limits<int64_t>::max() - kEmuPerTwip);
  return Saturate<int32_t>((emu + kEmuPerTwip / 2) / kEmuPerTwip);
}

int32_t ParseEmuLength(std::u16string_view text) { return std::max(ParseEmuOffset(text), 0); }

// A missing match counts as the page. The left and right margin areas have no origin of their own,
// so they become the start or end of the margin origin.
FrameAxis ParseHorizontalReference(std::u16string_view text) {
  switch (FindValue<HorizontalReference>(text).value_or(HorizontalReference::Page)) {
    case HorizontalReference::Character: return {Offset, FrameOrigin::Character};
    case HorizontalReference::Column: return {Offset, FrameOrigin::Text};
    case HorizontalReference::Margin: return {Offset, FrameOrigin::Margin};
    case HorizontalReference::InsideMargin:
    case HorizontalReference::LeftMargin: return {Start, FrameOrigin::Margin};
    case HorizontalReference::OutsideMargin:
    case HorizontalReference::RightMargin: return {End, FrameOrigin::Margin};
    case HorizontalReference::Page: break;
  }
  return {Offset, FrameOrigin::Page};
}

FrameAxis ParseVerticalReference(std::u16string_view text) {
  switch (FindValue<VerticalReference>(text).value_or(VerticalReference::Page)) {
    case VerticalReference::Line: return {Offset, FrameOrigin::Character};
    case VerticalReference::Paragraph: return {Offset, FrameOrigin::Text};
    case VerticalReference::Margin: return {Offset, FrameOrigin::Margin};
    case VerticalReference::InsideMargin:
    case VerticalReference::TopMargin: return {Start, FrameOrigin::Margin};
    case VerticalReference::OutsideMargin:
    case VerticalReference::BottomMargin: return {End, FrameOrigin::Margin};
    case VerticalReference::Page: break;
  }
  return {Offset, FrameOrigin::Page};
}

// Inside and outside are taken as left and right, whatever side the page is on. The origin stays
// as it was.
void ReadAlignH(std::u16string_view text, FrameAxis& axis) {
  const std::optional<HorizontalAlignment> value = FindValue<HorizontalAlignment>(text);
  if (!value) return;
  switch (*value) {
    case HorizontalAlignment::Left:
    case HorizontalAlignment::Inside: axis.alignment = Start; break;
    case HorizontalAlignment::Center: axis.alignment = Center; break;
    case HorizontalAlignment::Right:
    case HorizontalAlignment::Outside: axis.alignment = End; break;
  }
}

void ReadAlignV(std::u16string_view text, FrameAxis& axis) {
  const std::optional<VerticalAlignment> value = FindValue<VerticalAlignment>(text);
  if (!value) return;
  switch (*value) {
    case VerticalAlignment::Top:
    case VerticalAlignment::Inside: axis.alignment = Start; break;
    case VerticalAlignment::Center: axis.alignment = Center; break;
    case VerticalAlignment::Bottom:
    case VerticalAlignment::Outside: axis.alignment = End; break;
  }
}

}  // namespace zq
