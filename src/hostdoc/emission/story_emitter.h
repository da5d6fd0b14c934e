#pragma once

#include <vector>

#include "hostdoc/emission/emission_context.h"
#include "hostdoc/emission/main_text.h"
#include "hostdoc/story/story_builder.h"
#include "hostdoc/story/story_record.h"

namespace zq {

// Both take a complete story that has its final paragraph, and leave the builder cleared.

// As many chunks as the story needs.
std::vector<StoryRecord> EmitStory(CStoryBuilder& builder, const EmissionContext& context);
// Likewise, for the main text, whose chunks go into the result block as far as they can.
MainText EmitMainText(CStoryBuilder& builder, const EmissionContext& context);

// One chunk, for a story that has been truncated to kMaxChunkLength.
StoryRecord SerialiseStoryPiece(CStoryBuilder& builder, const EmissionContext& context);

}  // namespace zq
