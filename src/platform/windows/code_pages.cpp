#include "platform/code_pages.h"

#include <windows.h>

#include <new>
#include <utility>

#include "platform/windows/wide.h"

namespace zq {
namespace {

int CountOf(size_t size) {
  if (!std::in_range<int>(size)) throw std::bad_alloc();
  return static_cast<int>(size);
}

// `convert` tells the size that it needs when it is given no room. Empty when it fails.
template <class String, class Convert>
String Converted(Convert convert) {
  String result(convert(nullptr, 0), 0);
  if (!result.empty()) result.resize(convert(result.data(), CountOf(result.size())));
  return result;
}

std::string Encode(std::u16string_view text, CodePage codePage, DWORD flags) {
  return Converted<std::string>([&](char* target, int room) {
    return WideCharToMultiByte(codePage, flags, AsWide(text.data()), CountOf(text.size()), target,
                               room, nullptr, nullptr);
  });
}

}  // namespace

CodePage AnsiCodePage() { return GetACP(); }

bool IsInstalledCodePage(CodePage codePage) { return IsValidCodePage(codePage); }

std::string WideToMultiByte(std::u16string_view text, CodePage codePage) {
  // A look-alike would make a name mean another file or font. UTF-8 and its kin take no flags.
  std::string bytes = Encode(text, codePage, WC_NO_BEST_FIT_CHARS);
  return bytes.empty() ? Encode(text, codePage, 0) : bytes;
}

std::optional<std::u16string> MultiByteToWide(std::string_view text, CodePage codePage) {
  if (!IsInstalledCodePage(codePage)) return std::nullopt;
  return Converted<std::u16string>([&](char16_t* target, int room) {
    return MultiByteToWideChar(codePage, 0, text.data(), CountOf(text.size()), AsWide(target),
                               room);
  });
}

char16_t SystemUpperCase(char16_t unit) {
  wchar_t character = unit;
  CharUpperBuffW(&character, 1);
  return character;
}

}  // namespace zq
