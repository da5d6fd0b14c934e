/*
 * Checks how numbered sections turn into w:sectPr elements, headers, footers and settings. The
 * tests describe sections through Section(n), counted from 1, and assign body text to them with
 * StartSection(n); Export then makes a package whose XML is compared as text. A section's
 * properties come out in the paragraph that ends it, those of the last section at the end of the
 * body.
 */
#include <gmock/gmock.h>

#include "support/export_helpers.h"

namespace zq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string kLetter =
    "<w:pgSz w:w='12240' w:h='15840'/><w:pgMar w:top='1440' w:right='1440' w:bottom='1440' "
    "w:left='1440' w:header='720' w:footer='720'/>";
const std::string kLetterSection = "<w:sectPr>" + kLetter + "</w:sectPr>";

// StartSection is not called, so the text takes section 1. Margins are given as left, top, right,
// bottom. With w:titlePg the first page shows just its own header and footer, so the ordinary
// footer is repeated as a first-page one, rId4, or it would be missing there.
TEST(ExportSections, ATextWithoutBreaksHasThePageAndHeadersOfTheFirst) {
  BlockBuilder block = StyledBlock();
  SectionSpec& section = block.Section(1);
  section.header.flags = {SectionFlag::Landscape, SectionFlag::Continuous};
  section.header.margins = {1, -2, 3, 4};
  section.header.distances[HeaderSlot::Footer] = 300;
  section.Text(HeaderSlot::Footer).Text(u"foot");
  section.Text(HeaderSlot::FirstHeader).Text(u"first");
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_EQ(docx.ContentOf("w:sectPr"),
            "<w:footerReference w:type='default' r:id='rId2'/>"
            "<w:headerReference w:type='first' r:id='rId3'/>"
            "<w:footerReference w:type='first' r:id='rId4'/><w:type w:val='continuous'/>"
            "<w:pgSz w:w='12240' w:h='15840' w:orient='landscape'/><w:pgMar w:top='-2' "
            "w:right='3' w:bottom='4' w:left='1' w:header='567' w:footer='300'/><w:titlePg/>");
  EXPECT_EQ(docx.Target("rId2"), "footer0001.xml");
  EXPECT_EQ(docx.Target("rId3"), "header0001_first.xml");
  EXPECT_EQ(docx.ContentOf("w:hdr", "/word/header0001_first.xml"),
            PlainParagraphXml(PlainRunXml("first")));
  EXPECT_EQ(docx.ContentOf("w:ftr", "/word/footer0001_first.xml"),
            PlainParagraphXml(PlainRunXml("foot")));
}

// Section 1 ends in the paragraph of a. An empty paragraph does not take the end of its section,
// so section 2 gets one more to hold it. Asking for section 3 is enough to create all three.
TEST(ExportSections, EndInTheirLastParagraphOrAfterAnEmptyOne) {
  BlockBuilder block = StyledBlock();
  block.Section(3);
  block.Body().StartSection(1).Paragraph(u"a").StartSection(2).Paragraph(u"");
  block.Body().StartSection(3).Text(u"b");
  EXPECT_EQ(Export(block.Build()).ContentOf("w:body"),
            "<w:p><w:pPr><w:pStyle w:val='Normal'/>" + kLetterSection + "</w:pPr>" +
                PlainRunXml("a") + "</w:p>" + PlainParagraphXml("") +
                "<w:p><w:pPr><w:rPr><w:sz w:val='20'/></w:rPr>" + kLetterSection +
                "</w:pPr></w:p>" + PlainParagraphXml(PlainRunXml("b")) + kLetterSection);
}

// Section 2 starts at the end of the second chunk, without text there, and goes on in the third;
// this must not add a paragraph. The widths, 1000 times the number, tell whose properties a
// w:sectPr holds.
TEST(ExportSections, GoOnAcrossChunksAndMayEndWithOne) {
  BlockBuilder block = StyledBlock();
  for (uint16_t number = 1; number <= 3; ++number) {
    block.Section(number).header.pageWidth = 1000u * number;
  }
  block.Body().StartSection(1).Paragraph(u"a");
  block.AddChunk().StartSection(1).Paragraph(u"b").StartSection(2);
  block.AddChunk().StartSection(2).Paragraph(u"c");
  block.AddChunk().StartSection(3).Text(u"d");
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(docx.Elements("w:p"),
              ElementsAre(Not(HasSubstr("w:sectPr")), HasSubstr("w:w='1000'"),
                          HasSubstr("w:w='2000'"), Not(HasSubstr("w:sectPr"))));
  EXPECT_THAT(docx.Elements("w:sectPr").back(), HasSubstr("w:w='3000'"));
}

