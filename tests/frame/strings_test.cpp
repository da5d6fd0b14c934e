/*
 * Tests number parsing and formatting, strict UTF-8 conversion, character mapping and the string
 * pool. The pool numbers distinct strings from 1 in order of first use and keeps 0 for the empty
 * one. Those numbers must hold through growth, moves and reservation, since text is looked up by
 * them.
 */
#include "frame/strings.h"

#include <gtest/gtest.h>

#include "frame/string_pool.h"

namespace zq {
namespace {

TEST(Strings, ParsesIntegers) {
  const struct {
    std::u16string_view text;
    int32_t saturated;
    int32_t wrapped;
  } cases[] = {{u"", 0, 0},
               {u"7", 7, 7},
               {u"12x3", 12, 12},
               {u"999999999", 999999999, 999999999},
               {u"+", 0, 0},
               {u"- 1", 0, 0},
               {u" \t-12x3", -12, -12},
               {u"2147483647", INT32_MAX, INT32_MAX},
               {u"3000000000", INT32_MAX, -1294967296},
               {u"4294967294", INT32_MAX, -2},
               {u"4294967296", INT32_MAX, -1},
               {u"-2147483648", INT32_MIN, INT32_MIN},
               {u"-2147483649", INT32_MIN, INT32_MAX},
               {u"-99999999999", INT32_MIN, -1}};
  // Parsing stops at the first unit that does not fit. Wrapping keeps the low 32 bits, so
  // 3000000000 gives 3000000000 - 4294967296 = -1294967296, but digits too large for 32 bits give
  // -1 whatever the sign.
  for (const auto& [text, saturated, wrapped] : cases) {
    EXPECT_EQ(ParseInt32(text), saturated) << ToUtf8(text);
    EXPECT_EQ(ParseInt32(text, Overflow::Wrap), wrapped) << ToUtf8(text);
  }
  EXPECT_EQ(ParseInt64(u"999999999999999999"), 999999999999999999);
  EXPECT_EQ(ParseInt64(u"9223372036854775808"), INT64_MAX);
  EXPECT_EQ(ParseInt64(u"9999999999999999999"), INT64_MAX);
  EXPECT_EQ(ParseInt64(u"18446744073709551616", Overflow::Wrap), -1);
  // Exactly the number of digits asked for is read and the rest ignored; too few digits, or a
  // wrong one among them, give no value.
  EXPECT_EQ(ParseHexDigits(u"fF09zz", 4), 0xFF09U);
  EXPECT_FALSE(ParseHexDigits(u"fg", 2));
  EXPECT_FALSE(ParseHexDigits(u"f", 2));
}

TEST(Strings, FormatsIntegers) {
  // The width counts digits and not the sign.
  EXPECT_EQ(IntToWide(-255, 16, 4), u"-00ff");
  // The magnitude, 2 to the power of 63, does not fit in int64_t, so negating the value first
  // would overflow.
  EXPECT_EQ(IntToWide(INT64_MIN, 2), u"-1" + std::u16string(63, u'0'));
}

TEST(Strings, Utf8IsStrict) {
  // These are the first and last characters of each encoded length, from one byte to four.
  constexpr std::u16string_view kWide = u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
  constexpr std::string_view kBytes =
      "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
  EXPECT_EQ(ToUtf8(kWide), kBytes);
  EXPECT_EQ(FromUtf8(kBytes), kWide);
  // Each lone surrogate becomes U+FFFD, whichever half it is.
  EXPECT_EQ(ToUtf8(u"\xD800z\xDC00"), "\xEF\xBF\xBDz\xEF\xBF\xBD");
  // In order: a stray continuation byte, a sequence cut short, a wrong second byte, an overlong
  // NUL, an encoded surrogate, a value above U+10FFFF and a lead byte for five.
  for (const char* bad : {"\x80", "\xC3", "\xC3z", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xF8\x80\x80\x80"}) {
    EXPECT_FALSE(FromUtf8(bad)) << bad;
  }
}

TEST(Strings, MapsCharacters) {
  EXPECT_EQ(ToUpperWide(u'z'), u'Z');
  EXPECT_EQ(ToUpperWide(u'\u00E9'), u'\u00C9');
  EXPECT_EQ(ToUpperWide(u'\u0436'), u'\u0416');
  EXPECT_EQ(ToUpperWide(u'\u00DF'), u'\u00DF');

  EXPECT_EQ(UnicodeToSymbolChar(u'\u2022'), 0xB7);
  EXPECT_EQ(UnicodeToSymbolChar(u'\u039D'), 0x4E);
  EXPECT_EQ(UnicodeToSymbolChar(u'A'), 0);
  EXPECT_EQ(UnicodeToSymbolChar(u'\uF0B7'), 0);

  // The number 4294967361 is 2 to the power of 32 plus 65 and must not wrap round to the letter A.
  // Hexadecimal references are not recognised, and names are case-sensitive.
  const std::pair<std::u16string_view, char16_t> entities[] = {
      {u"#65", u'A'}, {u"#10", u'X'}, {u"#4294967361", u'X'}, {u"#x41", 0},
      {u"#", 0},      {u"", 0},       {u"nbsp", 0xA0},        {u"Amp", 0}};
  for (const auto& [name, unit] : entities) EXPECT_EQ(XmlEntityToChar(name), unit) << ToUtf8(name);
}

TEST(StringPool, NumbersStringsByFirstUse) {
  StringPool pool;
  EXPECT_EQ(pool.Intern(u"b"), 1U);
  EXPECT_EQ(pool.Intern(u"a"), 2U);
  EXPECT_EQ(pool.Intern(u"b"), 1U);
  EXPECT_EQ(pool.Intern(u""), 0U);
  // Each of the two one-unit strings counts for four bytes; the repeated and the empty one add
  // nothing.
  EXPECT_EQ(pool.ByteTotal(), 8U);
  EXPECT_EQ(pool.Text(2), u"a");
  // One-character texts are found apart from the others.
  EXPECT_EQ(pool.Intern(u"ab"), 3U);
  EXPECT_EQ(pool.Intern(u"\u00e9"), 4U);
  EXPECT_EQ(pool.Intern(u"a"), 2U);
  EXPECT_EQ(pool.Intern(u"ab"), 3U);
}

// Enough text to fill several blocks of storage, and one string longer than a block.
TEST(StringPool, KeepsEveryStringAsItGrowsAndMoves) {
  std::vector<std::u16string> texts;
  for (int i = 1; i <= 3000; ++i) texts.push_back(u"_Toc" + IntToWide(i));
  texts.push_back(std::u16string(10000, u'x'));
  // This begins with the whole of an earlier string and must still get its own number.
  texts.push_back(u"_Toc1x");

  StringPool pool;
  for (const std::u16string& text : texts) pool.Intern(text);
  StringPool moved = std::move(pool);
  ASSERT_EQ(moved.Count(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto id = static_cast<uint32_t>(i + 1);
    EXPECT_EQ(moved.Text(id), texts[i]);
    // Interning again after the move must find the stored string, which the unchanged count below
    // confirms.
    EXPECT_EQ(moved.Intern(texts[i]), id);
  }
  EXPECT_EQ(moved.Count(), texts.size());
}

TEST(StringPool, KeepsItsNumbersWhenRoomIsReserved) {
  StringPool pool;
  EXPECT_EQ(pool.Intern(u"one"), 1U);
  EXPECT_EQ(pool.Intern(u"two"), 2U);
  // Reserving with strings already present must keep them findable under their old numbers.
  pool.Reserve(1000);
  for (uint32_t id = 3; id <= 1000; ++id) EXPECT_EQ(pool.Intern(u"n" + IntToWide(id)), id);
  EXPECT_EQ(pool.Intern(u"one"), 1U);
  EXPECT_EQ(pool.Intern(u"two"), 2U);
  EXPECT_EQ(pool.Intern(u"n500"), 500U);
  EXPECT_EQ(pool.Count(), 1000U);
}

TEST(StringPool, TakesTheStringsOfAnotherAsIfItInternedThem) {
  StringPool names;
  for (int n = 1; n <= 100; ++n) names.Intern(u"name" + IntToWide(n));
  names.Intern(u"x");
  StringPool chunk;
  EXPECT_EQ(chunk.Intern(u"name50"), 1U);
  // The second argument is a number in the other pool. Its string is already here from being
  // interned as text, so it keeps number 1.
  EXPECT_EQ(chunk.InternFrom(names, 50), 1U);
  EXPECT_EQ(chunk.InternFrom(names, 7), 2U);
  EXPECT_EQ(chunk.InternFrom(names, 101), 3U);
  EXPECT_EQ(chunk.InternFrom(names, 0), 0U);
  EXPECT_EQ(chunk.Intern(u"name7"), 2U);
  EXPECT_EQ(chunk.Intern(u"x"), 3U);
  EXPECT_EQ(chunk.Count(), 3U);
}

}  // namespace
}  // namespace zq
