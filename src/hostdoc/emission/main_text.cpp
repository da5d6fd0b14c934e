#include "hostdoc/emission/main_text.h"

#include <algorithm>
#include <utility>

namespace zq {

void MainText::Write(const MeasuredChunk& chunk) {
  WriteWholeChunk(chunk, Room(chunk.WholeSize()));
  ++m_written;
}

void MainText::Keep(StoryRecord record) { m_kept.push_back(std::move(record)); }

GlobalBlock MainText::TakeBlock(size_t size) {
  Require(size >= m_end, FilterError::Internal);
  m_block.Resize(size);
  return std::move(m_block);
}

MutableByteSpan MainText::Room(size_t size) {
  const size_t end = m_end + size;
  if (end > m_block.Lock().size()) Grow(end);
  const MutableByteSpan room = m_block.Lock().subspan(m_end, size);
  m_end = end;
  return room;
}

// A guess that falls short is doubled, so that the chunks move a few times at most. Where there is
// not so much memory, the room that is needed will do.
void MainText::Grow(size_t end) {
  const size_t capacity = m_block.Lock().size();
  const size_t wanted = std::max({end, kFirstChunk + m_expectedBytes, 2 * capacity});
  if (!m_block.TryResize(wanted)) m_block.Resize(end);
}

}  // namespace zq
