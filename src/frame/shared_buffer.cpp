/*
 * Keeps bytes behind a use count, in one heap block that starts with the count. Copying duplicates
 * the bytes, while Share and Slice only add a user of the same block. SetSize gives storage to
 * write to: it moves a buffer with other users to a block of its own, so their bytes stay
 * unchanged. Release drops one use, and the last one frees the block.
 */
#include "frame/shared_buffer.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

#include "frame/numbers.h"
#include "platform/heap.h"

namespace zq {

// The bytes follow it in the same block of the filter heap, which gives them zeroed. So they read
// as zeros where nothing was written, and need no second clearing.
struct alignas(8) SharedBuffer::Header {
  std::atomic<int> useCount = 1;
};

SharedBuffer::SharedBuffer(ByteSpan bytes) {
  std::ranges::copy(bytes, SetSize(bytes.size()).begin());
}

SharedBuffer::SharedBuffer(const SharedBuffer& other) : SharedBuffer(other.Bytes()) {
  m_step = other.m_step;
}

SharedBuffer::SharedBuffer(SharedBuffer&& other) noexcept { *this = std::move(other); }

SharedBuffer& SharedBuffer::operator=(const SharedBuffer& other) {
  // The copy is made first, so a failed allocation leaves this buffer as it was.
  if (this != &other) *this = SharedBuffer(other);
  return *this;
}

// A move takes the other's storage over as it is: its use count stays what it was.
SharedBuffer& SharedBuffer::operator=(SharedBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    m_header = std::exchange(other.m_header, nullptr);
    m_data = std::exchange(other.m_data, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_step = std::exchange(other.m_step, 0);
  }
  return *this;
}

void SharedBuffer::Share(const SharedBuffer& other) {
  if (this == &other) return;
  Release();
  m_header = other.m_header;
  m_data = other.m_data;
  m_size = other.m_size;
  m_capacity = other.m_capacity;
  m_step = other.m_step;
  if (m_header) ++m_header->useCount;
}

SharedBuffer SharedBuffer::Slice(ByteSpan part) const {
  SharedBuffer slice;
  slice.Share(*this);
  slice.m_data += part.data() - m_data;
  // With no spare capacity, growth cannot run into the bytes after the part: a slice of bytes 20
  // to 49 has capacity 30, and SetSize(31) reallocates.
  slice.m_size = slice.m_capacity = static_cast<uint32_t>(part.size());
  return slice;
}

void SharedBuffer::Release() {
  if (m_header && --m_header->useCount == 0) {
    m_header->~Header();
    FreeMemory(m_header);
  }
  m_header = nullptr;
  m_data = nullptr;
  m_size = 0;
  m_capacity = 0;
}

MutableByteSpan SharedBuffer::SetSize(size_t size, Flags<Option> options) {
  const auto newSize = Narrow<uint32_t>(size, FilterError::OutOfMemory);
  const bool shrinks = newSize < m_size;
  const bool keeps = !options.Has({Option::ClearContents, Option::DiscardContents});
  const uint32_t kept = keeps ? std::min(m_size, newSize) : 0;

  if (newSize == 0) {
    Release();
  } else if (newSize > m_capacity) {
    // With a step of 64, growing to 100 bytes reserves 164, so an unshared buffer then grows to
    // 164 in place.
    Reallocate(Saturate<uint32_t>(uint64_t{newSize} + m_step), kept);
  } else if (UseCount() > 1 || (shrinks && options.Has(Option::ReleaseSpare))) {
    // Even an unchanged size takes a new block while others use this one, as the caller may write
    // to the result.
    Reallocate(newSize, kept);
  } else if (options.Has(Option::ClearContents)) {
    std::fill_n(m_data, m_size, uint8_t{0});
  } else if (shrinks && options.Has(Option::ZeroBeyondKept)) {
    std::fill(m_data + kept, m_data + m_size, uint8_t{0});
  }
  m_size = newSize;
  return {m_data, m_size};
}

int SharedBuffer::UseCount() const { return m_header ? m_header->useCount.load() : 0; }

void SharedBuffer::Reallocate(uint32_t capacity, uint32_t kept) {
  // With nothing to keep, the old block is let go before the new one is requested; if that fails,
  // the buffer is left empty.
  if (kept == 0) Release();
  void* const block = FilterHeapAlloc(sizeof(Header) + size_t{capacity});
  if (!block) throw std::bad_alloc();
  auto* header = new (block) Header;
  auto* data = reinterpret_cast<uint8_t*>(header + 1);
  std::copy_n(m_data, kept, data);

  // Comes after the copy, as it may free the block copied from.
  Release();
  m_header = header;
  m_data = data;
  m_capacity = capacity;
}

}  // namespace zq
