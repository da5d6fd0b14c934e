/*
 * Imports small style sheets and checks the style records, paragraph formats and runs that come
 * out. Style, RunPr, ParaPr and Styled write the XML, and ImportStyles joins a sheet with a body
 * and returns a view that the tests query by style name or run text. Properties build up in
 * layers: the document defaults, the chain of bases, the style's own, then a character style on
 * the run. Style numbers start at 1 in the order of the sheet, and a basedOn of 0 means no base.
 */
#include <gmock/gmock.h>

#include "frame/limits.h"
#include "support/import_helpers.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;

// Its name is its id.
std::string Style(const std::string& type, const std::string& id, const std::string& base = "",
                  const std::string& content = "", const std::string& attributes = "") {
  return "<w:style w:type='" + type + "' w:styleId='" + id + "' " + attributes +
         "><w:name w:val='" + id + "'/><w:basedOn w:val='" + base + "'/>" + content + "</w:style>";
}

std::string RunPr(const std::string& xml) { return "<w:rPr>" + xml + "</w:rPr>"; }
std::string ParaPr(const std::string& xml) { return "<w:pPr>" + xml + "</w:pPr>"; }

std::string Styled(const std::string& text, const std::string& paragraphStyle,
                   const std::string& runStyle = "") {
  return "<w:p>" + ParaPr("<w:pStyle w:val='" + paragraphStyle + "'/>") + "<w:r>" +
         RunPr("<w:rStyle w:val='" + runStyle + "'/>") + "<w:t>" + text + "</w:t></w:r></w:p>";
}

BlockView ImportStyles(const std::string& styles, const std::string& body = "<w:p/>") {
  return Import(DocxBuilder(body).Styles(styles));
}

TEST(ImportStyles, LayerDefaultsBasesAndOwnProperties) {
  const BlockView block = ImportStyles(
      "<w:docDefaults><w:rPrDefault>" + RunPr("<w:rFonts w:ascii='Georgia'/><w:sz w:val='22'/>") +
          "</w:rPrDefault><w:pPrDefault>" + ParaPr("<w:spacing w:after='200'/>") +
          "</w:pPrDefault></w:docDefaults>" +
          Style("paragraph", "Heading1", "Normal",
                "<w:next w:val='Normal'/>" +
                    ParaPr("<w:ind w:hanging='100'/><w:tabs><w:tab w:val='clear' w:pos='900'/>"
                           "</w:tabs>") +
                    RunPr("<w:color w:val='0000FF'/><w:position w:val='3'/>")) +
          Style("paragraph", "Normal", "",
                "<w:next w:val='Normal'/>" +
                    ParaPr("<w:ind w:left='500' w:firstLine='50'/><w:shd w:fill='FFFF00'/><w:tabs>"
                           "<w:tab w:val='left' w:pos='900'/><w:tab w:val='right' w:pos='2000'/>"
                           "</w:tabs>") +
                    RunPr("<w:i/><w:color w:val='FF0000'/>")),
      Styled("a", "Heading1"));

  const HostStyleRecord& heading = block.Style(u"Heading1");
  EXPECT_EQ(heading.kind, HostStyleKind::Paragraph);
  EXPECT_EQ(heading.builtIn, 1);
  EXPECT_EQ(heading.builtInId, 1);
  // Normal comes after Heading1 in the sheet and is still found as its base, number 2. A style
  // that names itself as the next one, as Normal does, has 0 there.
  EXPECT_EQ(heading.basedOn, 2);
  EXPECT_EQ(heading.next, 2);
  EXPECT_EQ(block.Style(u"Normal").next, 0);
  EXPECT_EQ(heading.font.Face(), u"Georgia");
  EXPECT_EQ(heading.font.AnsiFace(), "Georgia");
  // 22 half points are 11 points or 220 twips. In the same way the position of 3 half points
  // becomes 30.
  EXPECT_EQ(heading.font.height, -220);
  EXPECT_EQ(heading.font.italic, 1);
  EXPECT_EQ(heading.verticalOffset, 30);
  EXPECT_EQ(heading.color, Rgb(0, 0, 255));
  EXPECT_EQ(heading.background, Rgb(255, 255, 0));
  // The clear tab removes the tab at 900 that Normal sets and leaves no entry of its own, so the
  // one at 2000 moves to the front.
  EXPECT_EQ(heading.paraFormat.tabs[0], (HostTab{HostTabKind::Right, 2000}));
  EXPECT_EQ(heading.paraFormat.tabs[1], HostTab{});

  for (const HostParaFormat& format : {heading.paraFormat, block.Paragraphs()[0].format}) {
    EXPECT_EQ(format.leftIndent, 500);
    // Hanging by 100 replaces the first line indent of 50 from Normal, and the minus sign marks it
    // as hanging.
    EXPECT_EQ(format.firstLineIndent, -100);
    EXPECT_EQ(format.spaceAfter, 200);
  }
  EXPECT_EQ(block.RunWith(u"a").record.color, Rgb(0, 0, 255));
}

