#pragma once

#include <cstdint>
#include <vector>

#include "hostdoc/records/written_chunk.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Ties a floating frame to a character.
struct FrameAnchor {
  uint32_t section = 0;  // from 0
  Position position = 0;
  uint32_t frame = 0;  // from 1
};

// One emitted piece of a story: a finished chunk, and the frames still to be placed in it.
struct StoryRecord {
  WrittenChunk m_chunk;
  std::vector<FrameAnchor> m_frameAnchors;
};

// The text of one section within the main story.
struct SectionSpan {
  uint32_t section = 0;  // from 1
  Position first = 0;
  Position last = 0;  // 0 while the section is open
};

}  // namespace zq
