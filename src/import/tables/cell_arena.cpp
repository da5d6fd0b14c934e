#include "import/tables/cell_arena.h"

#include <algorithm>
#include <utility>

namespace zq {
namespace {

// Small tables are many, and a large one needs few blocks when each is twice the last.
constexpr size_t kFirstBlockSize = 1024;
constexpr size_t kLargestBlockSize = size_t{1} << 22;

}  // namespace

void* CellArena::Allocate(size_t bytes) {
  // A vector asks for no more than it can count, so this cannot overflow.
  const size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
  if (m_size - m_used < rounded) {
    const size_t size =
        std::max(std::clamp(m_size * 2, kFirstBlockSize, kLargestBlockSize), rounded);
    std::unique_ptr<std::byte[]> next(new std::byte[size]);
    m_blocks.push_back(std::move(next));
    m_size = size;
    m_used = 0;
  }
  std::byte* block = m_blocks.back().get() + m_used;
  m_used += rounded;
  return block;
}

void CellArena::Release() {
  m_blocks.clear();
  m_used = 0;
  m_size = 0;
}

}  // namespace zq
