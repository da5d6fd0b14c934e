#include "xml/value_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

// Short lists are searched from the front and long ones by halves; both must find every text and
// nothing that merely resembles one.
template <class Enum>
void ExpectEveryTextFoundAndNoNearMiss() {
  const auto& texts = ValueList<Enum>::kTexts;
  for (size_t index = 0; index < texts.size(); ++index) {
    const std::u16string_view text = texts[index];
    EXPECT_EQ(FindValue<Enum>(text), static_cast<Enum>(index)) << index;
    // No text of a list has a letter outside ASCII.
    EXPECT_EQ(FindValue<Enum>(u"\u00e9" + std::u16string(text.substr(1))), std::nullopt) << index;
    EXPECT_EQ(FindValue<Enum>(std::u16string(text) + u"\u00e9"), std::nullopt) << index;
    EXPECT_EQ(FindValue<Enum>(std::u16string(text.substr(0, text.size() - 1)) + u"\u00e9"),
              std::nullopt)
        << index;
  }
  EXPECT_EQ(FindValue<Enum>(u""), std::nullopt);
}

TEST(ValueLists, EveryTextIsFoundAndNearMissesAreNot) {
  static_assert(ValueList<MergeValue>::kTexts.size() <= kLinearSearchLimit);
  static_assert(ValueList<WidthType>::kTexts.size() <= kLinearSearchLimit);
  static_assert(ValueList<Justification>::kTexts.size() <= kLinearSearchLimit);
  static_assert(ValueList<BorderStyle>::kTexts.size() > kLinearSearchLimit);
  ExpectEveryTextFoundAndNoNearMiss<MergeValue>();
  ExpectEveryTextFoundAndNoNearMiss<WidthType>();
  ExpectEveryTextFoundAndNoNearMiss<Justification>();
  ExpectEveryTextFoundAndNoNearMiss<BorderStyle>();
}

}  // namespace
}  // namespace zq
