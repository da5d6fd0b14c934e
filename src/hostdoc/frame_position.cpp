/*
 * Turns the origin, alignment and offsets of a frame into a place relative to the text of its
 * anchor. A Positioner serves one frame: its constructor finds the edges of the anchor's text and,
 * if the frame may be laid out in a cell, the room of that cell. Run then works out x, keeps it
 * within the cell, and adds the vertical place. Where the height depends on the page, the result
 * also carries a y from the top of the page, which the caller has to relate to the anchor.
 */
#include "hostdoc/frame_position.h"

#include <algorithm>

namespace zq {
namespace {

using enum FrameAlignment;

int64_t Positive(int64_t length) { return std::max<int64_t>(length, 0); }

// The cell in which a frame is laid out.
struct CellRoom {
  // Negative margins and borders count as 0. The width relies on the margins being declared, and
  // so initialised, before it. A width of 5000 with margins of 100 and borders of 10 on both sides
  // leaves 4780; a very narrow cell can give a negative width.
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

// Holds references to its arguments, so it must not outlive the call that made it.
class Positioner {
 public:
  Positioner(const FrameRecord& frame, const FrameExtent& extent, const AnchorPlace& place,
             const PageGeometry& page);

  FramePosition Run() const;

 private:
  FrameLayout Horizontal() const;
  FrameLayout InColumn() const;
  int64_t OnPage() const;
  int64_t InCell(const CellRoom& cell) const;
  void KeepInCell(const CellRoom& cell, FrameLayout& layout) const;
  void AddVertical(FramePosition& position) const;
  int64_t PageY() const;

  int64_t TextWidth() const {
    return Positive(int64_t{m_page.width} - m_page.margins.left - m_page.margins.right);
  }
  // Centres the whole extent, then steps from its left edge to that of the frame itself. In a room
  // of 9000, an extent of 2000 with an overhang of 100 begins at 3500, and the frame at 3600.
  int64_t CenteredIn(int64_t room) const {
    return (room - m_extent.width) / 2 + m_extent.overhangLeft;
  }
  // With the same numbers the extent begins at 7000 and ends at 9000, and the frame begins at
  // 7100.
  int64_t EndingAt(int64_t edge) const { return edge - m_extent.width + m_extent.overhangLeft; }
  int64_t RightDistance() const { return m_frame.IsGroup() ? 0 : m_frame.m_wrapDist.right; }

