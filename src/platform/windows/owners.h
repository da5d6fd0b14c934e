// Owners for the system's handles and COM's pointers.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace zq {

// Whether a call succeeded. A lack of memory is thrown, as it is everywhere else.
inline bool Succeeded(HRESULT result) {
  if (result == E_OUTOFMEMORY || result == STG_E_INSUFFICIENTMEMORY) throw std::bad_alloc();
  return SUCCEEDED(result);
}

template <auto Release>
struct ReleaseWith {
  template <class Handle>
  void operator()(Handle handle) const {
    Release(handle);
  }
};

// Owns a handle that is null when there is none.
template <class Handle, auto Release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, ReleaseWith<Release>>;

using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;

template <class T>
using UniqueTaskMemory = UniqueHandle<T*, CoTaskMemFree>;

// Keeps global memory locked. Its data is null when it cannot be.
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL memory) : m_memory(memory), m_data(GlobalLock(memory)) {}
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  ~LockedGlobal() {
    if (m_data) GlobalUnlock(m_memory);
  }

  template <class T>
  T* Data() const {
    return static_cast<T*>(m_data);
  }
  size_t Size() const { return m_data ? GlobalSize(m_memory) : 0; }

 private:
  HGLOBAL m_memory = nullptr;
  void* m_data = nullptr;
};

// Owns one reference to a COM object.
template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(ComPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* Get() const { return m_object; }
  Interface* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }

  void Reset() {
    if (m_object) std::exchange(m_object, nullptr)->Release();
  }

  // The out-parameter of a call that hands out a reference.
  Interface** Receive() {
    Reset();
    return &m_object;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

  // Null when the object lacks the interface.
  template <class Other>
  ComPtr<Other> As(REFIID id) const {
    ComPtr<Other> other;
    m_object->QueryInterface(id, other.ReceiveVoid());
    return other;
  }

 private:
  Interface* m_object = nullptr;
};

// Makes COM usable on this thread. Scopes nest, and an apartment that the host has chosen stays.
// Declare it before the pointers that need it.
class ComScope {
 public:
  ComScope() : m_entered(SUCCEEDED(CoInitialize(nullptr))) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (m_entered) CoUninitialize();
  }

 private:
  bool m_entered = false;
};

}  // namespace zq
