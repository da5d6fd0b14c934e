/*
 * Gives the frames of a story their anchors and their places. For each anchor it measures the
 * frame, or a group with its members, and has PositionFrame place it; the measuring also changes
 * rectangles and text distances, so it must happen only once. Frames known only by their height on
 * the page are collected and set apart afterwards. Members of groups come last, since they follow
 * the final place of their group.
 */
#include "hostdoc/frames/frame_layout.h"

#include <algorithm>
#include <vector>

#include "frame/numbers.h"

namespace zq {
namespace {

// The host draws a border inside the frame; a document centres it on the edge.
void GrowByStroke(FrameRecord& frame) {
  if (!frame.IsTextBox() || !frame.m_stroked) return;
  const int64_t weight = frame.m_strokeWeight;
  FrameRect& rect = frame.m_rect;
  // Half the weight goes to each side: with a weight of 20, a left of 100 and a width of 500
  // become 90 and 520.
  rect = {Saturate<int32_t>(rect.left - weight / 2), Saturate<int32_t>(rect.top - weight / 2),
          Saturate<int32_t>(rect.width + weight), Saturate<int32_t>(rect.height + weight)};
}

// Seen from the group's top left corner.
Sides<int64_t> EdgesOf(const FrameRecord& member) {
  const FrameRect& rect = member.m_rect;
  // Widened before the addition, so that a large rectangle cannot overflow.
  return {rect.left, rect.top, int64_t{rect.left} + rect.width, int64_t{rect.top} + rect.height};
}

// The host has no groups: one member keeps the text away from all of it.
void CoverGroup(FrameRecord& member, const FrameRecord& group) {
  const auto distance = [](int64_t length) { return std::max(Saturate<int32_t>(length), 0); };
  const Sides<int64_t> edges = EdgesOf(member);
  const Sides<int32_t>& around = group.m_wrapDist;
  // Adds the space between the member and the group's edge to the group's own distance. In a group
  // of 5000 with distances of 100, a member from 300 to 2300 gets 400 on the left and 2800 on the
  // right. A member that sticks out too far gets 0.
  member.m_wrapDist = {distance(edges.left + around.left), distance(edges.top + around.top),
                       distance(group.m_rect.width - edges.right + around.right),
                       distance(group.m_rect.height - edges.bottom + around.bottom)};
  member.m_wrap = group.m_wrap;
}

FrameExtent AdjustChildFrames(FrameRecord& group, std::span<FrameRecord> members) {
  // Has to come before CoverGroup, which hands the wrap on to a member.
  if (group.m_inlineCandidate && group.m_wrap == FrameWrap::None) group.m_wrap = FrameWrap::Around;
  Sides<int64_t> box{0, 0, group.m_rect.width, group.m_rect.height};
  for (FrameRecord& member : members) {
    // Cleared in every member, so that only the one chosen below keeps the text away.
    member.m_wrapDist = {};
    GrowByStroke(member);
    const Sides<int64_t> edges = EdgesOf(member);
    box = {std::min(box.left, edges.left), std::min(box.top, edges.top),
           std::max(box.right, edges.right), std::max(box.bottom, edges.bottom)};
  }
  const auto first = std::ranges::find_if(members, &FrameRecord::HasContent);
  if (first != members.end()) CoverGroup(*first, group);
  // The box includes the group's own rectangle, so the overhangs are never negative. A member at
  // -50 in a group 1000 wide gives a width of 1050 and a left overhang of 50.
  return {box.right - box.left, box.bottom - box.top, -box.left, -box.top};
}

FrameExtent MeasureFrames(std::span<FrameRecord> frames) {
  FrameRecord& frame = frames.front();
  if (frame.IsGroup()) return AdjustChildFrames(frame, frames.subspan(1));
  GrowByStroke(frame);
  return {frame.m_rect.width, frame.m_rect.height, 0, 0};
}

struct PageFrame {
  FrameRecord* frame = nullptr;
  int64_t pageY = 0;
};

// The highest frame of each anchor stays at it, and the others keep their distances from that one.
void SpreadSharedAnchors(std::span<const PageFrame> frames) {
  while (!frames.empty()) {
    // Finds neighbours only, so frames that share an anchor have to stand together in the list.
    const auto end = std::ranges::find_if(frames, [&](const PageFrame& each) {
      return each.frame->m_anchorPos != frames.front().frame->m_anchorPos;
    });
    const std::span<const PageFrame> sharing(frames.begin(), end);
    const int64_t highest = std::ranges::min(sharing, {}, &PageFrame::pageY).pageY;
    // Page heights of 3000 and 3500 move the second frame down by 500 and leave the first. A frame
    // alone at its anchor gets 0 added.
    for (const auto& [frame, pageY] : sharing) frame->m_layout.y += pageY - highest;
    frames = frames.subspan(sharing.size());
  }
}

void PositionMembers(std::span<FrameRecord> frames) {
  const FrameRecord& group = frames.front();
  for (FrameRecord& member : frames.subspan(1)) {
    member.m_anchorPos = group.m_anchorPos;
    member.m_layout.x = group.m_layout.x + member.m_rect.left;
    member.m_layout.y = group.m_layout.y + member.m_rect.top;
  }
}

}  // namespace

void LayoutStoryFrames(const HostChunk& chunk, std::span<const FrameAnchor> anchors,
                       std::span<FrameRecord> frameList, std::span<const PageGeometry> pages,
                       std::optional<int32_t> firstParagraphTop) {
  AnchorFinder finder(chunk);
  std::vector<PageFrame> pageFrames;
  for (const FrameAnchor& anchor : anchors) {
    const std::span<FrameRecord> frames = FramesOf(anchor, frameList);
    FrameRecord& frame = frames.front();
    const AnchorPlace place = finder.Find(anchor.position);
    // Set before PositionFrame, which compares it with the start of the cell.
    frame.m_anchorPos = frame.IsInlineTextBox() ? anchor.position : place.paragraphStart;

    // A section beyond the last page geometry uses the last one; there has to be at least one.
    const PageGeometry& page = pages[std::min<size_t>(anchor.section, pages.size() - 1)];
    const auto [layout, pageY] = PositionFrame(frame, MeasureFrames(frames), place, page);
    frame.m_layout = layout;
    if (!pageY || frame.IsInlineTextBox()) continue;
    // Of a paragraph that begins where the page's text does, the host can hold the place.
    const bool isAtKnownTop = firstParagraphTop && place.paragraphStart == 1 && !place.cell;
    if (isAtKnownTop) {
      // Replaces the y of the layout by the true distance: a page height of 2000 with the
      // paragraph at 1440 gives 560. Such a frame needs no spreading, so it stays out of the list.
      frame.m_layout.y = *pageY - *firstParagraphTop;
    } else {
      pageFrames.push_back({&frame, *pageY});
    }
  }
  // The members take over the y of their group, so the groups have to be spread first.
  SpreadSharedAnchors(pageFrames);
  for (const FrameAnchor& anchor : anchors) PositionMembers(FramesOf(anchor, frameList));
}

}  // namespace zq
