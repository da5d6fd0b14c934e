#pragma once

#include <cstddef>

#include "frame/bytes.h"

namespace zq {

// Holds a memory handle of the kind that is exchanged with the host, and keeps it locked while its
// bytes are in use.
class GlobalBlock {
 public:
  GlobalBlock() = default;
  GlobalBlock(GlobalBlock&& other) noexcept;
  GlobalBlock& operator=(GlobalBlock&& other) noexcept;
  ~GlobalBlock() { Free(); }

  // Holds a handle that stays the host's: it is unlocked in the end but never freed. What is no
  // memory handle gives an empty block.
  static GlobalBlock Borrow(void* handle);

  // Frees what was held and allocates `size` bytes, not zeroed; none for 0.
  void Allocate(size_t size);

  // Gives the block `size` bytes, of which it keeps those it had, and leaves it unlocked, since
  // they may move. An empty block is allocated. False when there is no memory, and then the block
  // holds what it held.
  [[nodiscard]] bool TryResize(size_t size);
  void Resize(size_t size);

  // All bytes of the block; empty when nothing is held. Locking twice locks once.
  MutableByteSpan Lock();
  void Unlock();
  void Free();

  // Unlocks the handle and gives it up: it is the host's from now on.
  [[nodiscard]] void* HandOver();

 private:
  void* m_handle = nullptr;
  MutableByteSpan m_locked;
  bool m_owned = false;
};

}  // namespace zq
