#include "hostdoc/emission/story_emitter.h"

#include "hostdoc/emission/piece_writer.h"
#include "hostdoc/emission/story_cutter.h"

namespace zq {
namespace {

StoryContent TakeFinished(CStoryBuilder& builder) {
  Require(builder.IsComplete() && builder.ParagraphEnd() == builder.Length(),
          FilterError::Internal);
  return builder.TakeContent();
}

}  // namespace

std::vector<StoryRecord> EmitStory(CStoryBuilder& builder, const EmissionContext& context) {
  PieceWriter writer(TakeFinished(builder), context);
  StoryCutter cutter(writer.Story());
  std::vector<StoryRecord> records;
  StoryPiece piece;
  do {
    piece = cutter.NextPiece();
    records.push_back(writer.Write(piece));
  } while (piece.ending != StoryPiece::Ending::Story);
  return records;
}

StoryRecord SerialiseStoryPiece(CStoryBuilder& builder, const EmissionContext& context) {
  const StoryPiece whole{{1, builder.Length() - 1}, StoryPiece::Ending::Story};
  return PieceWriter(TakeFinished(builder), context).Write(whole);
}

}  // namespace zq
