/*
 * Builds small documents whose paragraphs carry list formats, exports them and checks which list
 * and level the paragraphs were given and how the numbering part defines them. ExportItems turns a
 * row of formats into one body, and Values flattens what comes out into a string such as "1 2 2",
 * one entry per element in document order. Tests that need styles, marks, chunks or headers drive
 * the BlockBuilder themselves. Lists are numbered in the order in which the export needs them, so
 * the expected ids depend on the order of the paragraphs.
 */
#include <gmock/gmock.h>

#include "support/export_helpers.h"

namespace zq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kNumbering = "/word/numbering.xml";

// Levels count from 1 here, while w:ilvl counts from 0: level 3 is written as 2.
HostParaFormat Number(uint16_t level = 1, uint16_t number = 1, Flags<ListFlag> flags = {}) {
  HostParaFormat format = ListParagraph(ListType::Decimal, level, number);
  format.list.flags = flags;
  return format;
}

HostParaFormat Bullet(uint8_t code, uint16_t level = 1) {
  HostParaFormat format = ListParagraph(ListType::Bullet, level);
  format.list.bullet = code;
  return format;
}

UnpackedDocx ExportItems(std::initializer_list<HostParaFormat> formats) {
  BlockBuilder block = StyledBlock();
  for (const HostParaFormat& format : formats) block.Body().Paragraph(u"item", format);
  return Export(block.Build());
}

// The w:val of each such element, with blanks between them.
std::string Values(const UnpackedDocx& docx, std::string_view element,
                   std::string_view part = kMainPart) {
  std::string values;
  for (const std::string& xml : docx.Elements(element, part)) {
    // Takes what lies between the first and the last quote, so it suits only elements with a
    // single attribute.
    const size_t start = xml.find('\'') + 1;
    values += (values.empty() ? "" : " ") + xml.substr(start, xml.rfind('\'') - start);
  }
  return values;
}

