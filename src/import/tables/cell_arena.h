#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace zq {

// Room for the cells of the rows of one outermost table and of those nested in it, which all live
// until it ends. Rows take their cells from a few large blocks instead of allocating and freeing
// them one by one; room that a row gives back is only freed with the rest.
class CellArena {
 public:
  static constexpr size_t kAlignment = alignof(std::max_align_t);

  CellArena() = default;
  CellArena(const CellArena&) = delete;
  CellArena& operator=(const CellArena&) = delete;

  // Aligned to kAlignment.
  void* Allocate(size_t bytes);
  // Nothing that it gave may be used afterwards.
  void Release();

 private:
  std::vector<std::unique_ptr<std::byte[]>> m_blocks;
  size_t m_used = 0;  // bytes of the last block
  size_t m_size = 0;
};

// Takes from an arena when it has one, else from the free store.
template <class T>
class CellAllocator {
 public:
  static_assert(alignof(T) <= CellArena::kAlignment);

  using value_type = T;
  // A list that is moved takes its room along with it.
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  CellAllocator() = default;
  explicit CellAllocator(CellArena* arena) : m_arena(arena) {}
  template <class U>
  CellAllocator(const CellAllocator<U>& other) : m_arena(other.Arena()) {}

  T* allocate(size_t count) {
    if (!m_arena) return std::allocator<T>().allocate(count);
    return static_cast<T*>(m_arena->Allocate(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) {
    if (!m_arena) std::allocator<T>().deallocate(block, count);
  }

  CellArena* Arena() const { return m_arena; }
  bool operator==(const CellAllocator&) const = default;

 private:
  CellArena* m_arena = nullptr;
};

}  // namespace zq
