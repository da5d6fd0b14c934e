#include "hostdoc/emission/story_emitter.h"

#include <algorithm>
#include <utility>

#include "hostdoc/emission/piece_writer.h"
#include "hostdoc/emission/story_cutter.h"

namespace zq {
namespace {

// Gathers the chunks of a long story in large blocks, which are much cheaper to come by than as
// many bytes in small ones.
class ChunkStore {
 public:
  SharedBuffer Keep(SharedBuffer chunk) {
    m_total += chunk.Size();
    if (m_total < kBlockSize / 2 || chunk.Size() > kBlockSize / 8) return chunk;
    if (chunk.Size() > m_rest.Room()) {
      m_block.Release();
      m_rest = ByteWriter(m_block.SetSize(kBlockSize));
    }
    const MutableByteSpan place = m_rest.Take(chunk.Size());
    const ByteSpan bytes = chunk.Bytes();
    std::copy(bytes.begin(), bytes.end(), place.begin());  // one block move, not a byte at a time
    return m_block.Slice(place);
  }

 private:
  static constexpr size_t kBlockSize = 2'000'000;

  size_t m_total = 0;
  SharedBuffer m_block;
  ByteWriter m_rest{MutableByteSpan()};
};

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
  ChunkStore store;
  StoryPiece piece;
  do {
    piece = cutter.NextPiece();
    StoryRecord& record = records.emplace_back(writer.Write(piece));
    record.m_chunk.bytes = store.Keep(std::move(record.m_chunk.bytes));
  } while (piece.ending != StoryPiece::Ending::Story);
  return records;
}

StoryRecord SerialiseStoryPiece(CStoryBuilder& builder, const EmissionContext& context) {
  const StoryPiece whole{{1, builder.Length() - 1}, StoryPiece::Ending::Story};
  return PieceWriter(TakeFinished(builder), context).Write(whole);
}

}  // namespace zq
