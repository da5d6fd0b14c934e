/*
 * Ties the filter heap to the DLL's lifetime; loading fails when EnsureFilterHeap returns false.
 */
#include <windows.h>

#include "platform/windows/heap.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) return zq::EnsureFilterHeap();
  if (reason == DLL_PROCESS_DETACH) zq::DestroyFilterHeap();
  return TRUE;
}
