#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hostdoc/frames/frame_position.h"
#include "hostdoc/frames/frame_record.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

// Gives the frames of a chunk's anchors, and their members, their m_anchorPos and m_layout. The
// anchors are in the order of the text. A section beyond `pages` has the last of them.
// `firstParagraphTop` is where on its page the chunk's first paragraph begins, when that is known.
void LayoutStoryFrames(const HostChunk& chunk, std::span<const FrameAnchor> anchors,
                       std::span<FrameRecord> frameList, std::span<const PageGeometry> pages,
                       std::optional<int32_t> firstParagraphTop);

}  // namespace zq
