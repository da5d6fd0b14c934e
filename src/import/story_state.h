#pragma once

#include <cstdint>

#include "frame/string_pool.h"
#include "hostdoc/emission/emission_context.h"
#include "hostdoc/story/story_builder.h"
#include "package/part_relationships.h"

namespace zq {

enum class StoryKind : uint8_t { Main, HeaderFooter, MainTextBox, HeaderFooterTextBox };

constexpr bool IsTextBox(StoryKind kind) {
  return kind == StoryKind::MainTextBox || kind == StoryKind::HeaderFooterTextBox;
}

// The story being imported. The main text, the headers, the footers and the text boxes take turns.
struct StoryState {
  CStoryBuilder builder;
  StoryKind m_storyKind = StoryKind::Main;
  PartRelationships m_partRels;  // of the part that holds the story, a text box's too
  bool endMarkWritten = false;
  int32_t textBoxWidth = 0;  // twips that a text box leaves for its text

  // These outlast the story.
  StringPool m_stringPool;  // list texts and object names
  Flags<ChunkBlock> chunkBlocks = kDefaultChunkBlocks;
};

}  // namespace zq
