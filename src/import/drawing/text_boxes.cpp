/*
 * Gives each text box in a finished story its text: the content recorded for its frame is taken
 * from Drawings, imported as a story as wide as the box leaves room for, and noted in the frame.
 */
#include "import/drawing/text_boxes.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {
namespace {

int32_t TextWidthOf(const FrameRecord& frame) {
  // Summed in 64 bits against overflow. Width 2000 with insets of 144 and a stroke of 15 leaves
  // 1697.
  const int64_t taken = int64_t{frame.m_inset.left} + frame.m_inset.right + frame.m_strokeWeight;
  return std::max(Saturate<int32_t>(frame.m_rect.width - taken), 0);
}

}  // namespace

void TextBoxes::ImportTextboxStories(StoryKind kind, std::span<const StoryRecord> records,
                                     const PartRelationships& rels) {
  for (const StoryRecord& record : records) {
    for (const FrameAnchor& anchor : record.m_frameAnchors) ImportTextboxesAt(anchor, kind, rels);
  }
}

// Nothing floats within a text box, so the frame list does not grow meanwhile.
void TextBoxes::ImportTextboxesAt(const FrameAnchor& anchor, StoryKind kind,
                                  const PartRelationships& rels) {
  m_sections.Select(anchor.section);
  // Anchors count frames from 1. The index also moves past frames without content.
  size_t index = anchor.frame - 1;
  for (FrameRecord& frame : FramesOf(anchor, m_drawings.FrameList())) {
    const XmlEvents content = m_drawings.TakeContent(index++);
    if (content.Empty()) continue;
    frame.m_stories = m_stories.ImportTextBox(content, kind, TextWidthOf(frame), rels);
  }
}

}  // namespace zq
