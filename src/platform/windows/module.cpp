#include "platform/module.h"

#include <windows.h>

#include <array>

#include "platform/windows/resources.h"

// The linker's name for the start of this module, which is also its handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zq {

std::optional<std::string> LoadVersionText() {
  std::array<char, 32> text{};
  const int length = LoadStringA(reinterpret_cast<HINSTANCE>(&__ImageBase), ZQ_VERSION_TEXT_ID,
                                 text.data(), static_cast<int>(text.size()));
  if (length <= 0) return std::nullopt;
  return std::string(text.data(), length);
}

}  // namespace zq