// A section without a header reference inherits the header before it. Section 2 is linked and
// wants that, so it gets no part; section 3 is not linked and needs an empty header to keep head
// out.
TEST(ExportSections, WithoutAHeaderDoNotInheritOne) {
  BlockBuilder block = StyledBlock();
  block.Section(1).Text(HeaderSlot::Header).Text(u"head");
  block.Section(2).header.links[HeaderSlot::Header] = 1;
  block.Section(3);
  for (uint16_t number = 1; number <= 3; ++number) {
    block.Body().StartSection(number).Paragraph(u"x");
  }
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_FALSE(docx.Has("/word/header0002.xml"));
  EXPECT_THAT(docx.Elements("w:t", "/word/header0003.xml"), IsEmpty());
}

// The number sits in the footer, behind a header without one, so the search must go on past the
// header. For 0x6000C the start is 12, its low 16 bits; 0x70000 starts at 1 although those bits
// are 0.
TEST(ExportSections, StartTheirPageNumbersWhereTheirFieldSays) {
  const std::pair<uint32_t, std::string> kCases[] = {
      {0x30001, ""}, {0x30000, "0"}, {0x70000, "1"}, {0x6000C, "12"}};
  for (const auto& [value, start] : kCases) {
    BlockBuilder block = StyledBlock();
    block.Section(1).Text(HeaderSlot::Header).Text(u"no number");
    block.Section(1).Text(HeaderSlot::Footer).Mark(MarkType::PageNumber, u"", u"1", value);
    std::vector<std::string> expected;
    if (!start.empty()) expected.push_back("<w:pgNumType w:start='" + start + "'/>");
    EXPECT_EQ(Export(block.Build()).Elements("w:pgNumType"), expected);
  }
}

// Of 50 columns 45 are written. The last one takes in the widths of the five cut off, 100 + 5 *
// 100 = 600, but not the gaps between them.
TEST(ExportSections, HaveEqualOrAtMost45UnequalColumns) {
  BlockBuilder block = StyledBlock();
  SectionSpec& equal = block.Section(1);
  equal.header.flags.Set(SectionFlag::EqualColumns);
  equal.columns = {.count = 2, .separator = 15, .reserved = 0, .spacing = 700};
  SectionSpec& unequal = block.Section(2);
  unequal.header.flags.Clear(SectionFlag::EqualColumns);
  unequal.columns.count = 50;
  unequal.columnWidths.assign(50, 100);
  unequal.columnGaps.assign(49, 7);
  block.Body().StartSection(1).Paragraph(u"a").StartSection(2).Text(u"b");
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(
      docx.Elements("w:cols"),
      ElementsAre("<w:cols w:space='700' w:num='2' w:sep='1'/>",
                  AllOf(HasSubstr("w:equalWidth='0' w:num='45'><w:col w:w='100' w:space='7'"),
                        EndsWith("<w:col w:space='0' w:w='600'/></w:cols>"))));
  EXPECT_EQ(docx.Elements("w:col").size(), 45u);
}

// Widths are twentieths of a point and w:sz counts eighths: 20 becomes 8, and 2 gives 0.8, rounded
// to 1. The spacing of 90 is 4.5 points, rounded to 5.
TEST(ExportSections, FirstPageBorderMeasuredFromTheTextDecidesTheSettings) {
  BlockBuilder block = StyledBlock();
  block.Section(1).pageBorders.emplace().flags = PageBorderFlag::AroundFooter;
  HostPageBorders& drawn = block.Section(2).pageBorders.emplace();
  drawn.flags = {PageBorderFlag::FromText, PageBorderFlag::AroundHeader,
                 PageBorderFlag::NotFirstPage};
  drawn.widths = {2, 20, 0, 0};
  drawn.spacings.top = 90;
  drawn.colors.top = Rgb(255, 0, 0);
  block.Section(3).pageBorders.emplace().flags = PageBorderFlag::FromText;
  for (uint16_t number = 1; number <= 3; ++number) {
    block.Body().StartSection(number).Paragraph(u"x");
  }
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(docx.Elements("w:pgBorders"),
              ElementsAre("<w:pgBorders w:display='allPages' w:offsetFrom='page'/>",
                          "<w:pgBorders w:display='notFirstPage' w:offsetFrom='text'>"
                          "<w:top w:val='single' w:sz='8' w:space='5' w:color='FF0000'/>"
                          "<w:left w:val='single' w:sz='1' w:space='0' w:color='auto'/>"
                          "</w:pgBorders>"));
  // The setting holds for the whole document, so one section decides. Section 1 measures from the
  // page and is passed over; section 2 surrounds the header but not the footer; section 3, which
  // surrounds neither, comes too late.
  EXPECT_EQ(docx.ContentOf("w:settings", "/word/settings.xml"),
            "<w:bordersDoNotSurroundFooter/><w:defaultTabStop w:val='1134'/>");
}

}  // namespace
}  // namespace zq
