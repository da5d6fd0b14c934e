/*
 * Builds small documents from markup strings, imports them and compares the host paragraph formats
 * that come out with expected numbers. FormatOf takes property, settings and section markup
 * through DocxBuilder and Import and hands back the format of the first paragraph; tests that need
 * several paragraphs, a table or a header build the body themselves and look into the resulting
 * view. For tab stops, Tab writes the markup and Stops turns the slots of a format into short text
 * that can be compared as a string.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/strings.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

// The section markup comes after the paragraph in the body, so its page size and columns govern
// that paragraph. With the defaults the result is the format of a paragraph under standard
// settings, which other tests use as their reference.
HostParaFormat FormatOf(const std::string& properties, const std::string& settings = "",
                        const std::string& section = "") {
  DocxBuilder docx(ParagraphXml("a", properties) + SectionXml(section));
  return Import(docx.Settings(settings)).Paragraphs().at(0).format;
}

TEST(ParaFormat, AlignmentAndBreakRulesBecomeFlags) {
  // Alignment sits in the top two bits: 0x4000 is right, 0x8000 is center and both together are
  // justified. 0x20 is widow control, which is on unless switched off, so keepLines without it
  // leaves 0x1. An alignment with no counterpart here, such as distribute, falls back to left, and
  // the xAlign of a frame must not leak into the alignment of the text.
  const std::pair<std::string, uint16_t> cases[] = {
      {"", 0x20},
      {"<w:jc w:val='both'/>", 0xC020},
      {"<w:jc w:val='center'/>", 0x8020},
      {"<w:jc w:val='right'/>", 0x4020},
      {"<w:jc w:val='distribute'/>", 0x20},
      {"<w:keepLines/><w:widowControl w:val='off'/>", 0x1},
      {"<w:keepNext w:val='1'/><w:contextualSpacing/>", 0x28},
      {"<w:pageBreakBefore/><w:keepNext w:val='false'/>", 0x30},
      {"<w:framePr w:xAlign='right'/>", 0x20},
  };
  for (const auto& [properties, flags] : cases) {
    EXPECT_EQ(FormatOf(properties).flags.ToBits(), flags) << properties;
  }
}

TEST(ParaFormat, NothingPassesOnToTheNextParagraph) {
  const BlockView view =
      ImportBody(ParagraphXml("a",
                              "<w:tabs><w:tab w:val='center' w:pos='9'/></w:tabs>"
                              "<w:jc w:val='right'/><w:rPr><w:b/></w:rPr>") +
                 "<w:p><w:r><w:t>b</w:t></w:r></w:p>");
  // The second paragraph must equal one imported alone, so tabs or alignment left over from the
  // first would show. The weight check does the same for the bold of the first paragraph's mark.
  EXPECT_EQ(view.Paragraphs().at(1).format, FormatOf(""));
  EXPECT_EQ(view.RunWith(u"b\n").font.weight, 400);
}

// Each property set that comes back must bring back its own format, whichever field tells it apart.
TEST(ParaFormat, ParagraphsThatTakeTurnsKeepTheirOwn) {
  // No set follows itself, and the four sets differ in one field each: right indent, space after
  // or alignment against none. If formats are looked up among earlier ones, a comparison that
  // skips one of these fields would hand back the wrong format.
  const std::string turns[] = {
      "",
      "<w:ind w:right='100'/>",
      "",
      "<w:spacing w:after='120'/>",
      "<w:ind w:right='100'/>",
      "<w:jc w:val='center'/>",
      "",
      "<w:spacing w:after='120'/>",
      "<w:jc w:val='center'/>",
  };
  std::string body;
  for (const std::string& properties : turns) body += ParagraphXml("a", properties);
  const BlockView view = ImportBody(body);
  for (size_t at = 0; at < std::size(turns); ++at) {
    // The reference is imported in a document of its own, where no earlier format can influence
    // it.
    EXPECT_EQ(view.Paragraphs().at(at).format, FormatOf(turns[at])) << at;
  }
}

TEST(ParaFormat, IndentsStayInsideTheMarginsAndTheirFields) {
  // A hanging indent reaches back no further than the margin: left 360 with hanging 720 gives
  // -360. Values too large for the field stop at 32767 instead of wrapping, where 65540 would
  // become 4. Hanging -2147483648 has no positive counterpart in 32 bits, so negating it needs
  // care; the result is 32767.
  const std::pair<std::string, std::array<int, 3>> cases[] = {
      {"w:left='720' w:right='100' w:firstLine='50'", {720, 100, 50}},
      {"w:left='720' w:hanging='360'", {720, 0, -360}},
      {"w:left='360' w:hanging='720'", {360, 0, -360}},
      {"w:left='-5' w:right='-5' w:hanging='720'", {0, 0, 0}},
      {"w:left='65540' w:right='99999999999' w:firstLine='40000'", {32767, 32767, 32767}},
      {"w:left='40000' w:hanging='2147483647'", {32767, 0, -32767}},
      {"w:hanging='-2147483648'", {0, 0, 32767}},
  };
  for (const auto& [attributes, indents] : cases) {
    const HostParaFormat format = FormatOf("<w:ind " + attributes + "/>");
    EXPECT_EQ((std::array<int, 3>{format.leftIndent, format.rightIndent, format.firstLineIndent}),
              indents)
        << attributes;
  }
}

TEST(ParaFormat, LineSpacingIsAPercentageOrAHeight) {
  // Without a fixed height the line value counts 240ths of a line and becomes a rounded
  // percentage: 360 gives 150, and 259 gives 107.9, so 108. A height in twips has the top bit set:
  // 240 is 0xF0, stored as 0x80F0. A negative value means an exact height whatever the rule says.
  // Percentages stop at 0x7FFF so that they never run into the top bit, and heights stop at 0x7FFF
  // below it, giving 0xFFFF.
  const struct {
    std::string attributes;
    uint16_t spacing;
    bool exact;
  } cases[] = {
      {"", 100, false},
      {"w:line='360'", 150, false},
      {"w:line='259' w:lineRule='other'", 108, false},
      {"w:line='240' w:lineRule='exact'", 0x80F0, true},
      {"w:line='-240' w:lineRule='auto'", 0x80F0, true},
      {"w:line='240' w:lineRule='atLeast'", 0x80F0, false},
      {"w:line='0' w:lineRule='atLeast'", 100, false},
      {"w:line='2147483647'", 0x7FFF, false},
      {"w:line='65540' w:lineRule='exact'", 0xFFFF, true},
      {"w:line='-2147483648'", 0xFFFF, true},
  };
  for (const auto& [attributes, spacing, exact] : cases) {
    const HostParaFormat format = FormatOf("<w:spacing " + attributes + "/>");
    EXPECT_EQ(format.lineSpacing, spacing) << attributes;
    // The stored number is the same for an exact and a minimum height, so only this flag tells
    // them apart.
    EXPECT_EQ(format.flags.Has(ParagraphFlag::ExactLineHeight), exact) << attributes;
  }
}

TEST(ParaFormat, AutomaticSpaceIsNoneUnlessTheSettingsObject) {
  // Returns the space before and after as ints, so that a failure prints plain numbers.
  const auto spaces = [](const std::string& attributes, const std::string& settings = "") {
    const HostParaFormat format = FormatOf("<w:spacing " + attributes + "/>", settings);
    return std::pair<int, int>(format.spaceBefore, format.spaceAfter);
  };
  const std::string given = "w:before='100' w:after='200' ";
  // Automatic space replaces the given number with 0, but only on the side that switches it on:
  // before drops from 100 to 0 while after keeps its 200.
  EXPECT_EQ(spaces(given + "w:beforeAutospacing='1' w:afterAutospacing='0'"), std::pair(0, 200));
  EXPECT_EQ(spaces(given + "w:afterAutospacing='on'"), std::pair(100, 0));
  EXPECT_EQ(spaces(given + "w:afterAutospacing='on'",
                   "<w:compat><w:doNotUseHTMLParagraphAutoSpacing/></w:compat>"),
            std::pair(100, 200));
  // Out of range values stop at the ends of an unsigned 16-bit field; wrapping would turn -1 into
  // 65535 and 65540 into 4.
  EXPECT_EQ(spaces("w:before='-1' w:after='65540'"), std::pair(0, 65535));
}

TEST(ParaFormat, TheFirstBorderDecidesForAllSides) {
  // The sides are taken in a fixed order, not in that of the markup: left wins over right although
  // it comes second. Size is in eighths of a point and space in points, both stored as twips, so
  // size 4 gives 4 * 20 / 8 = 10 and space 2 gives 40. A thick line counts double, 15 becoming 30.
  // A side of style nil is skipped, so the bottom one decides in the second case. Bit 0x80 is
  // missing where a between border is given.
  const std::pair<std::string, std::array<int, 3>> cases[] = {
      {"<w:right w:val='double' w:sz='24'/><w:left w:val='dotted' w:sz='4' w:space='2'/>",
       {0xA3, 10, 40}},
      {"<w:top w:val='nil' w:sz='9'/><w:bottom w:val='triple' w:sz='6'/>", {0xC8, 15, 0}},
      {"<w:top w:val='thick' w:sz='6'/><w:between w:val='single'/>", {0x24, 30, 0}},
      // Only a between border of style none leaves the sides apart; nil is a style of its own.
      {"<w:top w:val='single' w:sz='4'/><w:between w:val='nil'/>", {0x24, 10, 0}},
      {"<w:top w:val='single' w:sz='2147483647' w:space='2147483647'/>", {0xA4, 65535, 65535}},
      {"<w:top w:val='other' w:sz='8'/><w:bar w:val='single'/>", {0, 0, 0}},
  };
  for (const auto& [sides, expected] : cases) {
    const HostParaFormat format = FormatOf("<w:pBdr>" + sides + "</w:pBdr>");
    EXPECT_EQ(
        (std::array<int, 3>{format.borders.ToBits(), format.borderWidth, format.borderSpacing}),
        expected)
        << sides;
  }
}

// Wraps the stop in a w:tabs element of its own, so joining several calls gives one paragraph
// several such elements, whose stops must add up.
std::string Tab(const std::string& kind, int position) {
  return "<w:tabs><w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/></w:tabs>";
}

// The first `count` stops in use, as in "L720 C2000"; M is the one at the right margin.
std::string Stops(const HostParaFormat& format, size_t count = kHostTabCount) {
  std::string text;
  // The count is of slots, not of stops found, and must not exceed the number of slots in the
  // format.
  for (const HostTab& tab : std::span(format.tabs).first(count)) {
    // A slot equal to a default HostTab is unused and leaves no trace in the text.
    if (tab == HostTab{}) continue;
    if (!text.empty()) text += ' ';
    // The letter is picked by the numeric value of the kind, so the string must follow the order
    // of that enum; a stop of kind 0 in use would show as a question mark.
    text += "?LRCDM"[static_cast<size_t>(tab.kind)] + std::to_string(tab.position);
  }
  return text;
}

TEST(TabStops, DefaultOnesFollowTheParagraphsOwn) {
  // Default stops are multiples of 720 that lie more than 28 twips past the last own stop: after
  // 1411 the one at 1440 stays, after 1412 it is dropped. The left indent acts as a stop too,
  // unless an own stop already stands there. None lies beyond 32767, so after 32400 the next
  // multiple, 33120, is left out.
  const std::pair<std::string, std::string> cases[] = {
      {"", "L720 L1440 L2160"},
      {Tab("decimal", 300) + Tab("num", 100) + Tab("right", 200), "L100 R200 D300"},
      {Tab("center", 1411), "C1411 L1440 L2160"},
      {Tab("center", 1412), "C1412 L2160 L2880"},
      {Tab("bar", 5) + Tab("left", 0) + Tab("left", 9) + Tab("clear", 9), "L720 L1440 L2160"},
      {Tab("center", 32000), "C32000 L32400"},
      {Tab("center", 65540), "C32767"},
      {Tab("center", 2000) + "<w:ind w:left='720'/>", "L720 C2000 L2160"},
      {Tab("center", 720) + "<w:ind w:left='720'/>", "C720 L1440 L2160"},
      {"<w:ind w:left='1500' w:hanging='1400'/>", "L1500 L2160 L2880"},
  };
  for (const auto& [properties, stops] : cases) {
    EXPECT_EQ(Stops(FormatOf(properties), 3), stops) << properties;
  }
  EXPECT_EQ(FormatOf("").tabs.back().position, 14 * 720);
}

// Formats that come back after others, and formats that differ only in their stops or in standing
// in a table, where a first decimal stop gets no default ones.
TEST(TabStops, ParagraphsThatTakeTurnsAmongFormatsKeepTheirOwn) {
  const std::string center = Tab("center", 2000);
  const std::string right = Tab("right", 3000);
  const std::string decimal = Tab("decimal", 1000);
  const std::string cell =
      "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol w:w='1800'/></w:tblGrid><w:tr>"
      "<w:tc>" +
      ParagraphXml("h", decimal) + "</w:tc></w:tr></w:tbl>";
  // The stops of g and h are the same and only h stands in a table, so the two must not share a
  // format.
  const BlockView view = ImportBody(
      ParagraphXml("a", center) + ParagraphXml("b") + ParagraphXml("c", center) +
      ParagraphXml("d", right) + ParagraphXml("e", "<w:ind w:left='720'/>") +
      ParagraphXml("f", center) + ParagraphXml("g", decimal) + cell + ParagraphXml("i", right));
  const std::pair<std::u16string, std::string> expected[] = {
      {u"a", "C2000 L2160 L2880"}, {u"b", "L720 L1440 L2160"},
      {u"c", "C2000 L2160 L2880"}, {u"d", "R3000 L3600 L4320"},
      {u"e", "L720 L1440 L2160"},  {u"f", "C2000 L2160 L2880"},
      {u"g", "D1000 L1440 L2160"}, {u"h", "D1000"},
      {u"i", "R3000 L3600 L4320"},
  };
  const auto formatOf = [&view](std::u16string_view text) -> const HostParaFormat* {
    const auto paragraph =
        std::find_if(view.Paragraphs().begin(), view.Paragraphs().end(),
                     [text](const ParagraphView& each) { return each.text == text; });
    return paragraph == view.Paragraphs().end() ? nullptr : &paragraph->format;
  };
  for (const auto& [text, stops] : expected) {
    const HostParaFormat* format = formatOf(text);
    ASSERT_NE(format, nullptr) << ToUtf8(text);
    EXPECT_EQ(Stops(*format, 3), stops) << ToUtf8(text);
  }
  // One that comes back after another is the first one whole, to its last stop.
  const std::pair<std::u16string_view, std::u16string_view> again[] = {
      {u"c", u"a"}, {u"f", u"a"}, {u"i", u"d"}};
  // These pointers need no null check, because the loop above has already asserted that a
  // paragraph with each of these texts exists.
  for (const auto& [later, first] : again) {
    EXPECT_TRUE(*formatOf(later) == *formatOf(first)) << ToUtf8(std::u16string(later));
  }
}

TEST(TabStops, WithoutAHangingStopTheyBeginAfterTheFirstLinesStart) {
  const std::string settings = "<w:compat><w:noTabHangInd/></w:compat>";
  // The first line starts at 1500 - 360 = 1140, so 1440 is the first default stop, and none stands
  // at the indent. With hanging 29 the start is 1471 and 2160 comes first. A hang of 28 or less
  // does not count as one, so the stops begin at 720 again.
  EXPECT_EQ(Stops(FormatOf("<w:ind w:left='1500' w:hanging='360'/>", settings), 2), "L1440 L2160");
  EXPECT_EQ(Stops(FormatOf("<w:ind w:left='1500' w:hanging='29'/>", settings), 2), "L2160 L2880");
  EXPECT_EQ(Stops(FormatOf("<w:ind w:left='1500' w:hanging='28'/>", settings), 2), "L720 L1440");
}

TEST(TabStops, FourteenAreKept) {
  std::string fifteen;
  for (int stop = 1; stop <= 15; ++stop) fifteen += Tab("center", stop * 100);
  // The left indent takes up a slot when it falls among the first fourteen: at 50 it pushes out
  // the stop at 1400, while at 1450 it comes too late to matter.
  EXPECT_EQ(FormatOf(fifteen).tabs.back().position, 1400);
  EXPECT_EQ(FormatOf(fifteen + "<w:ind w:left='50'/>").tabs.back().position, 1300);
  EXPECT_EQ(FormatOf(fifteen + "<w:ind w:left='1450'/>").tabs.back().position, 1400);
}

TEST(TabStops, TheIntervalComesFromTheSettings) {
  const auto stops = [](const std::string& interval, const std::string& properties = "") {
    return Stops(FormatOf(properties, "<w:defaultTabStop w:val='" + interval + "'/>"));
  };
  // Six stops fit, since the seventh would be at 35000, past 32767. An interval that is zero,
  // negative or too large gives no default stops but leaves the own ones alone.
  EXPECT_EQ(stops("5000"), "L5000 L10000 L15000 L20000 L25000 L30000");
  for (const char* interval : {"0", "-720", "2147483647"}) {
    EXPECT_EQ(stops(interval), "") << interval;
    EXPECT_EQ(stops(interval, Tab("center", 100)), "C100") << interval;
  }
}

// The standard page leaves 9360 twips for the text.
TEST(TabStops, ARightStopAtTheEdgeSticksToItAndIsTheLast) {
  // The edge is matched within 4 twips either way: 9356 sticks, 9355 and 9365 do not. After 9355
  // the default stop at 9360 is too close, so 10080 follows.
  EXPECT_EQ(Stops(FormatOf(Tab("right", 9356) + Tab("left", 9500))), "M0");
  EXPECT_EQ(Stops(FormatOf(Tab("right", 9355)), 2), "R9355 L10080");
  EXPECT_EQ(Stops(FormatOf(Tab("right", 9365)), 1), "R9365");
  // A right indent moves the edge in, to 9360 - 360 = 9000, and 9004 is still within reach. In two
  // columns no stop sticks.
  EXPECT_EQ(Stops(FormatOf(Tab("right", 9004) + "<w:ind w:left='50' w:right='360'/>")), "L50 M0");
  EXPECT_EQ(Stops(FormatOf(Tab("right", 4320) + Tab("right", 9360), "", "<w:cols w:num='2'/>"), 2),
            "R4320 R9360");
}

TEST(TabStops, EachSectionHasItsOwnEdge) {
  const std::string stop = Tab("right", 5000);
  // Section properties inside a paragraph close the section with that paragraph, so b belongs to
  // the second one. Its page of 7880 twips leaves 5000 for the text, right where the stop is.
  const BlockView view = ImportBody(ParagraphXml("a", stop + SectionXml()) +
                                    ParagraphXml("b", stop) + SectionXml("<w:pgSz w:w='7880'/>"));
  EXPECT_EQ(Stops(view.Paragraphs().at(0).format, 1), "R5000");
  EXPECT_EQ(Stops(view.Paragraphs().at(1).format), "M0");
}

TEST(TabStops, AHeaderPullsItsFirstOutlyingStopInside) {
  const auto stops = [](const std::string& properties) {
    // The body has two columns, yet a right stop in the header still sticks to the edge, because
    // the columns do not apply there.
    DocxBuilder docx(
        SectionXml("<w:headerReference w:type='default' r:id='h'/><w:cols w:num='2'/>"));
    const BlockView view = Import(docx.Header("h", ParagraphXml("a", properties)));
    return Stops(view.SectionStory(1, HeaderSlot::Header).value().Paragraphs().at(0).format, 2);
  };
  EXPECT_EQ(stops(Tab("center", 4680) + Tab("right", 12000)), "C4680 M0");
  // A stop that is not a right one lands one twip inside the edge, at 9359, and the next outlying
  // stop stays where it is. In the last case the left indent itself lies past the edge, and
  // nothing is moved.
  EXPECT_EQ(stops(Tab("left", 9360) + Tab("center", 12000)), "L9359 C12000");
  EXPECT_EQ(stops(Tab("center", 9400) + "<w:ind w:left='9500'/>"), "C9400 L9500");
}

}  // namespace
}  // namespace zq
