// Runs as the host gets them: their formats, their fonts and what the theme adds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/strings.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;

// Imports small documents made of run properties and compares the runs of their first paragraph
// with the fonts, colours and offsets expected in the host's records. RunsOf wraps the given runs
// in one paragraph, RunOf narrows the result to the first run, and Fonts turns runs into strings,
// so that one comparison shows both where the text was split or joined and which font each piece
// got. Styles, themes, settings and font tables come in through the DocxBuilder. RunsOf takes it
// by value, so the body it sets stays in its copy and a test can go on using the same builder.
std::vector<RunView> RunsOf(const std::string& runs, DocxBuilder docx = DocxBuilder()) {
  return Import(docx.Body("<w:p>" + runs + "</w:p>")).Paragraphs().at(0).runs;
}

RunView RunOf(const std::string& properties, const DocxBuilder& docx = DocxBuilder()) {
  return RunsOf(RunXml("a", properties), docx).at(0);
}

// As in "text:face:character set".
std::vector<std::string> Fonts(const std::vector<RunView>& runs) {
  std::vector<std::string> fonts;
  for (const RunView& run : runs) {
    fonts.push_back(ToUtf8(run.text + u':' + run.font.Face() + u':') +
                    std::to_string(run.font.charset));
  }
  return fonts;
}

TEST(CharFormat, PlainTextIsTenPointRoman) {
  const RunView run = RunOf("");
  EXPECT_EQ(run.font.Face(), u"Times New Roman");
  // In the Windows font record 0x10 is the roman family and 2 is variable pitch.
  EXPECT_EQ(run.font.pitchAndFamily, 0x12);
  EXPECT_EQ(run.font.quality, 2);
  EXPECT_EQ(run.record.color, 0x40000000u);
  EXPECT_EQ(run.record.background, 0x50000000u);
}

// A size is given in half points and becomes a negative height in twips, ten for each half point:
// 24 gives -240, and no size at all gives -200.
TEST(CharFormat, SwitchesAndSizesGoIntoTheFont) {
  // Height, weight, italic, underline, strike-out.
  const std::pair<std::string, std::array<int, 5>> cases[] = {
      {"", {-200, 400, 0, 0, 0}},
      {"<w:b/><w:iCs/><w:sz w:val='24'/><w:szCs w:val='28'/>", {-240, 700, 0, 0, 0}},
      {"<w:b/><w:iCs/><w:sz w:val='24'/><w:szCs w:val='28'/><w:cs/>", {-280, 400, 1, 0, 0}},
      {"<w:bCs/><w:i/><w:szCs w:val='28'/><w:rtl/>", {-200, 400, 1, 0, 0}},
      {"<w:b w:val='0'/><w:strike/><w:u w:val='thick'/>", {-200, 400, 0, 1, 1}},
      {"<w:dstrike/><w:u w:val='double'/>", {-200, 400, 0, 2, 1}},
      {"<w:u w:val='words'/>", {-200, 400, 0, 5, 0}},
      {"<w:u w:val='dotted'/>", {-200, 400, 0, 0, 0}},
      {"<w:u w:val='other'/>", {-200, 400, 0, 1, 0}},
      {"<w:sz w:val='2147483647'/>", {-32768, 400, 0, 0, 0}},
  };
  // The complex-script variants (bCs, iCs, szCs) count only with w:cs, which then sets the plain
  // ones aside: the third case turns from bold at -240 to italic at -280. A w:rtl alone leaves the
  // plain ones in force, although it does change the face, as the RunFonts tests show. Dotted
  // underlines are dropped, while an unknown kind falls back to a single one. The largest size is
  // held at -32768, the lowest value of a 16-bit height.
  for (const auto& [properties, expected] : cases) {
    const FontRecord font = RunOf(properties).font;
    EXPECT_EQ((std::array<int, 5>{font.height, font.weight, font.italic, font.underline.ToBits(),
                                  font.strikeOut}),
              expected)
        << properties;
  }
}

