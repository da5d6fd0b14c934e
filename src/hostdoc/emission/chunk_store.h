#pragma once

#include <cstddef>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"
#include "hostdoc/records/chunk_writer.h"

namespace zq {

// Writes the chunks of a story. Those of a long story go into large blocks, which are much cheaper
// to come by than as many bytes in small ones; each chunk is written in its place there, not
// copied.
class ChunkStore {
 public:
  // The chunks of the story are to hold at least `leastTotal` bytes.
  explicit ChunkStore(size_t leastTotal) : m_leastTotal(leastTotal) {}

  WrittenChunk Write(const ChunkDraft& draft);

 private:
  static constexpr size_t kBlockSize = 2'000'000;

  // Makes `holder` hold the room for a chunk of `size` bytes.
  MutableByteSpan TakeRoom(size_t size, SharedBuffer& holder);

  size_t m_leastTotal = 0;
  size_t m_total = 0;
  SharedBuffer m_block;
  ByteWriter m_rest{MutableByteSpan()};
};

}  // namespace zq
