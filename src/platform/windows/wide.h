// The system's wide characters are UTF-16 units under another name.
#pragma once

#include <cstddef>
#include <string_view>

namespace zq {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* AsWide(const char16_t* text) {
  return reinterpret_cast<const wchar_t*>(text);
}
inline wchar_t* AsWide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

inline std::u16string_view AsUtf16(const wchar_t* text, int length) {
  return {reinterpret_cast<const char16_t*>(text), static_cast<size_t>(length)};
}

}  // namespace zq
