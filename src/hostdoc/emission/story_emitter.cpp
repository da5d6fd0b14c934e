/*
 * Turns a finished story into chunks: the builder's content moves into a PieceWriter, a
 * StoryCutter picks the pieces from it, and the writer serialises them as records or into the main
 * text's block. The cutter refers to the writer's story, so the writer has to outlive the loop.
 */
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

// Gives `write` the pieces of the story in order.
template <class Write>
void WritePieces(const PieceWriter& writer, Write write) {
  StoryCutter cutter(writer.Story());
  StoryPiece piece;
  // Even the shortest story gives one piece, and the cutter must not be asked again after the one
  // that ends the story.
  do {
    piece = cutter.NextPiece();
    write(piece);
  } while (piece.ending != StoryPiece::Ending::Story);
}

}  // namespace

std::vector<StoryRecord> EmitStory(CStoryBuilder& builder, const EmissionContext& context) {
  PieceWriter writer(TakeFinished(builder), context);
  std::vector<StoryRecord> records;
  WritePieces(writer, [&](const StoryPiece& piece) { records.push_back(writer.Write(piece)); });
  return records;
}

MainText EmitMainText(CStoryBuilder& builder, const EmissionContext& context) {
  PieceWriter writer(TakeFinished(builder), context);
  MainText text(writer.ExpectedBytes());
  WritePieces(writer, [&](const StoryPiece& piece) { writer.WriteInto(piece, text); });
  return text;
}

StoryRecord SerialiseStoryPiece(CStoryBuilder& builder, const EmissionContext& context) {
  // Worked out before TakeFinished empties the builder. A length of 10 gives the range 1 to 9,
  // without the terminating character.
  const StoryPiece whole{{1, builder.Length() - 1}, StoryPiece::Ending::Story};
  return PieceWriter(TakeFinished(builder), context).Write(whole);
}

}  // namespace zq
