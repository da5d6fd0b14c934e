#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "frame/global_block.h"
#include "hostdoc/records/chunk_writer.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/story/story_record.h"

namespace zq {

// The main text of an import on its way into the result block. Its chunks are written straight
// into the block, where the host will read them, so that the text is neither copied once more nor
// held twice: up to the first chunk that has frames still to be placed, which will change it. That
// chunk and all after it are kept as records, and copied in once their frames are placed.
class MainText {
 public:
  // `expectedBytes` is a guess at what the chunks will take. The block grows as far as it has to,
  // and room that stays unused costs little more than its addresses until the block is finished.
  explicit MainText(size_t expectedBytes) : m_expectedBytes(expectedBytes) {}

  // Whether the next chunk may go into the block, if it has no frames.
  bool TakesChunks() const { return m_kept.empty(); }
  void Write(const MeasuredChunk& chunk);
  void Keep(StoryRecord record);

  size_t ChunkCount() const { return m_written + m_kept.size(); }
  // Of the chunks in the block.
  size_t WrittenBytes() const { return m_end - kFirstChunk; }
  std::span<StoryRecord> Kept() { return m_kept; }
  // The place of the first kept chunk in the text, from 0.
  size_t KeptFrom() const { return m_written; }

  // The block of `size` bytes that begins with room for the document's header and the chunks
  // written here.
  GlobalBlock TakeBlock(size_t size);

 private:
  static constexpr size_t kFirstChunk = sizeof(HostDocumentHeader);

  MutableByteSpan Room(size_t size);
  void Grow(size_t end);

  size_t m_expectedBytes = 0;
  GlobalBlock m_block;
  size_t m_end = kFirstChunk;  // of what is written
  size_t m_written = 0;        // chunks
  std::vector<StoryRecord> m_kept;
};

}  // namespace zq
