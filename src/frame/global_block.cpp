/*
 * Keeps three things in step: the handle, the span it is locked as, and whether the block must
 * free it. Allocate, Resize and TryResize leave the handle unlocked, and Lock then gives access to
 * the bytes. A span from Lock must not be used after a resize, Free or HandOver.
 */
#include "frame/global_block.h"

#include <new>
#include <utility>

#include "frame/error.h"
#include "platform/memory_handle.h"

namespace zq {

GlobalBlock::GlobalBlock(GlobalBlock&& other) noexcept { *this = std::move(other); }

GlobalBlock& GlobalBlock::operator=(GlobalBlock&& other) noexcept {
  if (this != &other) {
    Free();
    m_handle = std::exchange(other.m_handle, nullptr);
    // The lock moves too, so a span from the other block's Lock stays valid.
    m_locked = std::exchange(other.m_locked, {});
    m_owned = std::exchange(other.m_owned, false);
  }
  return *this;
}

GlobalBlock GlobalBlock::Borrow(void* handle) {
  GlobalBlock block;
  if (IsValidMemoryHandle(handle)) block.m_handle = handle;
  return block;
}

void GlobalBlock::Allocate(size_t size) {
  Free();
  Resize(size);
}

bool GlobalBlock::TryResize(size_t size) {
  if (size == 0) {
    Free();
    return true;
  }
  if (!m_handle) {
    m_handle = AllocateMemoryHandle(size);
    m_owned = m_handle != nullptr;
    return m_owned;
  }
  // The host's handles are never resized.
  Require(m_owned, FilterError::Internal);
  Unlock();
  void* resized = ResizeMemoryHandle(m_handle, size);
  // The old handle is still held and owned, but unlocked: call Lock again before using its bytes.
  if (!resized) return false;
  m_handle = resized;
  return true;
}

void GlobalBlock::Resize(size_t size) {
  if (!TryResize(size)) throw std::bad_alloc();
}

MutableByteSpan GlobalBlock::Lock() {
  if (!m_handle || !m_locked.empty()) return m_locked;
  // A handle without bytes cannot be locked.
  if (const size_t size = MemoryHandleSize(m_handle)) {
    auto* bytes = static_cast<uint8_t*>(LockMemoryHandle(m_handle));
    if (!bytes) throw std::bad_alloc();
    m_locked = {bytes, size};
  }
  return m_locked;
}

void GlobalBlock::Unlock() {
  if (!m_locked.empty()) UnlockMemoryHandle(m_handle);
  m_locked = {};
}

void GlobalBlock::Free() {
  // HandOver clears m_owned, so it is read first.
  const bool owned = m_owned;
  void* handle = HandOver();
  if (owned) FreeMemoryHandle(handle);
}

void* GlobalBlock::HandOver() {
  Unlock();
  m_owned = false;
  return std::exchange(m_handle, nullptr);
}

}  // namespace zq
