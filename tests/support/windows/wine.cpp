/*
 * Detects Wine by an export that its ntdll.dll adds to the Windows ones.
 */
#include "support/wine.h"

#include <windows.h>

namespace zq {

bool UnderWine() {
  const HMODULE system = GetModuleHandleW(L"ntdll.dll");
  return system && GetProcAddress(system, "wine_get_version");
}

}  // namespace zq
