/*
 * Reads and fills the fixed-length faces of a font, and lays out default tab stops.
 */
#include "hostdoc/records/formats.h"

#include <algorithm>

namespace zq {

std::u16string FontRecord::Face() const {
  return {face.begin(), std::find(face.begin(), face.end(), u'\0')};
}

std::string_view FontRecord::AnsiFace() const {
  return {ansiFace.begin(), std::find(ansiFace.begin(), ansiFace.end(), '\0')};
}

void FontRecord::SetFace(std::u16string_view name, size_t maxLength) {
  face = {};
  // The rest stays NUL from the line above.
  std::copy_n(name.begin(), std::min({name.size(), maxLength, kFaceLength}), face.begin());
}

void FontRecord::FillAnsiFace(CodePage codePage) {
  ansiFace = {};
  WideToMultiByte(Face(), codePage).copy(ansiFace.data(), kFaceLength - 1);
}

HostTabs DefaultTabStops(int32_t interval) {
  HostTabs tabs;
  int64_t position = interval;
  for (HostTab& tab : tabs) {
    // An interval of 10000 gives stops at 10000, 20000 and 30000; 40000 is past the limit, so the
    // other tabs stay unused.
    if (position <= 0 || position >= HostTab::kUnused) break;
    tab.position = static_cast<uint16_t>(position);
    position += interval;
  }
  return tabs;
}

}  // namespace zq
