#pragma once

#include <string_view>

namespace zq {

// An object and one of its member functions. It owns nothing and never allocates.
template <class... Args>
class Callback {
 public:
  using Function = void (*)(void*, Args...);

  constexpr Callback() = default;
  constexpr Callback(void* object, Function function) : m_object(object), m_function(function) {}

  explicit operator bool() const { return m_function != nullptr; }

  // Only the function tells whether there is one, so the object is left as it is.
  void Clear() { m_function = nullptr; }
  void operator()(Args... args) const { m_function(m_object, args...); }

 private:
  void* m_object = nullptr;
  Function m_function = nullptr;
};

using ElementHandler = Callback<>;
using CharactersHandler = Callback<std::u16string_view>;
// Given text as it was read, valid UTF-8.
using Utf8CharactersHandler = Callback<std::string_view>;

// Handler<&RunReader::OnRunChild>(this)
template <auto kMethod, class Object>
ElementHandler Handler(Object* object) {
  return {object, [](void* self) { (static_cast<Object*>(self)->*kMethod)(); }};
}

template <auto kMethod, class Object>
CharactersHandler TextHandler(Object* object) {
  return {object, [](void* self, std::u16string_view text) {
            (static_cast<Object*>(self)->*kMethod)(text);
          }};
}

template <auto kMethod, class Object>
Utf8CharactersHandler Utf8TextHandler(Object* object) {
  return {object,
          [](void* self, std::string_view text) { (static_cast<Object*>(self)->*kMethod)(text); }};
}

}  // namespace zq
