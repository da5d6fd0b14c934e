/*
 * Checks how host styles are written to styles.xml and how paragraphs and runs refer to them. Some
 * tests build a block by hand and compare the exported XML; others import markup and send it
 * through ExportAndImport, so that the blocks before and after can be held to the same values.
 * Paragraph styles come out as differences from their base, character styles as the properties
 * they are marked as setting.
 */
#include <gmock/gmock.h>

#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The elements come in the order in which the styles were added. StyledBlock brings Normal as its
// first, so styles added to it start at index 1.
std::vector<std::string> StylesOf(BlockBuilder& block) {
  return Export(block.Build()).Elements("w:style", "/word/styles.xml");
}

// The record starts with a full plain font; properties says which of its values the style sets.
HostStyleRecord CharacterStyle(Flags<StyleProperty> properties = {}) {
  HostStyleRecord style = PlainStyle();
  style.kind = HostStyleKind::Character;
  style.properties = properties;
  return style;
}

TEST(ExportStyles, HoldWhatDiffersFromTheirBase) {
  BlockBuilder block = StyledBlock();
  HostStyleRecord heading = PlainStyle();
  heading.font.underline = HostUnderline::Single;
  heading.paraFormat.spaceBefore = 240;
  // No style has the number 99, so w:next falls back to Normal. Further down, 0 makes heading 2
  // follow itself.
  heading.next = 99;
  HostStyleRecord subheading = heading;
  subheading.basedOn = block.AddStyle(u"heading 1", heading);
  // The base is underlined, so having no underline is a difference and is written out as none. The
  // spacing of 240 equals the base's and is left out.
  subheading.font.underline = {};
  subheading.next = 0;
  block.AddStyle(u"heading 2", subheading);
  EXPECT_THAT(
      StylesOf(block),
      ElementsAre(StartsWith("<w:style w:type='paragraph' w:styleId='Normal' w:default='1'>"
                             "<w:name w:val='Normal'/><w:next w:val='Normal'/><w:qFormat/><w:pPr>"),
                  "<w:style w:type='paragraph' w:styleId='heading 1'><w:name w:val='heading 1'/>"
                  "<w:basedOn w:val='Normal'/><w:next w:val='Normal'/><w:qFormat/>"
                  "<w:pPr><w:spacing w:before='240'/></w:pPr><w:rPr><w:u w:val='single'/></w:rPr>"
                  "</w:style>",
                  "<w:style w:type='paragraph' w:styleId='heading 2'><w:name w:val='heading 2'/>"
                  "<w:basedOn w:val='heading 1'/><w:next w:val='heading 2'/><w:qFormat/>"
                  "<w:pPr/><w:rPr><w:u w:val='none'/></w:rPr></w:style>"));
}

// Italic is not among the properties, so it stays out even though the font has it. Bold is, and
// with the plain weight it is written as off.
TEST(ExportStyles, ForCharactersHoldOnlyWhatTheySet) {
  BlockBuilder block = StyledBlock();
  HostStyleRecord style = CharacterStyle({StyleProperty::Bold, StyleProperty::Size});
  style.font.italic = 1;
  block.AddStyle(u"Light", style);
  EXPECT_EQ(StylesOf(block).at(1),
            "<w:style w:type='character' w:styleId='Light'><w:name w:val='Light'/><w:qFormat/>"
            "<w:rPr><w:b w:val='off'/><w:sz w:val='20'/></w:rPr></w:style>");
}

std::string Style(const std::string& type, const std::string& id, const std::string& content) {
  return "<w:style w:type='" + type + "' w:styleId='" + id + "'><w:name w:val='" + id + "'/>" +
         content + "</w:style>";
}

std::string StyledParagraph(const std::string& style, const std::string& runs) {
  return "<w:p><w:pPr><w:pStyle w:val='" + style + "'/></w:pPr>" + runs + "</w:p>";
}

// The order matters: with four styles here, the next one added is at index 4. Heading and Strong
// are both bold, which lets a run combine them.
const std::string kBoldStyles =
    Style("paragraph", "Normal", "<w:rPr><w:sz w:val='20'/></w:rPr>") +
    Style("paragraph", "Heading", "<w:basedOn w:val='Normal'/><w:rPr><w:b/></w:rPr>") +
    Style("character", "Strong", "<w:rPr><w:b/></w:rPr>") +
    Style("character", "Emph", "<w:rPr><w:i/><w:sz w:val='30'/></w:rPr>");

// The import fills Mine with the bold of Strong, and its properties then name both bold and
// italic. The export must still write the italic alone and leave the bold to the base.
TEST(ExportStyles, KeepWhatACharacterStyleInheritsAsItIs) {
  const BlockView block = Import(DocxBuilder().Styles(
      kBoldStyles + Style("character", "Mine", "<w:basedOn w:val='Strong'/><w:rPr><w:i/></w:rPr>") +
      Style("character", "Light", "<w:basedOn w:val='Strong'/><w:rPr><w:b w:val='0'/></w:rPr>")));
  const RoundTrip again = ExportAndImport(block.Bytes());
  EXPECT_THAT(again.docx.Elements("w:style", "/word/styles.xml").at(4),
              HasSubstr("<w:basedOn w:val='Strong'/><w:qFormat/><w:rPr><w:i w:val='on'/></w:rPr>"));
  for (const BlockView* view : {&block, &again.block}) {
    const HostStyleRecord& mine = view->Style(u"Mine");
    EXPECT_EQ(mine.font.weight, kBoldWeight);
    EXPECT_EQ(mine.font.italic, 1);
    EXPECT_EQ(mine.properties, (Flags{StyleProperty::Bold, StyleProperty::Italic}));
    EXPECT_EQ(view->Style(u"Light").font.weight, kNormalWeight);
    EXPECT_EQ(view->Style(u"Light").properties, StyleProperty::Bold);
  }
}

