#include "platform/pointers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace zq {
namespace {

struct Region {
  uintptr_t begin = 0;
  uintptr_t end = 0;
  bool readable = false;
  bool writable = false;
  bool anonymous = false;
};

// The regions of the process in ascending order. The kernel makes the list up as it is read.
// Nothing is allocated: a lack of memory must not make a sound pointer look bad.
class MemoryMap {
 public:
  MemoryMap() = default;
  MemoryMap(const MemoryMap&) = delete;
  MemoryMap& operator=(const MemoryMap&) = delete;
  ~MemoryMap() {
    if (m_file >= 0) close(m_file);
  }

  // The next region that ends beyond `address`, provided that it holds the address.
  std::optional<Region> AdvanceTo(uintptr_t address) {
    std::optional<Region> region = Next();
    while (region && region->end <= address) region = Next();
    return region && region->begin <= address ? region : std::nullopt;
  }

 private:
  std::optional<Region> Next() {
    Region region;
    std::array<char, 4> access{};
    uintmax_t inode = 0;
    if (std::sscanf(NextLine().data(), "%" SCNxPTR "-%" SCNxPTR " %4c %*s %*s %ju", &region.begin,
                    &region.end, access.data(), &inode) != 4) {
      return std::nullopt;
    }
    region.readable = access[0] == 'r';
    region.writable = access[1] == 'w';
    region.anonymous = inode == 0;
    return region;
  }

  // Long enough for all that comes before the path, and ended by a NUL.
  using LineStart = std::array<char, 128>;

  LineStart NextLine() {
    LineStart line{};
    size_t length = 0;
    for (char byte = NextByte(); byte != '\n'; byte = NextByte()) {
      if (length + 1 < line.size()) line[length++] = byte;
    }
    return line;
  }

  // Empty lines follow the end.
  char NextByte() {
    if (m_next >= m_filled) {
      m_filled = read(m_file, m_buffer.data(), m_buffer.size());
      m_next = 0;
    }
    return m_next < m_filled ? m_buffer[m_next++] : '\n';
  }

  int m_file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  std::array<char, 1024> m_buffer{};
  ssize_t m_filled = 0;
  ssize_t m_next = 0;
};

enum class Access { Read, Write };

// Maps the pages in as an access would, without making one. That is a single cheap system call,
// but older kernels lack it and some mappings refuse it: only its success proves anything.
bool CanPopulate(uintptr_t begin, uintptr_t end, Access access) {
  const uintptr_t page = begin - begin % static_cast<uintptr_t>(getpagesize());
  const int advice = access == Access::Write ? MADV_POPULATE_WRITE : MADV_POPULATE_READ;
  return madvise(reinterpret_cast<void*>(page), end - page, advice) == 0;
}

bool IsMappedFor(uintptr_t begin, uintptr_t end, Access access) {
  MemoryMap map;
  while (begin < end) {
    const std::optional<Region> region = map.AdvanceTo(begin);
    if (!region || !region->readable || (access == Access::Write && !region->writable)) {
      return false;
    }
    begin = region->end;
  }
  return true;
}

bool IsBadRange(const void* start, size_t size, Access access) {
  if (size == 0) return false;
  const auto begin = reinterpret_cast<uintptr_t>(start);
  const uintptr_t end = begin + size;
  if (start == nullptr || end < begin) return true;
  return !CanPopulate(begin, end, access) && !IsMappedFor(begin, end, access);
}

}  // namespace

bool IsBadReadRange(const void* start, size_t size) {
  return IsBadRange(start, size, Access::Read);
}

bool IsBadWriteRange(const void* start, size_t size) {
  return IsBadRange(start, size, Access::Write);
}

size_t ReadableBytesFrom(const void* start) {
  const auto begin = reinterpret_cast<uintptr_t>(start);
  MemoryMap map;
  const std::optional<Region> first = map.AdvanceTo(begin);
  if (!first || !first->readable) return 0;

  // The kernel may list one stretch of data or heap as several regions.
  uintptr_t end = first->end;
  while (first->writable) {
    const std::optional<Region> next = map.AdvanceTo(end);
    if (!next || !next->readable || !next->writable || !next->anonymous) break;
    end = next->end;
  }
  return end - begin;
}

}  // namespace zq