TEST(ExportLists, LikeParagraphsShareOneList) {
  HostParaFormat item = ListParagraph(ListType::UpperRoman, 1, 4);
  item.list.charBefore = u'(';
  item.leftIndent = 720;
  item.firstLineIndent = -360;
  // The plain paragraph writes no w:numId, hence three values for four paragraphs, and it does not
  // end the list either.
  const UnpackedDocx docx = ExportItems({item, item, PlainParagraph(), item});
  EXPECT_EQ(Values(docx, "w:numId"), "1 1 1");
  // The start comes from the first item's number, 4. A negative first line indent turns into a
  // positive w:hanging, and the tab stands at the left indent.
  EXPECT_EQ(docx.ContentOf("w:numbering", kNumbering),
            "<w:abstractNum w:abstractNumId='0'><w:multiLevelType w:val='singleLevel'/>"
            "<w:lvl w:ilvl='0'><w:start w:val='4'/><w:numFmt w:val='upperRoman'/>"
            "<w:suff w:val='tab'/><w:lvlText w:val='(%1.'/>"
            "<w:pPr><w:ind w:left='720' w:hanging='360'/>"
            "<w:tabs><w:tab w:val='num' w:pos='720'/></w:tabs></w:pPr>"
            "<w:rPr><w:rFonts w:hint='default' w:ascii='Arial' w:hAnsi='Arial' w:eastAsia='Arial'/>"
            "<w:b w:val='off'/><w:i w:val='off'/><w:strike w:val='off'/><w:color w:val='auto'/>"
            "<w:position w:val='0'/><w:sz w:val='20'/><w:u w:val='none'/>"
            "<w:shd w:val='clear' w:fill='auto'/></w:rPr></w:lvl></w:abstractNum>"
            "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
}

// The items of a list repeat the indents of a few levels, but each has its own.
TEST(ExportLists, GivesEachItemItsOwnIndents) {
  const auto item = [](int16_t left, int16_t firstLine) {
    HostParaFormat format = Number();
    format.leftIndent = left;
    format.firstLineIndent = firstLine;
    return format;
  };
  const HostParaFormat a = item(720, -360);
  const HostParaFormat b = item(1440, -360);
  // A first line indent of 0 leaves w:hanging out, as ofC expects.
  const HostParaFormat c = item(720, 0);
  const UnpackedDocx docx = ExportItems({a, b, c, a, b, c, a, b, c});
  const std::string ofA = "<w:ind w:left='720' w:hanging='360'/>";
  const std::string ofB = "<w:ind w:left='1440' w:hanging='360'/>";
  const std::string ofC = "<w:ind w:left='720'/>";
  EXPECT_THAT(docx.Elements("w:ind"), ElementsAre(ofA, ofB, ofC, ofA, ofB, ofC, ofA, ofB, ofC));

  // Alike items say what differs from their own styles.
  BlockBuilder block = StyledBlock();
  HostStyleRecord indented = PlainStyle();
  indented.paraFormat.leftIndent = 720;
  const uint16_t style = block.AddStyle(u"Indented", indented);
  const uint16_t first = 1;
  // The same format is written against two styles in turn. The style "Indented" already has the
  // left indent of 720, so only the hanging part is left to say.
  for (const uint16_t itemStyle : {first, style, first, style, first, style}) {
    block.Body().Paragraph(u"item", a, itemStyle);
  }
  EXPECT_THAT(Export(block.Build()).Elements("w:ind"),
              ElementsAre(ofA, "<w:ind w:hanging='360'/>", ofA, "<w:ind w:hanging='360'/>", ofA,
                          "<w:ind w:hanging='360'/>"));
}

TEST(ExportLists, ARestartOverridesTheStartOfItsDefinition) {
  // The second item opens list 2, and the third, without the flag, goes on in it. Both lists share
  // definition 0, whose start stays 1; the 7 appears only in the override of list 2.
  const UnpackedDocx restarted = ExportItems({Number(), Number(1, 7, ListFlag::Restart), Number()});
  EXPECT_EQ(Values(restarted, "w:numId"), "1 2 2");
  EXPECT_EQ(Values(restarted, "w:abstractNumId", kNumbering), "0 0");
  EXPECT_EQ(Values(restarted, "w:start", kNumbering), "1");
  EXPECT_THAT(restarted.Elements("w:num", kNumbering).at(1),
              HasSubstr("<w:lvlOverride w:ilvl='0'><w:startOverride w:val='7'/></w:lvlOverride>"));

  // Readers start a level again after one above it, which needs no override.
  const UnpackedDocx below =
      ExportItems({Number(), Number(2), Number(1), Number(2, 1, ListFlag::Restart)});
  EXPECT_EQ(Values(below, "w:numId"), "1 1 1 1");
  EXPECT_THAT(below.Xml(kNumbering), Not(HasSubstr("w:lvlOverride")));
}

TEST(ExportLists, ALevelPassedOverBeginsANewList) {
  // Level 3 follows level 1 directly, so level 2 is passed over. The item of level 2 that comes
  // next needs list 2, and the last one returns to list 1.
  const UnpackedDocx passed = ExportItems({Number(1), Number(3), Number(2), Number(1)});
  EXPECT_EQ(Values(passed, "w:ilvl"), "0 2 1 0");
  EXPECT_EQ(Values(passed, "w:numId"), "1 1 2 1");

  // A paragraph ends the count of every level below its own, however deep the text went.
  const UnpackedDocx again =
      ExportItems({Number(1), Number(2), Number(3), Number(1), Number(3, 4)});
  EXPECT_EQ(Values(again, "w:numId"), "1 1 1 1 2");
  // So does one a single level up: the level below counts anew in the same list.
  EXPECT_EQ(Values(ExportItems({Number(1), Number(2), Number(1), Number(2)}), "w:numId"),
            "1 1 1 1");
  // The item's own number, 4, becomes the start of its level in the new list.
  EXPECT_THAT(again.Elements("w:num", kNumbering).at(1),
              HasSubstr("<w:lvlOverride w:ilvl='2'><w:startOverride w:val='4'/></w:lvlOverride>"));
}

TEST(ExportLists, AnOutlineShowsTheLevelsAboveAsFarAsTheyHaveCounted) {
  const HostParaFormat top = Number(1, 1, ListFlag::MultiLevel);
  // Two items of level 1 have counted when the restart comes, so the new definition starts level 1
  // at 2 and level 2 at the item's own 5. An outline gets a definition of its own here, not an
  // override, and it reaches down to w:ilvl 8.
  const UnpackedDocx docx = ExportItems({top, top, Number(3, 1, ListFlag::MultiLevel),
                                         Number(2, 5, {ListFlag::MultiLevel, ListFlag::Restart})});
  EXPECT_EQ(Values(docx, "w:numId"), "1 1 1 2");
  EXPECT_THAT(docx.Elements("w:abstractNum", kNumbering).at(1),
              AllOf(HasSubstr("<w:lvl w:ilvl='0'><w:start w:val='2'/>"),
                    HasSubstr("<w:lvl w:ilvl='1'><w:start w:val='5'/>"),
                    HasSubstr("<w:lvlText w:val='%1.%2.%3.'/>"), HasSubstr("w:ilvl='8'")));
}

TEST(ExportLists, ANumberThatLooksDifferentOverridesItsLevel) {
  BlockBuilder block = StyledBlock();
  const RunLook red{.color = Rgb(255, 0, 0)};
  const auto add = [&block](uint16_t level, const RunLook& look) {
    // Only the text has the look that the number must take on, although an empty bookmark precedes
    // it.
    block.Body().Mark(MarkType::Bookmark, u"", u"").Text(u"x", look).EndParagraph(Number(level));
  };
  add(1, {});
  add(2, {});
  add(2, red);
  add(1, red);
  add(1, red);
  add(1, {});
  add(1, {.font = PlainFont(u"Arial", 20)});
  add(1, red);
  const UnpackedDocx docx = Export(block.Build());
  // Red opens list 2 at level 2, and red items of level 1 then join it. The default look goes back
  // to list 1, the larger font needs list 3, and red finds list 2 again.
  EXPECT_EQ(Values(docx, "w:numId"), "1 1 2 2 2 1 3 2");
  EXPECT_EQ(Values(docx, "w:abstractNumId", kNumbering), "0 0 0");
  // The overrides of list 2 come in order of level, although level 2 was the first to need one.
  // The font of 20 points is written as 40 half-points.
  EXPECT_THAT(docx.Elements("w:lvlOverride", kNumbering),
              ElementsAre(AllOf(HasSubstr("'%1.'"), HasSubstr("FF0000")), HasSubstr("'%2.'"),
                          HasSubstr("<w:sz w:val='40'/>")));
}

TEST(ExportLists, BulletsFillTheFreeLevelsOfEarlierOnes) {
  // Code 0 and 0xB7 count as the same bullet, so both use list 1. At level 2, 0xA7 takes the free
  // place in list 1 and 0xA8 the one in list 2; 0xA9 finds both taken and opens list 3.
  const UnpackedDocx docx = ExportItems({Bullet(0), Bullet(0xA7), Bullet(0xB7), Bullet(0xA7, 2),
                                         Bullet(0xA8, 2), Bullet(0xA9, 2), Bullet(0xA8, 2)});
  EXPECT_EQ(Values(docx, "w:numId"), "1 2 1 1 2 3 2");
  EXPECT_THAT(docx.Elements("w:lvl", kNumbering).at(1),
              AllOf(HasSubstr("<w:lvlText w:val='\uF0A7'/>"), HasSubstr("w:ascii='Symbol'")));
}

TEST(ExportLists, UnusableListDataGivesABulletOrNoNumber) {
  // A number at level 10 is dropped, a bullet there is drawn back to the deepest level, w:ilvl 8,
  // and an unknown list type becomes a bullet at its own level.
  const UnpackedDocx docx = ExportItems({Number(10), Bullet(0, 10), ListParagraph(ListType{99})});
  EXPECT_THAT(docx.Elements("w:p").front(), Not(HasSubstr("w:numPr")));
  EXPECT_EQ(Values(docx, "w:ilvl"), "8 0");
  EXPECT_THAT(docx.Xml(kNumbering), Not(HasSubstr("decimal")));
}

TEST(ExportLists, StylesHaveListsAndStringsOfTheirOwn) {
  BlockBuilder block = StyledBlock();
  HostStyleRecord style = PlainStyle();
  style.paraFormat = Number(1, 9);
  // This id belongs to the block, the suffix below to the body's chunk; each must lead back to its
  // own string.
  style.paraFormat.list.prefixId = block.AddString(u"Chapter ");
  const uint16_t chapter = block.AddStyle(u"Chapter", style);
  HostParaFormat own = Number();
  own.list.suffixId = block.Body().StringId(u" -");
  own.list.separator = ' ';
  block.Body().Paragraph(u"a", own, chapter).Paragraph(u"b", PlainParagraph(), chapter);
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_EQ(Values(docx, "w:numId", "/word/styles.xml"), "1");
  // The plain paragraph writes 0 to switch off the list that its style would give it.
  EXPECT_EQ(Values(docx, "w:numId"), "2 0");
  // The style's number 9 is not used as a start. The suffix string replaces the full stop, and a
  // blank as separator gives w:suff 'space'.
  EXPECT_THAT(docx.Elements("w:lvl", kNumbering),
              ElementsAre(HasSubstr("<w:start w:val='1'/><w:numFmt w:val='decimal'/><w:pStyle "
                                    "w:val='Chapter'/><w:suff w:val='tab'/>"
                                    "<w:lvlText w:val='Chapter %1.'/>"),
                          HasSubstr("<w:suff w:val='space'/><w:lvlText w:val='%1 -'/>")));
}

TEST(ExportLists, EachStoryCountsByItselfButAcrossItsChunks) {
  BlockBuilder block = StyledBlock();
  block.Section(1).Text(HeaderSlot::Header).Paragraph(u"h", Number());
  block.Body().Paragraph(u"a", Number());
  block.AddChunk().Paragraph(u"b", Number());
  // The two body items share a list across chunks, and its number is 2 because the header's item
  // has taken one already.
  EXPECT_EQ(Values(Export(block.Build()), "w:numId"), "2 2");
}

}  // namespace
}  // namespace zq