// Positive offsets go up. A superscript rises by a quarter of the font's height, so 12 points, or
// 240 twips, give 60. A subscript at the default 200 twips sinks by 50, and a position of 2 half
// points lifts it by 20 again, which leaves -30.
TEST(CharFormat, TheBaselineMovesWithinLimits) {
  const std::pair<std::string, int> cases[] = {
      {"<w:vertAlign w:val='superscript'/><w:sz w:val='24'/>", 60},
      {"<w:vertAlign w:val='subscript'/><w:position w:val='2'/>", -30},
      {"<w:position w:val='200'/>", 960},
      {"<w:position w:val='-2147483648'/><w:vertAlign w:val='subscript'/>", -960},
  };
  // The last two cases go beyond the limit of 960 twips either way. The lowest 32-bit number with
  // a subscript on top must end at -960 and not wrap around to a positive offset.
  for (const auto& [properties, offset] : cases) {
    EXPECT_EQ(RunOf(properties).record.verticalOffset, offset) << properties;
  }
}

// Only automatic text turns white; a colour set on the run stays, even on black. The first two
// cases enclose the limit between dark and light, which lies between 3C and 3E for greys.
TEST(CharFormat, AutomaticTextIsWhiteOnADarkShading) {
  const auto fill = [](const std::string& color) {
    return "<w:shd w:val='clear' w:fill='" + color + "'/>";
  };
  // Markup writes red first, while the records hold red in the lowest byte, so 0000FF is expected
  // as 0xFF0000 and 102030 as 0x302010. The channels do not weigh the same: full blue counts as
  // dark, full red does not. A highlight replaces the shading, but 'none' leaves it as it was.
  // With pct25 a quarter of black over white makes 255 * 0.75, which is 0xBF.
  const std::pair<std::string, std::pair<Color, Color>> cases[] = {
      {fill("3C3C3C"), {kWhite, 0x3C3C3C}},
      {fill("3E3E3E"), {kAutoColor, 0x3E3E3E}},
      {fill("0000FF"), {kWhite, 0xFF0000}},
      {fill("000000") + "<w:color w:val='102030'/>", {0x302010, 0}},
      {fill("auto") + "<w:color w:val='auto'/>", {kAutoColor, kNoShading}},
      {fill("FF0000") + "<w:highlight w:val='darkYellow'/>", {kAutoColor, 0x008080}},
      {fill("FF0000") + "<w:highlight w:val='none'/>", {kAutoColor, 0x0000FF}},
      {"<w:shd w:val='pct25' w:color='000000' w:fill='FFFFFF'/>", {kAutoColor, 0xBFBFBF}},
      {"<w:shd w:val='other' w:fill='FF0000'/>", {kAutoColor, kNoShading}},
  };
  for (const auto& [properties, colors] : cases) {
    const HostRun run = RunOf(properties).record;
    EXPECT_EQ(std::pair(run.color.Get(), run.background.Get()), colors) << properties;
  }
}

TEST(CharFormat, AParagraphsShadingGoesToItsRunsAndItsRunPropertiesToItsMark) {
  // The second run has a fill of its own, which wins over that of the paragraph. The bold in w:pPr
  // belongs to the paragraph mark alone, so neither text run may become bold.
  const BlockView view = ImportBody(
      "<w:p><w:pPr><w:shd w:val='clear' w:fill='FFFF00'/><w:rPr><w:b/></w:rPr></w:pPr>" +
      RunXml("a", "<w:i/>") + RunXml("b", "<w:shd w:val='clear' w:fill='00FF00'/>") + "</w:p>");
  EXPECT_EQ(view.RunWith(u"a").record.background, 0x00FFFFu);
  EXPECT_EQ(view.RunWith(u"a").font.weight, 400);
  EXPECT_EQ(view.RunWith(u"b").record.background, 0x00FF00u);
  EXPECT_EQ(view.RunWith(u"b").font.italic, 0);
  // The paragraph mark is found as a run whose text is a single line feed.
  EXPECT_EQ(view.RunWith(u"\n").font.weight, 700);
}

