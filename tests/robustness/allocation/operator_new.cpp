// All forms are replaced, as a sanitizer's own do not call each other.
#include <new>

#include "robustness/allocation/allocations.h"

void* operator new(size_t size) {
  void* block = zq::AllocateWatched(size);
  // A refused request arrives as null, which this form must turn into an exception. The array form
  // below inherits that by calling it.
  if (!block) throw std::bad_alloc();
  return block;
}
void* operator new[](size_t size) { return operator new(size); }
// The nothrow forms hand the null on to their caller instead.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return zq::AllocateWatched(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return zq::AllocateWatched(size);
}

void operator delete(void* block) noexcept { zq::FreeWatched(block); }
void operator delete[](void* block) noexcept { zq::FreeWatched(block); }
void operator delete(void* block, size_t) noexcept { zq::FreeWatched(block); }
void operator delete[](void* block, size_t) noexcept { zq::FreeWatched(block); }
