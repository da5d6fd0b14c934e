#include "platform/compound_format.h"

#include <algorithm>

#include "platform/code_pages.h"

namespace zq::compound {

std::u16string_view DirectoryRecord::Name() const {
  const size_t unitsWithNul = std::clamp<size_t>(nameBytes / sizeof(char16_t), 1, name.size());
  return {name.data(), unitsWithNul - 1};
}

void DirectoryRecord::SetName(std::u16string_view text) {
  std::array<char16_t, std::tuple_size_v<decltype(name)>> padded{};
  const size_t units = text.copy(padded.data(), padded.size() - 1);
  name = padded;
  nameBytes = static_cast<uint16_t>((units + 1) * sizeof(char16_t));
}

int CompareNames(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (const int order = SystemUpperCase(a[i]) - SystemUpperCase(b[i])) return order;
  }
  return 0;
}

}  // namespace zq::compound