// Formats that come back after others, in more of them than a paragraph usually has, and again in
// a header, whose runs have fonts of their own.
TEST(CharFormat, RunsThatTakeTurnsAmongFormatsKeepTheirOwn) {
  struct Format {
    const char* properties;
    std::array<int, 4> font;  // height, weight, italic, underline
  };
  const Format formats[] = {
      {"", {-200, 400, 0, 0}},
      {"<w:b/>", {-200, 700, 0, 0}},
      {"<w:i/>", {-200, 400, 1, 0}},
      {"<w:sz w:val='28'/>", {-280, 400, 0, 0}},
      {"<w:u w:val='single'/>", {-200, 400, 0, 1}},
      {"<w:b/><w:i/>", {-200, 700, 1, 0}},
  };
  // Indexes into `formats`. No index follows itself, as neighbours in one format would join into a
  // single run and their letters could not be looked up one by one.
  const size_t turns[] = {0, 1, 0, 2, 0, 1, 3, 4, 5, 0, 2, 1, 5, 3};
  std::string main;
  for (size_t at = 0; at < std::size(turns); ++at) {
    // Every run gets a letter of its own, from 'a' to 'n', by which it is found again after the
    // import.
    main += RunXml(std::string(1, static_cast<char>('a' + at)), formats[turns[at]].properties);
  }
  // The header begins with the format that the main text uses late and returns to the default, so
  // a format carried over from the main text would show in one run or the other.
  const std::string header = RunXml("x", formats[5].properties) + RunXml("y");
  const BlockView block = Import(
      DocxBuilder("<w:p>" + main +
                  "</w:p><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
          .Header("h", "<w:p>" + header + "</w:p>"));

  const auto fontOf = [](const RunView& run) {
    return std::array<int, 4>{run.font.height, run.font.weight, run.font.italic,
                              run.font.underline.ToBits()};
  };
  for (size_t at = 0; at < std::size(turns); ++at) {
    const std::u16string text(1, static_cast<char16_t>(u'a' + at));
    EXPECT_EQ(fontOf(block.RunWith(text)), formats[turns[at]].font) << at;
  }
  const StoryView story = block.SectionStory(1, HeaderSlot::Header).value();
  EXPECT_EQ(fontOf(story.RunWith(u"x")), formats[5].font);
  EXPECT_EQ(fontOf(story.RunWith(u"y")), formats[0].font);
}

// Far more fonts than a run's format remembers, coming back in another order.
TEST(CharFormat, RunsInManySizesKeepTheirOwn) {
  std::vector<int> sizes;
  // Goes up through 298 sizes, then down from 299 to 2 in steps of 3, which adds another 100.
  for (int size = 2; size < 300; ++size) sizes.push_back(size);
  for (int size = 299; size >= 2; size -= 3) sizes.push_back(size);
  std::string runs;
  for (size_t at = 0; at < sizes.size(); ++at) {
    // Bold on every other run keeps neighbours apart. The two runs of size 299 meet where the
    // directions change, at 297 and 298, and would join without it, leaving fewer runs than sizes.
    // It also gives each size of the way down the opposite weight to the one it had on the way up,
    // so a font found by its size alone would fail the check.
    const std::string bold = at % 2 == 0 ? "<w:b/>" : "";
    runs += RunXml("a", bold + "<w:sz w:val='" + std::to_string(sizes[at]) + "'/>");
  }

  const std::vector<RunView> made = RunsOf(runs);
  ASSERT_EQ(made.size(), sizes.size());
  for (size_t at = 0; at < sizes.size(); ++at) {
    EXPECT_EQ(made[at].font.height, -10 * sizes[at]) << at;
    EXPECT_EQ(made[at].font.weight, at % 2 == 0 ? 700 : 400) << at;
  }
}

TEST(CharFormat, CapitalsAreWrittenAsSuchAndEqualRunsJoin) {
  // The letters themselves are changed, also the accented and the Cyrillic one, and no trace of
  // w:caps stays in the format. The first run then equals the plain one after it and both become
  // one run.
  EXPECT_THAT(Fonts(RunsOf(RunXml("Aéя", "<w:caps/>") + RunXml("b"))),
              ElementsAre("AÉЯb:Times New Roman:0"));
}

TEST(CharFormat, ASymbolHasItsOwnFont) {
  // Codes of symbol fonts may lie in the private range from F000: F0B7 becomes B7. A code such as
  // 0080 is read as a Windows-1252 byte, here the euro sign. The w:sym without a font leaves
  // nothing behind, and a font that is no symbol font keeps its character and character set 0.
  EXPECT_THAT(Fonts(RunsOf("<w:r><w:t>a</w:t><w:sym w:font='Symbol' w:char='F0B7'/>"
                           "<w:sym w:font='Wingdings' w:char='0080'/><w:sym w:char='F041'/>"
                           "<w:sym w:font='Own' w:char='2022'/><w:t>b</w:t></w:r>")),
              ElementsAre("a:Times New Roman:0", "·:Symbol:2", "€:Wingdings:2", "•:Own:0",
                          "b:Times New Roman:0"));
}

TEST(RunFonts, ARunIsSplitWhereTheScriptChanges) {
  const auto fonts = [](const std::string& attributes, const std::string& more = "") {
    // The three letters stand for the three slots of w:rFonts that apply to ordinary text: ASCII,
    // other Latin and East Asian.
    return Fonts(
        RunsOf(RunXml("aé中", "<w:rFonts w:ascii='A' w:cs='C' " + attributes + "/>" + more)));
  };
  const std::string all = "w:hAnsi='H' w:eastAsia='E'";
  EXPECT_THAT(fonts(all), ElementsAre("a:A:0", "é:H:0", "中:E:0"));
  // The hint together with a Chinese language moves the accented letter to the East Asian font,
  // where it joins the ideograph.
  EXPECT_THAT(fonts(all + " w:hint='eastAsia'", "<w:lang w:eastAsia='zh-CN'/>"),
              ElementsAre("a:A:0", "é中:E:0"));
  // Right-to-left text takes the complex-script font for all its characters, whatever their
  // script.
  EXPECT_THAT(fonts(all, "<w:rtl/>"), ElementsAre("aé中:C:0"));
  // Without an East Asian font the ideograph stays in the Latin one, so nothing is left to split.
  EXPECT_THAT(fonts("w:hAnsi='A'"), ElementsAre("aé中:A:0"));
}

// A run without properties takes its own script's font, even right after a complex-script or
// right-to-left run in the same fonts.
TEST(RunFonts, RunsInTheSameFontsTakeTheirScriptsFont) {
  DocxBuilder docx;
  docx.Styles(
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii='A' w:hAnsi='A' w:cs='C'/>"
      "</w:rPr></w:rPrDefault></w:docDefaults>");
  // Written by hand so that the run has no w:rPr element.
  const std::string bare = "<w:r><w:t>b</w:t></w:r>";
  EXPECT_THAT(Fonts(RunsOf(RunXml("a", "<w:rtl/>") + bare, docx)), ElementsAre("a:C:0", "b:A:0"));
  // The bare run stands between two that need the complex-script font, so the font has to change
  // to the script's own and back again.
  EXPECT_THAT(Fonts(RunsOf(RunXml("a", "<w:cs/>") + bare + RunXml("c", "<w:rtl/>"), docx)),
              ElementsAre("a:C:0", "b:A:0", "c:C:0"));
}

TEST(RunFonts, ALanguageOfRunsLeavesNoneFromTheirStyle) {
  DocxBuilder docx;
  docx.Styles(
      "<w:docDefaults><w:rPrDefault><w:rPr><w:lang w:eastAsia='zh-CN'/></w:rPr>"
      "</w:rPrDefault></w:docDefaults>");
  const std::string fonts = "<w:rFonts w:ascii='A' w:hAnsi='H' w:eastAsia='E' w:hint='eastAsia'/>";
  // Latin letters that Chinese also writes.
  EXPECT_THAT(Fonts(RunsOf(RunXml("Ḁ", fonts), docx)), ElementsAre("Ḁ:E:0"));
  // A w:lang on the run replaces the inherited one as a whole. It names no East Asian language, so
  // zh-CN no longer applies and the hint has no effect on this letter.
  EXPECT_THAT(Fonts(RunsOf(RunXml("Ḁ", fonts + "<w:lang w:val='en-US'/>"), docx)),
              ElementsAre("Ḁ:H:0"));
}

TEST(RunFonts, TheFontTableDescribesThem) {
  DocxBuilder docx;
  // 'Own' is listed twice and the first entry counts, so its character set is 161 (A1) and not 204
  // (CC).
  docx.FontTable(
      "<w:font w:name='Own'><w:charset w:val='A1'/><w:family w:val='modern'/>"
      "<w:pitch w:val='fixed'/></w:font><w:font w:name='Own'><w:charset w:val='CC'/></w:font>"
      "<w:font w:name='Apple'><w:charset w:val='4D'/></w:font>"
      "<w:font w:name='Wide'><w:sig w:usb0='00000203' w:csb0='00000005'/></w:font>");
  const auto named = [](const std::string& face) {
    return "<w:rFonts w:ascii='" + face + "' w:hAnsi='" + face + "'/>";
  };
  // 0x30 is the modern family and 1 is fixed pitch.
  EXPECT_EQ(RunOf(named("Own"), docx).font.pitchAndFamily, 0x31);
  // The Macintosh character set of 'Apple' is given up for 0. The ending of 'Arial Cyr' moves out
  // of the name into character set 204. The csb0 of 'Wide' has bit 0 for Latin and bit 2 for
  // Cyrillic but none for Greek, so the Cyrillic letter becomes a run with 204 while the Greek one
  // stays at 0.
  EXPECT_THAT(
      Fonts(RunsOf(RunXml("a", named("Own")) + RunXml("b", named("Apple")) +
                       RunXml("c", named("Arial Cyr")) + RunXml("éяΩ", named("Wide")),
                   docx)),
      ElementsAre("a:Own:161", "b:Apple:0", "c:Arial:204", "é:Wide:0", "я:Wide:204", "Ω:Wide:0"));
  // A face holds at most 31 characters, so a longer name is cut.
  EXPECT_EQ(RunOf(named(std::string(40, 'x'))).font.Face(), std::u16string(31, u'x'));
}

TEST(RunFonts, TheThemeNamesThemByRole) {
  const std::string roles =
      "<w:rFonts w:asciiTheme='majorHAnsi' w:hAnsiTheme='minorHAnsi' "
      "w:eastAsiaTheme='minorEastAsia'/>";
  DocxBuilder docx;
  // The theme writes the character set as a signed byte, so -128 stands for 128.
  docx.Theme(
      "<a:themeElements><a:fontScheme><a:majorFont><a:latin typeface='Major'/></a:majorFont>"
      "<a:minorFont><a:latin typeface='Minor'/><a:ea typeface='East' charset='-128'/>"
      "</a:minorFont></a:fontScheme></a:themeElements>");
  EXPECT_THAT(Fonts(RunsOf(RunXml("aé中", roles), docx)),
              ElementsAre("a:Major:0", "é:Minor:0", "中:East:128"));
  // A face given by name wins over the role that the first element gives for the same slot.
  EXPECT_EQ(RunOf(roles + "<w:rFonts w:ascii='Own'/>", docx).font.Face(), u"Own");
  // With no theme in the document a role names nothing, and the default face stays.
  EXPECT_EQ(RunOf(roles).font.Face(), u"Times New Roman");
}

TEST(ThemeColors, ShadeRunsAsTheSettingsMapThem) {
  DocxBuilder docx;
  docx.Theme(
      "<a:themeElements><a:clrScheme><a:dk1><a:srgbClr val='000000'/></a:dk1>"
      "<a:lt1><a:prstClr val='white'/></a:lt1><a:accent1><a:srgbClr val='FF0000'/></a:accent1>"
      "<a:accent2><a:srgbClr val='FF0000'><a:lumMod val='5'/></a:srgbClr></a:accent2>"
      "</a:clrScheme></a:themeElements>");
  // Takes `docx` by reference, so the settings added further down apply to the later calls.
  const auto background = [&](const std::string& attributes) {
    return RunOf("<w:shd w:val='clear' w:fill='123456' " + attributes + "/>", docx)
        .record.background.Get();
  };
  EXPECT_EQ(background("w:themeFill='background1'"), kWhite);
  // This theme colour carries a modification, so the plain w:fill of 123456 is used in its place.
  EXPECT_EQ(background("w:themeFill='accent2'"), 0x563412u);
  // The shade 80 halves FF0000 to 800000, which is 0x000080 in the order of the record.
  EXPECT_EQ(background("w:themeFill='accent1' w:themeFillShade='80'"), 0x000080u);
  // A tint of 00 leaves nothing of the colour but white, and the shade does not darken that.
  EXPECT_EQ(background("w:themeFill='accent1' w:themeFillShade='80' w:themeFillTint='00'"), kWhite);
  // Swaps the roles: background1 now leads to dk1 and text1 to lt1.
  docx.Settings("<w:clrSchemeMapping w:bg1='dark1' w:t1='light1'/>");
  EXPECT_EQ(background("w:themeFill='background1'"), 0u);
  EXPECT_EQ(background("w:themeFill='text1'"), kWhite);
}

}  // namespace
}  // namespace zq