TEST(ImportStyles, BoldOnBoldIsNotBold) {
  // Read from the base upwards, a w:b flips the weight and one with w:val='0' clears it. So p2 is
  // plain, p3 bold and p4 plain. Character styles carry on from the paragraph's weight: over the
  // bold p1, c2 flips twice and 6 stays bold, off clears it in 7, and offOn flips that back to
  // bold in 8.
  const std::string on = RunPr("<w:b/><w:dstrike/>");
  const std::string off = RunPr("<w:b w:val='0'/>");
  // The later of two w:b in one style wins, and what the base did before it does not count.
  const std::string onThenOff = RunPr("<w:b/><w:dstrike/><w:b w:val='0'/>");
  const BlockView block = ImportStyles(
      Style("paragraph", "Normal") + Style("paragraph", "p1", "", on) +
          Style("paragraph", "p2", "p1", on) + Style("paragraph", "p3", "p2", on) +
          Style("paragraph", "p4", "p3", off) + Style("character", "c1", "", on) +
          Style("character", "c2", "c1", on) + Style("character", "off", "c1", off) +
          Style("character", "offOn", "off", on) + Style("paragraph", "onThenOff", "", onThenOff) +
          Style("paragraph", "onThenOffOn", "onThenOff", on),
      Styled("1", "p1") + Styled("2", "p2") + Styled("3", "p3") + Styled("4", "p4") +
          Styled("5", "p1", "c1") + Styled("6", "p1", "c2") + Styled("7", "p1", "off") +
          Styled("8", "p1", "offOn") + Styled("9", "onThenOff") + Styled("0", "onThenOffOn"));
  std::u16string bold;
  for (const ParagraphView& paragraph : block.Paragraphs()) {
    for (const RunView& run : paragraph.runs) {
      if (run.font.weight == kBoldWeight) bold += run.text;
      // w:dstrike does not flip: two of them in a chain still strike the text out.
      EXPECT_EQ(run.font.strikeOut, 1);
    }
  }
  EXPECT_EQ(bold, u"13680");
}

TEST(ImportStyles, ANamedFontReplacesAnInheritedThemeFont) {
  // Within one w:rFonts the theme font wins, so Stale is not used. In a later layer, be it a
  // derived style or a character style, a plain name replaces the inherited theme font.
  const BlockView block = Import(
      DocxBuilder(Styled("a", "themed", "code"))
          .Theme("<a:themeElements><a:fontScheme><a:majorFont><a:latin typeface='Cambria'/>"
                 "</a:majorFont></a:fontScheme></a:themeElements>")
          .Styles(Style("paragraph", "themed", "",
                        RunPr("<w:rFonts w:asciiTheme='majorAscii' w:ascii='Stale'/>")) +
                  Style("paragraph", "named", "themed", RunPr("<w:rFonts w:ascii='Verdana'/>")) +
                  Style("character", "code", "", RunPr("<w:rFonts w:ascii='Consolas'/>"))));
  EXPECT_EQ(block.Style(u"themed").font.Face(), u"Cambria");
  EXPECT_EQ(block.Style(u"named").font.Face(), u"Verdana");
  EXPECT_EQ(block.RunWith(u"a").font.Face(), u"Consolas");
}

