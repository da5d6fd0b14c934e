#pragma once

#include <cstdint>

#include "frame/bytes.h"

namespace zq {

// Bytes that several holders may share. Assignment copies, Share does not; SetSize gives a holder
// of shared storage a copy of its own, so call it before writing.
class SharedBuffer {
 public:
  enum class Option : uint8_t {
    ZeroBeyondKept = 1,
    ClearContents = 2,
    ReleaseSpare = 4,
    DiscardContents = 8,
  };

  SharedBuffer() = default;
  // `step` bytes are added to the capacity whenever the buffer has to grow.
  explicit SharedBuffer(uint32_t step) : m_step(step) {}
  explicit SharedBuffer(ByteSpan bytes);
  SharedBuffer(const SharedBuffer& other);
  SharedBuffer(SharedBuffer&& other) noexcept;
  SharedBuffer& operator=(const SharedBuffer& other);
  SharedBuffer& operator=(SharedBuffer&& other) noexcept;
  ~SharedBuffer() { Release(); }

  void Share(const SharedBuffer& other);
  void Release();

  // A holder that shares `part` of this one's bytes.
  SharedBuffer Slice(ByteSpan part) const;

  // 4 GiB or more fails the call as out of memory.
  MutableByteSpan SetSize(size_t size, Flags<Option> options = {});

  ByteSpan Bytes() const { return {m_data, m_size}; }
  size_t Size() const { return m_size; }
  size_t Capacity() const { return m_capacity; }
  int UseCount() const;

 private:
  struct Header;

  // New storage of its own that begins with the first `kept` bytes of the old.
  void Reallocate(uint32_t capacity, uint32_t kept);

  Header* m_header = nullptr;
  uint8_t* m_data = nullptr;
  uint32_t m_size = 0;
  uint32_t m_capacity = 0;
  uint32_t m_step = 0;
};

}  // namespace zq
