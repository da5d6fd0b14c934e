/*
 * Maps three blocks without access in one piece, so that they adjoin, then opens the first for
 * writing and the second for reading.
 */
#include "support/pages.h"

#include <sys/mman.h>

namespace zq {

GuardedPages::GuardedPages()
    : m_start(static_cast<uint8_t*>(
          mmap(nullptr, 3 * kPageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
  mprotect(Writable(), kPageSize, PROT_READ | PROT_WRITE);
  mprotect(ReadOnly(), kPageSize, PROT_READ);
}

GuardedPages::~GuardedPages() { munmap(m_start, 3 * kPageSize); }

}  // namespace zq
