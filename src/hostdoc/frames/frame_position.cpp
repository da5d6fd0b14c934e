#include "hostdoc/frames/frame_position.h"

#include <algorithm>

namespace zq {
namespace {

using enum FrameAlignment;

int64_t Positive(int64_t length) { return std::max<int64_t>(length, 0); }

// The cell in which a frame is laid out.
struct CellRoom {
  explicit CellRoom(const AnchorCell& cell)
      : first(cell.first),
        leftMargin(Positive(cell.format.margins.left)),
        topMargin(Positive(cell.format.margins.top)),
        rightMargin(Positive(cell.format.margins.right)),
        innerWidth(cell.width - leftMargin - rightMargin - Positive(cell.format.borderWidths.left) -
                   Positive(cell.format.borderWidths.right)) {}

  Position first = 0;
  int64_t leftMargin = 0;
  int64_t topMargin = 0;
  int64_t rightMargin = 0;
  int64_t innerWidth = 0;
};

// What a frame is aligned in, from where the host counts the frame's x: the left edge of the
// anchor's text, in a cell of the cell's text.
struct Span {
  int64_t left = 0;
  int64_t width = 0;
};

class Positioner {
 public:
  Positioner(const FrameRecord& frame, const FrameExtent& extent, const AnchorPlace& place,
             const PageGeometry& page);

  FramePosition Run() const;

 private:
  FrameLayout Horizontal() const;
  int64_t OutsideCell(Span room) const;
  int64_t InCell(Span room) const;
  FrameLayout InColumn() const;
  int64_t AtLeftIndent() const { return m_place.leftIndent + m_extent.overhangLeft; }
  Span PageSpan() const;
  Span CellSpan(const CellRoom& cell) const;
  bool FromPageEdge() const { return m_frame.m_horizontal.origin == FrameOrigin::Page; }
  void KeepInCell(const CellRoom& cell, FrameLayout& layout) const;
  void AddVertical(FramePosition& position) const;
  int64_t PageY() const;

  int64_t TextWidth() const {
    return Positive(int64_t{m_page.width} - m_page.margins.left - m_page.margins.right);
  }
  int64_t CenteredIn(Span room) const {
    return room.left + (room.width - m_extent.width) / 2 + m_extent.overhangLeft;
  }
  int64_t EndingAt(Span room) const {
    return room.left + room.width - m_extent.width + m_extent.overhangLeft;
  }
  int64_t RightDistance() const { return m_frame.IsGroup() ? 0 : m_frame.m_wrapDist.right; }

