/*
 * Finds paragraphs by position, limits how far a chunk may run, and derives the format of a
 * story's closing paragraph.
 */
#include "hostdoc/story/story_content.h"

#include <algorithm>

namespace zq {

std::span<const ParagraphRec> StoryContent::ParagraphsFrom(Position position) const {
  const auto endsBefore = [&](const ParagraphRec& each) { return each.range.last < position; };
  return {std::partition_point(m_paragraphs.begin(), m_paragraphs.end(), endsBefore),
          m_paragraphs.end()};
}

Position StoryContent::ChunkReach(Position first) const {
  // Leaves room for the runs that emission and the end of the story may add.
  constexpr size_t kMaxRuns = std::numeric_limits<uint16_t>::max() - 2;
  // From `first` = 1 this gives 65534, which leaves number 65535 for the terminating character.
  const Position reach = first - 1 + (kMaxChunkLength - 1);
  const std::span<const CharRun> within = m_runs.Meeting({first, reach});
  // within[kMaxRuns] is the first run too many, so the chunk ends just before it.
  return within.size() > kMaxRuns ? within[kMaxRuns].start - 1 : reach;
}

HostParaFormat FinalParagraphFormat(HostParaFormat format) {
  format.borders = {};
  format.borderWidth = 0;
  format.borderSpacing = 0;
  format.list = {};
  return format;
}

}  // namespace zq
