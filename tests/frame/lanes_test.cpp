#include "frame/lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zq {
namespace {

// Every length from empty to past four vectors, with the unit looked for at every place, and the
// text lying between units that would be found, so that nothing before or after it counts. The
// lanes past the end of a short text hold NUL, so NUL is looked for once in a text without it and
// once as the text around the unit looked for.
TEST(Lanes, FindsTheFirstUnitAtEveryPlaceOfEveryLength) {
  constexpr size_t kLongest = 4 * kUnitsPerLanes<char16_t> + 3;
  constexpr size_t kMargin = kUnitsPerLanes<char16_t>;
  const struct {
    char16_t other;
    char16_t sought;
  } cases[] = {{u'a', u'\0'}, {u'\0', u'a'}};
  for (const auto [other, sought] : cases) {
    const auto find = [unit = sought](std::u16string_view text) {
      return FindFirstUnit(text, [unit](UnitLanes units) { return units == uint16_t{unit}; });
    };
    for (size_t size = 0; size <= kLongest; ++size) {
      std::u16string buffer(kMargin + size + kMargin, sought);
      const std::u16string_view text = std::u16string_view(buffer).substr(kMargin, size);
      std::fill_n(buffer.begin() + kMargin, size, other);
      ASSERT_EQ(find(text), size) << "none in " << size;
      for (size_t first = 0; first < size; ++first) {
        buffer[kMargin + first] = sought;
        ASSERT_EQ(find(text), first) << first << " of " << size;
        for (size_t later = first + 1; later < size; ++later) {
          buffer[kMargin + later] = sought;
          ASSERT_EQ(find(text), first) << first << " and " << later << " of " << size;
          buffer[kMargin + later] = other;
        }
        buffer[kMargin + first] = other;
      }
    }
  }
}

}  // namespace
}  // namespace zq
