#pragma once

#include <vector>

#include "hostdoc/emission/emission_context.h"
#include "hostdoc/story/story_builder.h"
#include "hostdoc/story/story_record.h"

namespace zq {

// Both take a complete story that has its final paragraph, and leave the builder cleared.

// As many chunks as the story needs.
std::vector<StoryRecord> EmitStory(CStoryBuilder& builder, const EmissionContext& context);

// One chunk, for a story that has been truncated to kMaxChunkLength.
StoryRecord SerialiseStoryPiece(CStoryBuilder& builder, const EmissionContext& context);

}  // namespace zq
