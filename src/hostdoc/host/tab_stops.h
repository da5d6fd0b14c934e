// How the host fills up the tab stops of a paragraph after its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hostdoc/records/formats.h"

namespace zq {

struct TabCompletion {
  int32_t interval = 0;      // between default stops, in twips; none for 0
  bool atLeftIndent = true;  // a stop at the left indent, where a hanging indent ends
  bool inList = false;       // its number then stands before the first line
  bool inTable = false;      // a first decimal stop there aligns numbers without a tab

  bool operator==(const TabCompletion&) const = default;
};

// The first `count` of `format.tabs` are the paragraph's own stops, in order, and the others are
// unused; they follow the own ones here. Gives how many stops stand before the default ones.
size_t CompleteTabStops(HostParaFormat& format, size_t count, const TabCompletion& completion);

}  // namespace zq
