/*
 * Commits three pages with no access as one block, then opens one for writing and one for reading
 * only.
 */
#include "support/pages.h"

#include <windows.h>

namespace zq {

GuardedPages::GuardedPages()
    : m_start(static_cast<uint8_t*>(
          VirtualAlloc(nullptr, 3 * kPageSize, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS))) {
  DWORD previous = 0;
  VirtualProtect(Writable(), kPageSize, PAGE_READWRITE, &previous);
  VirtualProtect(ReadOnly(), kPageSize, PAGE_READONLY, &previous);
}

GuardedPages::~GuardedPages() { VirtualFree(m_start, 0, MEM_RELEASE); }

}  // namespace zq
