/*
 * Checks that each known name is found again from its own text, and that texts merely close to a
 * name give the unknown or foreign value.
 */
#include "xml/names.h"

#include <gtest/gtest.h>

#include "frame/numbers.h"
#include "frame/strings.h"

namespace zq {
namespace {

using namespace std::string_view_literals;

TEST(Names, EveryNameIsFoundInBothEncodings) {
  const auto check = [](auto last, auto textOf, auto find) {
    // The values are taken to run without gaps from 0 to last, so last has to be the final one of
    // its enum, or the names after it go untested.
    for (int16_t index = 0; index <= ToIndex(last); ++index) {
      const decltype(last) id{index};
      const std::string_view text = textOf(id);
      EXPECT_EQ(find(text), id) << text;
      EXPECT_EQ(find(std::u16string_view(WidenBytes(text))), id) << text;
    }
  };
  const auto nameOf = [](auto id) { return NameOf(id); };
  check(Element::xfrm, nameOf, [](auto text) { return FindElementName(text); });
  check(Attribute::zOrder, nameOf, [](auto text) { return FindAttributeName(text); });
  check(Namespace::Vml, UriOf, [](auto text) { return FindNamespace(text); });
}

TEST(Names, NearMissesAreNotFound) {
  for (const auto name : {""sv, "tblB"sv, "tblx"sv, "DEFAULT"sv, "default_"sv}) {
    EXPECT_EQ(FindElementName(name), Element::Unknown) << name;
  }
  EXPECT_EQ(FindElementName(u"\u0170"sv), Element::Unknown);  // its low byte is 'p'
  EXPECT_EQ(FindNamespace("urn:schemas-microsoft-com:vml/"sv), Namespace::Foreign);
}

}  // namespace
}  // namespace zq
