/*
 * Converts text between UTF-16 and several code pages and checks both directions against fixed
 * bytes, then what happens to characters or code pages that have no conversion.
 */
#include "platform/code_pages.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(CodePages, ConvertBothWays) {
  // In 932 the byte 0x5C is the second half of the first character and then a backslash of its
  // own.
  const struct {
    CodePage codePage;
    std::u16string_view wide;
    std::string_view bytes;
  } cases[] = {{1252, u"a\u20AC\u0081\u00E9", "a\x80\x81\xE9"},
               {1251, u"\u0416z", "\xC6z"},
               {932, u"\u8868\\", "\x95\x5C\\"},
               // The accent stays a character of its own.
               {1258, u"\u00E2\u0301", "\xE2\xEC"},
               {65001, u"\U0001F600", "\xF0\x9F\x98\x80"}};
  for (const auto& [codePage, wide, bytes] : cases) {
    EXPECT_TRUE(IsInstalledCodePage(codePage));
    EXPECT_EQ(WideToMultiByte(wide, codePage), bytes) << codePage;
    EXPECT_EQ(MultiByteToWide(bytes, codePage), wide) << codePage;
  }
}

TEST(CodePages, WhatCannotBeConverted) {
  EXPECT_EQ(WideToMultiByte(u"a\u0416b", 1252), "a?b");
  // A lone surrogate also becomes one question mark.
  EXPECT_EQ(WideToMultiByte(u"a\u8868b\xD800", 1251), "a?b?");
  EXPECT_FALSE(IsInstalledCodePage(12345));
  EXPECT_FALSE(MultiByteToWide("a", 12345));
}

}  // namespace
}  // namespace zq