TEST(ImportStyles, DropLinksThatLeadNowhere) {
  const BlockView block =
      ImportStyles(Style("paragraph", "a", "b") + Style("paragraph", "b", "c") +
                   Style("paragraph", "c", "a", RunPr("<w:sz w:val='30'/>")) +
                   Style("paragraph", "self", "self") + Style("paragraph", "orphan", "C") +
                   Style("character", "otherType", "c"));
  // The ring of a, b and c is cut at c, so a still gets the size of 30 half points from it through
  // b. orphan asks for C, and ids differ by case.
  EXPECT_EQ(block.Style(u"a").basedOn, 2);
  EXPECT_EQ(block.Style(u"a").font.height, -300);
  for (const char16_t* name : {u"c", u"self", u"orphan", u"otherType"}) {
    EXPECT_EQ(block.Style(name).basedOn, 0);
  }
}

TEST(ImportStyles, CutAnEndlessChainInEitherDirection) {
  constexpr int kCount = 5000;
  for (const int step : {-1, 1}) {
    std::string styles;
    for (int i = 0; i < kCount; ++i) {
      styles += Style("paragraph", std::to_string(i), std::to_string(i + step));
    }
    const BlockView block = ImportStyles(styles);
    size_t length = 1;
    size_t longest = 0;
    for (const HostStyle& style : block.Document().Styles()) {
      // Neighbours in the list are linked, so a chain is counted along the list. With step -1 the
      // style without a base opens its chain. With step 1 it closes it, and the 1 it leaves stands
      // for the end of the next chain: three styles count 2, 3 and then reset. Starting at 1 does
      // the same for the first chain.
      length = style.record.basedOn == 0 ? 1 : length + 1;
      longest = std::max(longest, length);
    }
    EXPECT_EQ(longest, limits::kMaxStyleChain);
  }
}

TEST(ImportStyles, BothEndsOfALongChainCount) {
  std::string styles = Style("character", "0", "", RunPr("<w:u w:val='single'/>"));
  for (int i = 1; i <= 201; ++i) {
    // 201 flips leave the text bold because the number is odd. Italic is cleared and then flipped
    // within each style, so it ends set. The underline can come only from style 0 and the height
    // only from style 201.
    styles += Style("character", std::to_string(i), std::to_string(i - 1),
                    RunPr("<w:b/><w:i w:val='0'/><w:i/><w:sz w:val='" + std::to_string(i) + "'/>"));
  }
  const FontRecord font = ImportStyles(styles, Styled("a", "", "201")).RunWith(u"a").font;
  EXPECT_EQ(font.underline, Flags{HostUnderline::Single});
  EXPECT_EQ(font.weight, kBoldWeight);
  EXPECT_EQ(font.italic, 1);
  EXPECT_EQ(font.height, -2010);
}

TEST(ImportStyles, ACharacterStyleHoldsOnlyWhatItSets) {
  const BlockView block = ImportStyles(
      Style("character", "bold", "",
            RunPr("<w:rFonts w:hAnsi='A' w:cs='B'/><w:b/><w:sz w:val='0'/><w:szCs w:val='8'/><w:u/>"
                  "<w:color w:val='?'/><w:shd/>")) +
      Style("character", "dark", "bold",
            RunPr("<w:shd w:val='clear' w:fill='000000'/><w:color w:val='auto'/>")) +
      Style("character", "empty"));
  const HostStyleRecord& bold = block.Style(u"bold");
  EXPECT_EQ(bold.kind, HostStyleKind::Character);
  // Only w:b counts here. Fonts for other scripts, a size of 0, the complex script size, an
  // underline without a value, a colour that does not parse and empty shading set nothing.
  EXPECT_EQ(bold.properties.ToBits(), 0x4u);
  EXPECT_EQ(bold.font.weight, kBoldWeight);
  EXPECT_EQ(bold.font.height, 0);
  EXPECT_EQ(bold.font.Face(), u"");
  EXPECT_EQ(bold.color, 0u);
  EXPECT_EQ(bold.background, 0u);
  // The inherited 0x4 stays, and shading and colour add 0x180. An automatic colour counts as set.
  EXPECT_EQ(block.Style(u"dark").properties.ToBits(), 0x184u);
  EXPECT_EQ(block.Style(u"dark").color, kAutoColor);
  EXPECT_EQ(block.Style(u"empty").font.height, -200);
}

