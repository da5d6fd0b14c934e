#include "platform/com.h"

#include <utility>

#include "platform/windows/call_state.h"

namespace zq {
namespace {

// It has no destructor, as the thread may outlive the library.
struct CallState {
  int calls = 0;  // the host's window may call the library again
  bool uninitDue = false;
  IClassFactory* readerFactory = nullptr;
};

thread_local CallState state;

}  // namespace

// Even in an apartment that the host has chosen, there is the factory to release afterwards.
bool ComInit() {
  if (state.calls++ == 0) state.uninitDue = SUCCEEDED(CoInitialize(nullptr));
  return true;
}

void ComUninit() {
  if (--state.calls > 0) return;
  if (IClassFactory* factory = std::exchange(state.readerFactory, nullptr)) factory->Release();
  if (state.uninitDue) CoUninitialize();
}

IClassFactory* KeptReaderFactory() { return state.readerFactory; }

void KeepReaderFactory(IClassFactory& factory) {
  if (state.calls == 0 || state.readerFactory) return;
  factory.AddRef();
  state.readerFactory = &factory;
}

}  // namespace zq