  const FrameRecord& m_frame;
  const FrameExtent& m_extent;
  const AnchorPlace& m_place;
  const PageGeometry& m_page;
  // The edges of the anchor's text, from the page's left margin.
  int64_t m_contentLeft = 0;
  int64_t m_contentRight = 0;
  // Empty also for an anchor within a cell if the frame is not allowed in it. The page then sets
  // the place, while m_contentLeft still tells where the cell's text begins.
  std::optional<CellRoom> m_cell;
};

Positioner::Positioner(const FrameRecord& frame, const FrameExtent& extent,
                       const AnchorPlace& place, const PageGeometry& page)
    : m_frame(frame), m_extent(extent), m_place(place), m_page(page), m_contentRight(TextWidth()) {
  if (!place.cell) return;
  const AnchorCell& cell = *place.cell;
  const CellFormat& format = cell.format;
  m_contentLeft = cell.x + format.borderWidths.left + format.margins.left;
  // Margins and borders wider than the cell leave a text width of 0, not a negative one.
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

FrameLayout Positioner::Horizontal() const {
  switch (m_frame.m_horizontal.origin) {
    case FrameOrigin::Margin:
    case FrameOrigin::Page: return {m_cell ? InCell(*m_cell) : OnPage(), 0, {}};
    case FrameOrigin::Text: return InColumn();
    case FrameOrigin::Character: break;
  }
  // A frame placed by character begins at the paragraph's left indent, as the position within the
  // line is not known here.
  return {m_place.leftIndent + m_extent.overhangLeft, 0, {}};
}

FrameLayout Positioner::InColumn() const {
  const int64_t room = m_contentRight - m_contentLeft - m_place.rightIndent;
  switch (m_frame.m_horizontal.alignment) {
    case Start: return {m_place.leftIndent + m_extent.overhangLeft, 0, ObjectFlag::AlignLeft};
    case Center: return {CenteredIn(room - m_place.rightIndent), 0, ObjectFlag::AlignCenter};
    case End: return {EndingAt(room), 0, ObjectFlag::AlignRight};
    case Offset: break;
  }
  // An offset is taken as it stands and gets no alignment flag, unlike the aligned cases above.
  return {m_frame.m_rect.left, 0, {}};
}

int64_t Positioner::OnPage() const {
  const bool fromEdge = m_frame.m_horizontal.origin == FrameOrigin::Page;
  // The places below are first found from the page's edge or margin, then made relative to the
  // anchor's text by taking this off. With a left margin of 1440 and text that begins at it, an
  // offset of 2000 from the page's edge becomes 560.
  const int64_t textStart = m_contentLeft + (fromEdge ? m_page.margins.left : 0);
  switch (m_frame.m_horizontal.alignment) {
    case Center: return CenteredIn(fromEdge ? m_page.width : TextWidth()) - textStart;
    case End: return EndingAt(fromEdge ? m_page.width : TextWidth()) - textStart - RightDistance();
    case Offset:
    case Start: break;
  }
  return m_frame.m_rect.left - textStart;
}

// The cell stands for the page, and its margins for those of the page.
int64_t Positioner::InCell(const CellRoom& cell) const {
  const bool fromEdge = m_frame.m_horizontal.origin == FrameOrigin::Page;
  const int64_t before = fromEdge ? cell.leftMargin : 0;
  const int64_t after = fromEdge ? cell.rightMargin : 0;
  switch (m_frame.m_horizontal.alignment) {
    case Start: return m_extent.overhangLeft - before - (fromEdge ? m_page.margins.left : 0);
    // Centred between the outer edges of the margins, but counted from the inner left edge.
    // Margins of 100 and 300 around 4000 give a frame of 1000 the place (4400 - 1000) / 2 - 100 =
    // 1600.
    case Center: return CenteredIn(before + cell.innerWidth + after) - before;
    case End: return EndingAt(cell.innerWidth + after) - RightDistance();
    case Offset: break;
  }
  return m_frame.m_rect.left + m_extent.overhangLeft - before;
}

// A frame that the text does not flow around may leave its cell, but then the host cannot align it.
void Positioner::KeepInCell(const CellRoom& cell, FrameLayout& layout) const {
  // The frame may cover the cell's margins but not go beyond them. With an inner width of 4000, a
  // right margin of 100 and a frame of 1000, the most is 3100: an x of 3500 is pulled back to it
  // if text flows around the frame, and otherwise stays without its alignment.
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
  // Relies on the caller having set m_anchorPos. Only at the start of the cell is the cell's top a
  // known distance from the anchor, so that it can stand for the top of the page.
  const bool atCellStart = m_cell && m_cell->first == m_frame.m_anchorPos;

  int64_t& y = position.layout.y;
  y = m_extent.overhangTop;
  if (origin == FrameOrigin::Text && alignment == Offset) {
    y = m_frame.m_rect.top;
  } else if (onPage && fromTop && atCellStart) {
    y += m_frame.m_rect.top - (origin == FrameOrigin::Page ? m_cell->topMargin : 0);
  } else if (onPage) {
    // Here y keeps just the overhang, as the distance from the anchor to the page's top is not
    // known. PageY gives the top of the extent, and the overhang leads from there to the frame's
    // own top.
    position.pageY = PageY() + m_extent.overhangTop;
  }
}

// Of the top of what the frame takes, from the top of the page. A group's own rectangle, from which
// its offset counts, may lie below that top.
int64_t Positioner::PageY() const {
  const bool fromEdge = m_frame.m_vertical.origin == FrameOrigin::Page;
  const int64_t above = fromEdge ? 0 : m_page.margins.top;
  // The place at which the extent ends at the bottom edge or margin. A page of 15840 with margins
  // of 1440 and an extent of 2000 gives 12400, and the centre is 1440 + 10960 / 2 = 6920.
  const int64_t lowest = m_page.height - m_extent.height - (fromEdge ? 0 : m_page.margins.bottom);
  switch (m_frame.m_vertical.alignment) {
    case Start: return above;
    case Center: return above + (lowest - above) / 2;
    case End: return lowest;
    case Offset: break;
  }
  // AddVertical adds the overhang back, so the frame itself ends up exactly at its offset.
  return above + m_frame.m_rect.top - m_extent.overhangTop;
}

}  // namespace

FramePosition PositionFrame(const FrameRecord& frame, const FrameExtent& extent,
                            const AnchorPlace& place, const PageGeometry& page) {
  return Positioner(frame, extent, place, page).Run();
}

}  // namespace zq
