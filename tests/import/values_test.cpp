/*
 * Checks the small parsers that turn attribute text into lengths, booleans, colors, languages and
 * border widths. Most tests run a table of cases through one function, or one of several with the
 * same signature, and name the input when a case fails.
 */
#include "import/properties/values.h"

#include <gtest/gtest.h>

#include "import/properties/borders.h"
#include "import/properties/colors.h"
#include "import/properties/languages.h"
#include "platform/screen.h"

namespace zq {
namespace {

// A bare number depends on the default unit: Required gives 0, Emu divides by 635, so 952 gives 1
// and 953 gives 2. Ignored drops the unit and rounds the number. Unit names are case-sensitive.
// Points lose their fraction, so -12.34pt, or -246.8 twips, gives -246, while 1mm, or 56.69, gives
// 57. Huge exponents are clamped, and a zero stays zero under them.
TEST(Values, ConvertsLengthsToTwips) {
  using enum DefaultUnit;
  const struct {
    std::u16string_view text;
    DefaultUnit unit;
    int32_t twips;
  } cases[] = {
      {u"1.5pt", Required, 30},
      {u"-0.5in", Required, -720},
      {u"+.5pc", Required, 120},
      {u"2e1pt", Required, 400},
      {u"25E-1pt", Required, 50},
      {u"10px", Required, 150},
      {u"50%", Required, 4000},
      {u"2em", Required, 160},
      {u"1cm", Required, 567},
      {u"1mm", Required, 57},
      {u"451.3pt", Required, 9026},
      {u"4.35pt", Required, 87},
      {u"-12.34pt", Required, -246},
      {u"12", Required, 0},
      {u"12PT", Emu, 0},
      {u"pt", Required, 0},
      {u"952", Emu, 1},
      {u"953", Emu, 2},
      {u"1pt", Emu, 20},
      {u"12.6pt", Ignored, 13},
      {u"0e999in", Required, 0},
      {u"-1e999in", Required, -INT32_MAX},
  };
  for (const auto& [text, unit, twips] : cases) {
    EXPECT_EQ(ParseLengthWithUnit(text, 96, 8000, unit), twips) << ToUtf8(text);
  }
  // With a resolution of 0 there is nothing to divide by, and the result is 0.
  EXPECT_EQ(ParseLengthWithUnit(u"10px", 0, 0, Required), 0);
}

TEST(Values, SchemaBooleansAreNotOnOrOff) {
  EXPECT_EQ(ParseXsdBoolean(u"true"), true);
  EXPECT_EQ(ParseXsdBoolean(u"0"), false);
  EXPECT_EQ(ParseXsdBoolean(u"on"), std::nullopt);
}

// An empty optional means unreadable text, while kUnsetColor is a valid "auto" or "none", so the
// two must stay apart. Three hex digits are doubled, 0F8 to 00FF88, and what follows the digits is
// ignored.
TEST(Values, ReadsEverySpellingOfAColor) {
  const struct {
    std::optional<Color> (*parse)(std::u16string_view);
    std::u16string_view text;
    std::optional<Color> color;
  } cases[] = {
      {ParseHexColor, u"4F81bd00", Rgb(0x4F, 0x81, 0xBD)},
      {ParseHexColor, u"#0F8", Rgb(0x00, 0xFF, 0x88)},
      {ParseHexColor, u"123zz", Rgb(0x11, 0x22, 0x33)},
      {ParseHexColor, u"auto", kUnsetColor},
      {ParseHexColor, u"AUTO", {}},
      {ParseHexColor, u"#12", {}},
      {ParseVmlColor, u" #ff0000 [3204]", Rgb(255, 0, 0)},
      {ParseVmlColor, u"navy [1]", Rgb(0, 0, 128)},
      {ParseVmlColor, u"btnFace", GetSystemColor(SystemColor::ButtonFace)},
      {ParseVmlColor, u"ff0000", {}},
      {ParseVmlColor, u"orange", {}},
      {ParsePresetColor, u"dkOrange", Rgb(255, 140, 0)},
      {ParseHighlightColor, u"darkYellow", Rgb(128, 128, 0)},
      {ParseHighlightColor, u"none", kUnsetColor},
  };
  for (const auto& [parse, text, color] : cases) EXPECT_EQ(parse(text), color) << ToUtf8(text);
}

TEST(Values, HslLosesNoMoreThanTruncationDoes) {
  // The step is 0x1003, so it moves the low byte by 3 and the next by 16, which mixes the channels
  // without visiting all colors.
  for (Color color = 0; color <= kWhite; color += 4099) {
    const Color back = HslToColorRef(RgbToHsl(color));
    for (const auto channel : {Red, Green, Blue}) ASSERT_NEAR(channel(back), channel(color), 1);
  }
}

// "0409" is read as hexadecimal, giving 1033, but "127" as decimal. Zero and unknown tags fall
// back to 1024.
TEST(Values, ReadsLanguagesAsNumbersOrTags) {
  const std::pair<std::u16string_view, Lcid> cases[] = {
      {u"0409", 1033},  {u"127", 127},    {u"0", 1024},     {u"EN-us", 1033},
      {u"af-ZA", 1078}, {u"zu-ZA", 1077}, {u"xx-XX", 1024}, {u"", 1024}};
  for (const auto& [text, lcid] : cases) EXPECT_EQ(ParseLanguageValue(text), lcid) << ToUtf8(text);
}

// Widths are eighths of a point: 3 gives 7.5 twips, rounded to 8. Double counts the line twice and
// Triple three times, and a zero width stands for 15 twips a line. Art such as Apples counts whole
// points, 8 * 20 = 160, unless art is not allowed.
TEST(Values, BorderWidthDependsOnTheStyle) {
  using enum BorderStyle;
  const struct {
    std::optional<BorderStyle> style;
    uint16_t width;
    int32_t twips;
  } cases[] = {{kInheritedBorder, 8, 0}, {Nil, 8, 0},     {Single, 0, 15},        {Single, 3, 8},
               {Double, 4, 20},          {Double, 0, 30}, {Thick, 4, 20},         {Thick, 0, 15},
               {Triple, 4, 30},          {Triple, 0, 45}, {ThreeDEngrave, 8, 20}, {Apples, 8, 160}};
  for (const auto& [style, width, twips] : cases) {
    BorderEntry entry;
    entry.style = style;
    entry.width = width;
    EXPECT_EQ(BorderWidthToTwips(entry, BorderArt::Allowed), twips);
    EXPECT_EQ(BorderWidthToTwips(entry), style == Apples ? 20 : twips);
  }
}

}  // namespace
}  // namespace zq