  const FrameRecord& m_frame;
  const FrameExtent& m_extent;
  const AnchorPlace& m_place;
  const PageGeometry& m_page;
  // The edges of the anchor's text, from the page's left margin.
  int64_t m_contentLeft = 0;
  int64_t m_contentRight = 0;
  std::optional<CellRoom> m_cell;
};

Positioner::Positioner(const FrameRecord& frame, const FrameExtent& extent,
                       const AnchorPlace& place, const PageGeometry& page)
    : m_frame(frame), m_extent(extent), m_place(place), m_page(page), m_contentRight(TextWidth()) {
  if (!place.cell) return;
  const AnchorCell& cell = *place.cell;
  const CellFormat& format = cell.format;
  m_contentLeft = cell.x + format.borderWidths.left + format.margins.left;
  m_contentRight = std::max(cell.x + cell.width - format.margins.right - format.borderWidths.right,
                            m_contentLeft);
  if (frame.m_allowedInCell) m_cell.emplace(cell);
}

FramePosition Positioner::Run() const {
  FramePosition position{Horizontal(), std::nullopt};
  if (m_cell) KeepInCell(*m_cell, position.layout);
  AddVertical(position);
  return position;
}

// From the margin or the page a frame is placed by one rule outside a cell and by another in one;
// in the column by the same rule in both.
FrameLayout Positioner::Horizontal() const {
  switch (m_frame.m_horizontal.origin) {
    case FrameOrigin::Margin:
    case FrameOrigin::Page:
      return {m_cell ? InCell(CellSpan(*m_cell)) : OutsideCell(PageSpan()), 0, {}};
    case FrameOrigin::Text: return InColumn();
    case FrameOrigin::Character: break;
  }
  return {AtLeftIndent(), 0, {}};
}

// The page, or the room between its margins. A frame anchored in a cell but not laid out in it
// counts from the cell's text all the same.
Span Positioner::PageSpan() const {
  if (!FromPageEdge()) return {-m_contentLeft, TextWidth()};
  return {-m_contentLeft - m_page.margins.left, m_page.width};
}

// A frame laid out in a cell takes the cell for the page, and the cell's margins for the page's.
Span Positioner::CellSpan(const CellRoom& cell) const {
  if (!FromPageEdge()) return {0, cell.innerWidth};
  return {-cell.leftMargin, cell.leftMargin + cell.innerWidth + cell.rightMargin};
}

// Left-aligned, or at an offset, the frame keeps its own x from the left of the room.
int64_t Positioner::OutsideCell(Span room) const {
  switch (m_frame.m_horizontal.alignment) {
    case Center: return CenteredIn(room);
    case End: return EndingAt(room) - RightDistance();
    case Offset:
    case Start: break;
  }
  return room.left + m_frame.m_rect.left;
}

// Unlike outside a cell, an offset places the left of all that the frame takes, as alignment does,
// rather than its rectangle; and a frame aligned left in the cell that stands for the page also
// steps back over the page's own left margin.
int64_t Positioner::InCell(Span room) const {
  switch (m_frame.m_horizontal.alignment) {
    case Start:
      return room.left + m_extent.overhangLeft - (FromPageEdge() ? m_page.margins.left : 0);
    case Center: return CenteredIn(room);
    case End: return EndingAt(room) - RightDistance();
    case Offset: break;
  }
  return room.left + m_frame.m_rect.left + m_extent.overhangLeft;
}

// Aligned in the column, inside a cell or not, the frame is placed by the host between the anchor
// paragraph's indents, and x has to agree with where the host puts it.
FrameLayout Positioner::InColumn() const {
  const int64_t textWidth = m_contentRight - m_contentLeft;
  const Span beforeRightIndent{0, textWidth - m_place.rightIndent};
  // The host centres in a room that loses the right indent at both ends, so twice, and the left
  // indent not at all.
  const Span hostCentringRoom{0, textWidth - 2 * int64_t{m_place.rightIndent}};
  switch (m_frame.m_horizontal.alignment) {
    case Start: return {AtLeftIndent(), 0, ObjectFlag::AlignLeft};
    case Center: return {CenteredIn(hostCentringRoom), 0, ObjectFlag::AlignCenter};
    case End: return {EndingAt(beforeRightIndent), 0, ObjectFlag::AlignRight};
    case Offset: break;
  }
  return {m_frame.m_rect.left, 0, {}};
}

// A frame that the text does not flow around may leave its cell, but then the host cannot align it.
void Positioner::KeepInCell(const CellRoom& cell, FrameLayout& layout) const {
  const int64_t most = cell.innerWidth + cell.rightMargin - m_extent.width;
  const int64_t least = -cell.leftMargin;
  if (layout.x <= most && layout.x >= least) return;
  if (m_frame.m_wrap == FrameWrap::None) {
    layout.alignment = {};
  } else {
    layout.x = layout.x > most ? most : least;
  }
}

void Positioner::AddVertical(FramePosition& position) const {
  const auto [alignment, origin] = m_frame.m_vertical;
  const bool onPage = origin == FrameOrigin::Margin || origin == FrameOrigin::Page;
  const bool fromTop = alignment == Offset || alignment == Start;
  const bool atCellStart = m_cell && m_cell->first == m_frame.m_anchorPos;

  int64_t& y = position.layout.y;
  y = m_extent.overhangTop;
  if (origin == FrameOrigin::Text && alignment == Offset) {
    y = m_frame.m_rect.top;
  } else if (onPage && fromTop && atCellStart) {
    y += m_frame.m_rect.top - (origin == FrameOrigin::Page ? m_cell->topMargin : 0);
  } else if (onPage) {
    position.pageY = PageY() + m_extent.overhangTop;
  }
}

// Of the top of what the frame takes, from the top of the page. A group's own rectangle, from which
// its offset counts, may lie below that top.
int64_t Positioner::PageY() const {
  const bool fromEdge = m_frame.m_vertical.origin == FrameOrigin::Page;
  const int64_t above = fromEdge ? 0 : m_page.margins.top;
  const int64_t lowest = m_page.height - m_extent.height - (fromEdge ? 0 : m_page.margins.bottom);
  switch (m_frame.m_vertical.alignment) {
    case Start: return above;
    case Center: return above + (lowest - above) / 2;
    case End: return lowest;
    case Offset: break;
  }
  return above + m_frame.m_rect.top - m_extent.overhangTop;
}

}  // namespace

FramePosition PositionFrame(const FrameRecord& frame, const FrameExtent& extent,
                            const AnchorPlace& place, const PageGeometry& page) {
  return Positioner(frame, extent, place, page).Run();
}

}  // namespace zq
