#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hostdoc/objects/draw_object.h"
#include "hostdoc/records/chunk_records.h"
#include "hostdoc/story/story_record.h"

namespace zq {

struct FrameRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The host has no facing pages, so inside is the start and outside the end.
enum class FrameAlignment : uint8_t { Offset, Start, Center, End };

// What a position counts from. Text is the column or the paragraph; vertically, Character is its
// line.
enum class FrameOrigin : uint8_t { Margin, Page, Text, Character };

struct FrameAxis {
  FrameAlignment alignment = FrameAlignment::Offset;
  FrameOrigin origin = FrameOrigin::Text;
};

enum class FrameWrap : uint8_t { None, TopAndBottom, Around };

// Where the host is to show a frame, seen from its anchor.
struct FrameLayout {
  int64_t x = 0;
  int64_t y = 0;
  Flags<ObjectFlag> alignment;  // within the column
};

// A floating picture, text box or group, or a shape that shows nothing. Lengths are in twips.
struct FrameRecord {
  static constexpr Sides<int32_t> kDefaultInset{144, 72, 144, 72};

  bool IsGroup() const { return m_memberCount != 0; }
  bool IsTextBox() const { return !m_stories.empty(); }
  bool IsInlineTextBox() const { return m_inlineCandidate && IsTextBox(); }
  bool HasContent() const { return IsTextBox() || m_object; }

  // A member's rectangle counts from the top left corner of its group.
  FrameRect m_rect;
  FrameAxis m_horizontal;
  FrameAxis m_vertical;
  FrameWrap m_wrap = FrameWrap::None;
  Sides<int32_t> m_wrapDist{180, 0, 180, 0};
  bool m_allowedInCell = false;
  bool m_inlineCandidate = false;  // it stands where a character would
  bool m_behindText = false;

  Sides<int32_t> m_inset = kDefaultInset;
  Color m_fillColour = kNoBackground;
  bool m_stroked = true;
  int32_t m_strokeWeight = 15;
  uint32_t m_nameId = 0;  // in the import's string pool; 0: none

  // A frame that has both is a text box.
  std::optional<DrawObject> m_object;
  std::vector<StoryRecord> m_stories;

  // The members follow their group in the frame list. Groups are flat: a nested one is a member
  // without content, and its own members count as those of the outermost.
  uint32_t m_memberCount = 0;

  Position m_anchorPos = 0;  // in its chunk
  FrameLayout m_layout;
};

// The frame that `anchor` names, and its members after it.
inline std::span<FrameRecord> FramesOf(const FrameAnchor& anchor, std::span<FrameRecord> list) {
  return list.subspan(anchor.frame - 1, 1 + size_t{list[anchor.frame - 1].m_memberCount});
}

}  // namespace zq