TEST(ImportStyles, NumberOnlyWhatTheHostGets) {
  const std::string isDefault = "w:default='1'";
  const BlockView block = ImportStyles(
      Style("table", "TableGrid") + Style("paragraph", "Normal", "", "", isDefault) +
          Style("character", "DefaultParagraphFont", "", "", isDefault) + Style("odd", "odd") +
          Style("paragraph", "Title", "", "", isDefault + " w:customStyle='1'") +
          Style("numbering", "NoList") + Style("character", "strong", "DefaultParagraphFont"),
      Styled("a", "missing") + Styled("b", "Normal", "DefaultParagraphFont") +
          Styled("c", "strong", "strong") + Styled("d", "TableGrid"));
  EXPECT_THAT(block.StyleNames(), ElementsAre(u"Normal", u"Title", u"strong"));
  EXPECT_EQ(block.Style(u"Normal").builtIn, 1);
  EXPECT_EQ(block.Style(u"Title").builtIn, 0);
  EXPECT_EQ(block.Style(u"strong").builtIn, 0);
  // The default character style gets no number, so a style based on it hangs on the default
  // paragraph style, here Title.
  EXPECT_EQ(block.Style(u"strong").basedOn, 2);

  std::vector<std::pair<int, int>> numbers;
  for (const ParagraphView& paragraph : block.Paragraphs()) {
    for (const RunView& run : paragraph.runs) numbers.emplace_back(paragraph.style, run.style);
  }
  using testing::Pair;
  // Title is the later of two default paragraph styles, so 2 replaces a missing name and the names
  // of a character and a table style. Runs without a numbered character style repeat their
  // paragraph's number.
  EXPECT_THAT(numbers, ElementsAre(Pair(2, 2), Pair(1, 1), Pair(2, 3), Pair(2, 2)));
}

// Runs in the default character style take the number of the paragraph style in force, also when
// the paragraph names its style only after them.
TEST(ImportStyles, ARunInTheDefaultCharacterStyleTakesTheParagraphsStyle) {
  const std::string isDefault = "w:default='1'";
  const auto run = [](const char* text) {
    return "<w:r>" + RunPr("<w:rStyle w:val='DefaultParagraphFont'/>") + "<w:t>" + text +
           "</w:t></w:r>";
  };
  const BlockView block =
      ImportStyles(Style("paragraph", "Normal", "", "", isDefault) + Style("paragraph", "Title") +
                       Style("character", "DefaultParagraphFont", "", "", isDefault),
                   "<w:p>" + run("a") + ParaPr("<w:pStyle w:val='Title'/>") + run("b") + "</w:p>");
  EXPECT_EQ(block.RunWith(u"a").style, block.StyleNumber(u"Normal"));
  EXPECT_EQ(block.RunWith(u"b").style, block.StyleNumber(u"Title"));
}

TEST(ImportStyles, AddADefaultStyleOnlyToOtherStyles) {
  EXPECT_THAT(ImportStyles("").StyleNames(), ElementsAre());
  const BlockView block =
      ImportStyles(Style("character", "Normal") + Style("paragraph", "Normal1"));
  // The sheet has no default paragraph style, so one is added. A character style has the name
  // Normal and a paragraph style has Normal1, which leaves Normal2, number 3, for the plain
  // paragraph.
  EXPECT_THAT(block.StyleNames(), ElementsAre(u"Normal", u"Normal1", u"Normal2"));
  EXPECT_EQ(block.Paragraphs()[0].style, 3);
}

}  // namespace
}  // namespace zq