// Bold in styles toggles: d has it from Heading and from Strong, which cancel out, while the
// direct w:b makes e bold. Sizes are half points in the markup and negative twentieths of a point
// in the block, so 30 becomes -300.
TEST(ExportRuns, KeepTheirCharacterStyle) {
  const std::string strong = "<w:rStyle w:val='Strong'/>";
  const std::string emphasised = "<w:rStyle w:val='Emph'/>";
  const BlockView block = Import(
      DocxBuilder(StyledParagraph("Normal", RunXml("a", emphasised) +
                                                RunXml("b", strong + "<w:b w:val='0'/>") +
                                                RunXml("c", emphasised + "<w:sz w:val='20'/>")) +
                  StyledParagraph("Heading", RunXml("d", strong) + RunXml("e", strong + "<w:b/>")))
          .Styles(kBoldStyles));
  const RoundTrip again = ExportAndImport(block.Bytes());
  EXPECT_THAT(again.docx.Elements("w:rStyle"),
              ElementsAre("<w:rStyle w:val='Emph'/>", "<w:rStyle w:val='Strong'/>",
                          "<w:rStyle w:val='Emph'/>", "<w:rStyle w:val='Strong'/>",
                          "<w:rStyle w:val='Strong'/>"));

  // Style, weight, italic and height of the run of each letter.
  using Look = std::tuple<std::u16string, int, int, int>;
  const auto looksOf = [](const BlockView& view) {
    std::vector<Look> looks;
    for (const std::u16string_view letter : {u"a", u"b", u"c", u"d", u"e"}) {
      const RunView& run = view.RunWith(letter);
      looks.emplace_back(view.StyleName(run.style), run.font.weight, run.font.italic,
                         run.font.height);
    }
    return looks;
  };
  EXPECT_THAT(
      looksOf(block),
      ElementsAre(Look{u"Emph", kNormalWeight, 1, -300}, Look{u"Strong", kNormalWeight, 0, -200},
                  Look{u"Emph", kNormalWeight, 1, -200}, Look{u"Strong", kNormalWeight, 0, -200},
                  Look{u"Strong", kBoldWeight, 0, -200}));
  EXPECT_EQ(looksOf(again.block), looksOf(block));
}

// Most ids are copied as they are, but not one that holds what markup uses.
TEST(ExportStyles, AreNamedByTheirIdsWhateverTheseHold) {
  BlockBuilder block = StyledBlock();
  const uint16_t quoted = block.AddStyle(u"Q&A <1>");
  const uint16_t plain = block.AddStyle(u"Plain one");
  const uint16_t characters = block.AddStyle(u"R&D", CharacterStyle());
  block.Body().Text(u"a", {.style = characters}).EndParagraph(PlainParagraph(), quoted);
  block.Body().Paragraph(u"b", PlainParagraph(), plain);
  // Reading the package again shows that an id is escaped alike where the style is defined and
  // where it is used; the name comes back with a plain ampersand.
  const RoundTrip again = ExportAndImport(block.Build());
  EXPECT_THAT(again.docx.Elements("w:pStyle"), ElementsAre("<w:pStyle w:val='Q&amp;A &lt;1&gt;'/>",
                                                           "<w:pStyle w:val='Plain one'/>"));
  // The run's, and its paragraph mark's.
  EXPECT_THAT(again.docx.Elements("w:rStyle"),
              ElementsAre("<w:rStyle w:val='R&amp;D'/>", "<w:rStyle w:val='R&amp;D'/>"));
  EXPECT_EQ(again.block.StyleName(again.block.RunWith(u"a").style), u"R&D");
}

// Style numbers count from 1, so basedOn 4 means styles[3]. That style comes later, so its id must
// be settled before Early is written. The first paragraph style named Normal gets the plain id
// even though a character style of that name precedes it; the others need ids that are still free,
// such as Normal11.
TEST(ExportStyles, NamedNormalGetIdsOfTheirOwn) {
  BlockBuilder block;
  HostStyleRecord early = PlainStyle();
  early.basedOn = 4;
  block.AddStyle(u"Early", early);
  block.AddStyle(u"Normal", CharacterStyle());
  for (int i = 0; i < 100; ++i) block.AddStyle(u"Normal");
  const std::vector<std::string> styles = StylesOf(block);
  EXPECT_THAT(styles[0], HasSubstr("<w:basedOn w:val='Normal11'/>"));
  EXPECT_THAT(styles[1], HasSubstr("w:styleId='Normal1'><w:name w:val='Normal'/>"));
  // AllOf has no using declaration in this file; it is found through its arguments, whose types
  // belong to testing.
  EXPECT_THAT(styles[2], AllOf(HasSubstr("w:styleId='Normal'"), Not(HasSubstr("w:basedOn"))));
  EXPECT_THAT(styles[3], HasSubstr("w:styleId='Normal11'"));
  EXPECT_THAT(styles.back(), HasSubstr("w:styleId='Normal_100'"));
}

// The export fails although no text uses the style.
TEST(ExportStyles, OfAnUnknownKindFail) {
  HostStyleRecord style = PlainStyle();
  style.kind = HostStyleKind{3};
  BlockBuilder block = StyledBlock();
  block.AddStyle(u"Table", style);
  EXPECT_EQ(TryExport(block.Build()).code, FilterError::Internal);
}

}  // namespace
}  // namespace zq
