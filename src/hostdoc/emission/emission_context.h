#pragma once

#include <span>

#include "frame/repetition_budget.h"
#include "frame/string_pool.h"
#include "hostdoc/objects/object_records.h"
#include "hostdoc/story/story_record.h"

namespace zq {

// The tails that an import writes until its styles and lists decide otherwise.
inline constexpr Flags<ChunkBlock> kDefaultChunkBlocks = {
    ChunkBlock::FontTails, ChunkBlock::RunTails, ChunkBlock::ParagraphTails};

// What emission needs to know of the import.
struct EmissionContext {
  Capabilities capabilities;
  // Chooses among the tails of paragraph formats, runs and paragraphs. The other blocks follow from
  // the content.
  Flags<ChunkBlock> blocks = kDefaultChunkBlocks;
  const StringPool& strings;              // list texts and object names
  std::span<const SectionSpan> sections;  // empty for a story without section breaks
  ObjectRecordWriter& objects;
  RepetitionBudget& markBudget;  // each chunk that a mark reaches has a copy of its data
};

}  // namespace zq
