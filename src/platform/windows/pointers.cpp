/*
 * Tells from the protection of memory regions whether a range can be read or written, without
 * touching its bytes. The answer holds only until the protection changes.
 */
#include "platform/pointers.h"

#include <windows.h>

#include <cstdint>

namespace zq {
namespace {

constexpr DWORD kUnreadable = PAGE_NOACCESS | PAGE_EXECUTE | PAGE_GUARD;
constexpr DWORD kUnwritable = kUnreadable | PAGE_READONLY | PAGE_EXECUTE_READ;

// The bytes from `address` to the end of its region; 0 unless that is committed, and with none of
// the `refused` protections.
size_t UsableBytesFrom(uintptr_t address, DWORD refused) {
  MEMORY_BASIC_INFORMATION region{};
  if (!VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) ||
      region.State != MEM_COMMIT || (region.Protect & refused) != 0) {
    return 0;
  }
  // Counts from the address, not from the region's base: 0x11800 in a region of 0x3000 bytes at
  // 0x10000 gives 0x1800.
  return reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize - address;
}

bool IsBadRange(const void* start, size_t size, DWORD refused) {
  // A range may span several regions, so each is asked in turn. An empty range is never bad, even
  // at null.
  for (size_t checked = 0; checked < size;) {
    const size_t usable = UsableBytesFrom(reinterpret_cast<uintptr_t>(start) + checked, refused);
    if (usable == 0) return true;
    checked += usable;
  }
  return false;
}

}  // namespace

bool IsBadReadRange(const void* start, size_t size) { return IsBadRange(start, size, kUnreadable); }

bool IsBadWriteRange(const void* start, size_t size) {
  return IsBadRange(start, size, kUnwritable);
}

size_t ReadableBytesFrom(const void* start) {
  return UsableBytesFrom(reinterpret_cast<uintptr_t>(start), kUnreadable);
}

}  // namespace zq
