#pragma once

#include <cstddef>
#include <cstdint>

namespace zq {

// A writable page, a read-only page and a page without access, in this order.
class GuardedPages {
 public:
  static constexpr size_t kPageSize = size_t{64} << 10;  // a multiple of every system's

  GuardedPages();
  GuardedPages(const GuardedPages&) = delete;
  GuardedPages& operator=(const GuardedPages&) = delete;
  ~GuardedPages();

  uint8_t* Writable() const { return m_start; }
  uint8_t* ReadOnly() const { return m_start + kPageSize; }
  uint8_t* NoAccess() const { return m_start + 2 * kPageSize; }

 private:
  uint8_t* m_start = nullptr;
};

}  // namespace zq
