// The edits that take text out of a story or change its order. Table entries do not follow the
// first two; marks and formats need no care, as emission takes only those in use.
#pragma once

#include <span>

#include "hostdoc/story/story_content.h"

namespace zq {

// `ranges` are sorted and disjoint; there is one at least, and none is empty.
void DeleteText(StoryContent& story, std::span<const TextRange> ranges);

// See CStoryBuilder::MoveRanges. There is one range at least, and none is empty.
void MoveText(StoryContent& story, std::span<const TextRange> ranges, Position destination);

// Keeps the whole paragraphs and tables up to `last`. The story is left without its terminating
// character, but with its first run even when no text remains.
void CutStoryAfter(StoryContent& story, Position last);

}  // namespace zq
