// The host places a frame relative to the column or cell and the paragraph of its anchor. These
// rules translate the other ways of giving a position. All lengths are in twips.
#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/frames/anchor_finder.h"
#include "hostdoc/frames/frame_record.h"

namespace zq {

struct PageGeometry {
  int32_t width = 0;
  int32_t height = 0;
  Sides<int32_t> margins;
};

// The room that a frame takes. A group's members may stand out of its rectangle.
struct FrameExtent {
  int64_t width = 0;
  int64_t height = 0;
  int64_t overhangLeft = 0;
  int64_t overhangTop = 0;
};

struct FramePosition {
  FrameLayout layout;
  // For a frame that is placed on the page: where on the page layout.y would be measured from its
  // top. Where the anchor will be is not known in general, so then this serves only to keep the
  // distances between the frames of one anchor.
  std::optional<int64_t> pageY;
};

// The frame's m_anchorPos lies in `place`.
FramePosition PositionFrame(const FrameRecord& frame, const FrameExtent& extent,
                            const AnchorPlace& place, const PageGeometry& page);

}  // namespace zq
