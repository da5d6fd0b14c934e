// Sections, with their pages, columns, borders, headers and footers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/strings.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

BlockView ImportSection(const std::string& properties) {
  return ImportBody(SectionXml(properties));
}

// The text of each paragraph, followed by its section's number.
std::string Layout(const std::string& body) {
  const BlockView view = ImportBody(body);
  std::string layout;
  // The importer closes the main text with an empty paragraph, which shows here as a bare number:
  // a body of a and two sections gives [a1][2].
  for (const ParagraphView& paragraph : view.Paragraphs()) {
    layout += "[" + ToUtf8(paragraph.text) + std::to_string(paragraph.section) + "]";
  }
  return layout;
}

TEST(Sections, WithoutOneThePageIsLetter) {
  const BlockView view = ImportBody(ParagraphXml("a"));
  ASSERT_EQ(view.SectionCount(), 1u);
  const HostSectionHeader& page = view.Section(1).header;
  EXPECT_EQ(page.pageWidth, 12240u);
  EXPECT_EQ(page.pageHeight, 15840u);
  EXPECT_EQ(page.margins, (Sides<I16>{1440, 1440, 1440, 1440}));
  EXPECT_EQ(view.Page().margins, page.margins);
  EXPECT_EQ(page.flags.ToBits(), 0x80000220);
}

TEST(Sections, EndWithTheirParagraphs) {
  const std::string a = ParagraphXml("a", SectionXml());
  const std::string b = ParagraphXml("b");
  const std::string bare = ParagraphXml("", SectionXml());
  EXPECT_EQ(Layout(a + b + SectionXml()), "[a1][b2][2]");
  EXPECT_EQ(Layout(a + SectionXml()), "[a1][2]");
  EXPECT_EQ(Layout(a + b), "[a1][b1][1]");
  // A paragraph with nothing but a break vanishes when its section already has text, because b can
  // end that section itself.
  EXPECT_EQ(Layout(b + bare + b + SectionXml()), "[b1][b2][2]");
  // Here a has closed section 1, so the bare paragraph is all that section 2 holds, and it stays
  // as [2].
  EXPECT_EQ(Layout(a + bare + b + SectionXml()), "[a1][2][b3][3]");
  EXPECT_EQ(Layout(bare + b + SectionXml()), "[1][b2][2]");
  EXPECT_EQ(Layout(bare + SectionXml()), "[1]");
  EXPECT_EQ(Layout("<w:sdt><w:sdtContent>" + a + "</w:sdtContent></w:sdt>" + b + SectionXml()),
            "[a1][b2][2]");
  EXPECT_EQ(
      ImportBody(ParagraphXml("a", SectionXml() + SectionXml()) + SectionXml()).SectionCount(), 2u);
}

// The paragraph that carries the break is the body's only one, so the last section has no text.
TEST(Sections, AfterAnEmptyLastParagraphKeepTheirPages) {
  const auto page = [](int width) {
    return SectionXml("<w:pgSz w:w='" + std::to_string(width) + "' w:h='15840'/>");
  };
  const BlockView first = ImportBody(ParagraphXml("", page(11000)) + page(12000));
  const UnpackedDocx exported = Export(first.Bytes());
  EXPECT_THAT(exported.Elements("w:sectPr"),
              ElementsAre(HasSubstr("w:w='11000'"), HasSubstr("w:w='12000'")));
  EXPECT_EQ(exported.Elements("w:p").size(), 1u);

  const BlockView second(TryImport(TryExport(first.Bytes()).package).block);
  EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST(Sections, AParagraphThatOnlyEndsOneTakesNoListNumber) {
  const auto list = [](const std::string& id) {
    return "<w:abstractNum w:abstractNumId='" + id +
           "'><w:lvl w:ilvl='0'><w:start w:val='1'/><w:lvlText w:val='%1'/></w:lvl>"
           "</w:abstractNum><w:num w:numId='" +
           id + "'><w:abstractNumId w:val='" + id + "'/></w:num>";
  };
  const auto item = [](const std::string& id) {
    return "<w:numPr><w:numId w:val='" + id + "'/></w:numPr>";
  };
  // After an item of another list, the next one states its own number.
  const auto nextNumber = [&](const std::string& runs) {
    // The first paragraph is the only one of its section and stays even when empty, which keeps z
    // at index 2 in each case.
    DocxBuilder docx("<w:p><w:pPr>" + item("1") + SectionXml() + "</w:pPr>" + runs + "</w:p>" +
                     ParagraphXml("y", item("2")) + ParagraphXml("z", item("1")) + SectionXml());
    return Import(docx.Numbering(list("1") + list("2"))).Paragraphs().at(2).format.list.number;
  };
  // Without text, the paragraph that ends the section draws no number from list 1, so z gets the
  // start value 1. With b in it, it takes 1 and z gets 2.
  EXPECT_EQ(nextNumber(""), 1);
  EXPECT_EQ(nextNumber(RunXml("")), 1);
  EXPECT_EQ(nextNumber(RunXml("b")), 2);
}

TEST(Sections, TypeAndOrientationBecomeFlags) {
  // nextColumn has the same low bits as continuous, so the change of the top bits in the second
  // case comes from landscape. Unknown words give the flags of a section without properties.
  const std::pair<std::string, uint32_t> cases[] = {
      {"<w:type w:val='continuous'/>", 0x80000120},
      {"<w:type w:val='nextColumn'/><w:pgSz w:orient='landscape'/>", 0x40000120},
      {"<w:type w:val='oddPage'/>", 0x80000220},
      {"<w:type w:val='other'/><w:pgSz w:orient='other'/>", 0x80000220},
  };
  for (const auto& [properties, flags] : cases) {
    EXPECT_EQ(ImportSection(properties).Section(1).header.flags.ToBits(), flags) << properties;
  }
}

TEST(Sections, MarginsLeaveRoomForTextAndFitTheirFields) {
  // Sides run left, top, right, bottom. A negative margin counts by its size. Opposite margins
  // that use up the page both drop to 0: 8000 + 4240 is the whole default width of 12240. The
  // extreme top and bottom check that neither negation nor sum overflows. 65540 is held at 32767,
  // where cutting it to 16 bits would give 4. A page size of zero or less leaves the default
  // margins in place.
  const std::pair<std::string, Sides<I16>> cases[] = {
      {"<w:pgMar w:left='-1' w:top='-2' w:right='3' w:bottom='4'/>", {1, 2, 3, 4}},
      {"<w:pgMar w:left='8000' w:right='4240'/>", {0, 1440, 0, 1440}},
      {"<w:pgMar w:top='-2147483648' w:bottom='2147483647'/>", {1440, 0, 1440, 0}},
      {"<w:pgMar w:left='65540'/><w:pgSz w:w='99999999999'/>", {32767, 1440, 1440, 1440}},
      {"<w:pgSz w:w='0' w:h='-5'/>", {1440, 1440, 1440, 1440}},
  };
  for (const auto& [properties, margins] : cases) {
    const BlockView view = ImportSection(properties);
    EXPECT_EQ(view.Section(1).header.margins, margins) << properties;
    EXPECT_EQ(view.Page().margins, margins) << properties;
  }
}

// The count is held at 45, and a missing spacing means 720. A single column has nothing to
// separate, so its separator and spacing are 0 whatever the attributes say. Unequal columns
// without any w:col come out as one column, which counts as equal.
TEST(Sections, EqualColumnsHaveOneSpacing) {
  // Count, separator, spacing.
  const std::pair<std::string, std::array<uint32_t, 3>> cases[] = {
      {"w:num='2'", {2, 0, 720}},
      {"w:num='60' w:space='10' w:sep='true'", {45, 15, 10}},
      {"w:num='2' w:sep='other' w:equalWidth='other'", {2, 0, 720}},
      {"w:num='0' w:space='10' w:sep='1'", {1, 0, 0}},
      {"w:num='3' w:equalWidth='0'", {1, 0, 0}},
  };
  for (const auto& [attributes, expected] : cases) {
    const BlockView view = ImportSection("<w:cols " + attributes + "/>");
    const HostColumnBlock& columns = view.Section(1).columns;
    EXPECT_EQ((std::array<uint32_t, 3>{columns.count, columns.separator, columns.spacing}),
              expected)
        << attributes;
    EXPECT_TRUE(view.Section(1).header.flags.Has(SectionFlag::EqualColumns)) << attributes;
  }
}

TEST(Sections, UnequalColumnsAreThoseWithAWidth) {
  // The three elements with a width make the columns, whatever w:num says. The one without a width
  // goes together with its space of 99, and the last 30 goes because no column follows it.
  const BlockView view = ImportSection(
      "<w:cols w:num='9' w:equalWidth='0'><w:col w:w='1000' w:space='10'/><w:col w:space='99'/>"
      "<w:col w:w='2000' w:space='20'/><w:col w:w='3000' w:space='30'/></w:cols>");
  EXPECT_FALSE(view.Section(1).header.flags.Has(SectionFlag::EqualColumns));
  EXPECT_THAT(view.Section(1).columnWidths, ElementsAre(1000, 2000, 3000));
  EXPECT_THAT(view.Section(1).columnGaps, ElementsAre(10, 20));

  std::string many = "<w:cols w:equalWidth='0'>";
  for (int column = 0; column < 50; ++column) many += "<w:col w:w='100'/>";
  EXPECT_EQ(ImportSection(many + "</w:cols>").Section(1).columns.count, 45);
}

TEST(PageBorders, EachSideHasItsOwnLook) {
  DocxBuilder docx(
      SectionXml("<w:pgBorders><w:top w:val='double' w:sz='4' w:space='24' w:color='102030'/>"
                 "<w:left w:val='single' w:color='auto'/><w:bottom w:val='apples' w:sz='10'/>"
                 "<w:right w:val='single' w:sz='8' w:color='102030' w:themeColor='text1'/>"
                 "</w:pgBorders>"));
  docx.Theme(
      "<a:themeElements><a:clrScheme><a:dk1><a:srgbClr val='FF0000'/></a:dk1></a:clrScheme>"
      "</a:themeElements>");
  const HostPageBorders borders = Import(docx).Section(1).pageBorders.value();
  // Line borders have w:sz in eighths of a point: 8 is one point or 20 twips, and a line without a
  // size gets 15. The art border apples counts whole points, so 10 gives 200.
  EXPECT_EQ(borders.widths, (Sides<U16>{15, 20, 20, 200}));
  EXPECT_EQ(borders.spacings, (Sides<U16>{0, 480, 0, 0}));
  // Red is in the lowest byte, so 102030 becomes 0x302010. On the right side the theme's dk1 wins
  // over the written colour, and the bottom, which names no colour, is automatic.
  EXPECT_EQ(borders.colors, (Sides<U32>{kAutoColor, 0x302010, 0x0000FF, kAutoColor}));
}

TEST(PageBorders, TheirOptionsComeFromTheSectionAndTheSettings) {
  const auto flags = [](const std::string& attributes, const std::string& settings = "") {
    DocxBuilder docx(SectionXml("<w:pgBorders " + attributes + "/>"));
    return Import(docx.Settings(settings)).Section(1).pageBorders.value().flags.ToBits();
  };
  // Read the other cases against this 0x7. In the last, the footer setting takes out 0x4, while
  // the header setting is present but off.
  EXPECT_EQ(flags(""), 0x7u);
  EXPECT_EQ(flags("w:display='firstPage' w:offsetFrom='page'"), 0xEu);
  EXPECT_EQ(flags("w:display='notFirstPage'", "<w:bordersDoNotSurroundHeader/>"), 0x15u);
  EXPECT_EQ(flags("", "<w:bordersDoNotSurroundFooter/><w:bordersDoNotSurroundHeader w:val='0'/>"),
            0x3u);
}

std::string HeaderRef(const std::string& id, const std::string& type = "default") {
  return "<w:headerReference w:type='" + type + "' r:id='" + id + "'/>";
}

std::string FooterRef(const std::string& id, const std::string& type = "default") {
  return "<w:footerReference w:type='" + type + "' r:id='" + id + "'/>";
}

// Has the headers A and B and the footers F and G, each with its name for text.
DocxBuilder WithHeaders(const std::vector<std::string>& sections) {
  std::string body;
  for (const std::string& section : sections) {
    // The address finds the last section, because its text may equal that of an earlier one. Its
    // properties close the body itself; each earlier section ends with a paragraph that carries
    // them.
    body += &section == &sections.back() ? SectionXml(section)
                                         : ParagraphXml("text", SectionXml(section));
  }
  DocxBuilder docx(body);
  for (const char* id : {"A", "B"}) docx.Header(id, ParagraphXml(id));
  for (const char* id : {"F", "G"}) docx.Footer(id, ParagraphXml(id));
  return docx;
}

// For each section its header, first header, footer and first footer: its own text in brackets, the
// number that it links to, '=' for the same as before, or '-' for nothing.
std::vector<std::string> Slots(const DocxBuilder& docx) {
  const BlockView view = Import(docx);
  std::vector<std::string> sections;
  for (size_t number = 1; number <= view.SectionCount(); ++number) {
    const HostSectionHeader& header = view.Section(number).header;
    std::string line;
    for (const HeaderSlot slot : kHeaderSlots) {
      std::string text;
      // A story that exists but is empty gives [], which is not the same as '-'.
      if (const auto own = view.SectionStory(number, slot)) text = "[" + ToUtf8(own->Text()) + "]";
      if (header.links[slot] != 0) text += std::to_string(header.links[slot]);
      if (header.flags.Has(AsPreviousFlagOf(slot))) text += '=';
      line += (line.empty() ? "" : " ") + (text.empty() ? "-" : text);
    }
    sections.push_back(line);
  }
  return sections;
}

TEST(Headers, AFirstPageHasItsOwnOnlyWhenTheSectionSaysSo) {
  const std::string all =
      HeaderRef("A") + HeaderRef("B", "first") + FooterRef("F") + FooterRef("G", "first");
  // Section 1 names B but does not ask for a first page, so B is imported by section 2, which asks
  // and inherits the reference. Section 3 turns it off. Section 4 then points back to 2 without
  // '=', since the section before it has no first page header.
  EXPECT_THAT(Slots(WithHeaders({all, "<w:titlePg/>", "<w:titlePg w:val='0'/>", "<w:titlePg/>"})),
              ElementsAre("[A] - [F] -", "1= [B] 1= [G]", "1= - 1= -", "1= 2 1= 2"));
}

TEST(Headers, APartIsImportedOnceAndThenLinked) {
  // B in the fourth section breaks the row, so the fifth goes back to section 1 by number alone,
  // and the sixth, which inherits A, has the same bare 1. A second import would show as another
  // [A].
  EXPECT_THAT(
      Slots(WithHeaders({HeaderRef("A"), HeaderRef("A"), "", HeaderRef("B"), HeaderRef("A"), ""})),
      ElementsAre("[A] - - -", "1= - - -", "1= - - -", "[B] - - -", "1 - - -", "1 - - -"));
}

TEST(Headers, AFirstPageWithoutOneGetsAnEmptyText) {
  // The empty text is made beside a header or footer that the section has, its own or a linked
  // one. The first section has no footer, so both its footer slots stay '-'.
  EXPECT_THAT(
      Slots(WithHeaders({HeaderRef("A") + "<w:titlePg/>", FooterRef("F") + "<w:titlePg/>"})),
      ElementsAre("[A] [] - -", "1= [] [F] []"));
  // A linked one is not covered up.
  EXPECT_THAT(Slots(WithHeaders(
                  {HeaderRef("A", "first") + "<w:titlePg/>", HeaderRef("B") + "<w:titlePg/>"})),
              ElementsAre("- [A] - -", "[B] 1= - -"));
}

TEST(Headers, AReferenceThatLeadsToNoHeaderGivesNone) {
  // The third element is wrapped in std::string because the elements of a braced list in a
  // range-for must share one type. F is a footer's id, and the part behind footerRoot has a footer
  // as its root, so the kind is checked in the relationship and in the part.
  for (const std::string& reference :
       {HeaderRef("A", "even") + FooterRef("F", "even"), HeaderRef("A", "other"),
        std::string("<w:headerReference r:id='A'/>"), HeaderRef("F"), HeaderRef("unknown"),
        HeaderRef("missing"), HeaderRef("external"), HeaderRef("footerRoot")}) {
    DocxBuilder docx = WithHeaders({reference, ""});
    docx.Internal("missing", RelationshipType::Header, "missing.xml")
        .External("external", RelationshipType::Header, "A.xml")
        .Internal("footerRoot", RelationshipType::Header, "F.xml");
    // The second row shows that a failed reference is not inherited either.
    EXPECT_THAT(Slots(docx), ElementsAre("- - - -", "- - - -")) << reference;
  }
}

TEST(Headers, StayInTheirHalfOfThePage) {
  const auto distances = [](const std::string& page) {
    const BlockView view = Import(WithHeaders({HeaderRef("A") + FooterRef("F") + page}));
    return view.Section(1).header.distances.values;
  };
  EXPECT_THAT(distances(""), ElementsAre(720, 720, 720, 720));
  // Half the height of 15840 is 7920. A distance that reaches it becomes 0, while 7919 still
  // counts.
  EXPECT_THAT(distances("<w:pgMar w:header='7920' w:footer='7919'/>"),
              ElementsAre(0, 0, 7919, 7919));
  // The tall page has room for 65540, so it is the field's limit of 32767 that applies. A negative
  // distance becomes 0, unlike a margin, which keeps its size.
  EXPECT_THAT(distances("<w:pgSz w:h='200000'/><w:pgMar w:header='65540' w:footer='-1'/>"),
              ElementsAre(32767, 32767, 0, 0));
}

TEST(Headers, TheLastParagraphCarriesTheEndMark) {
  const auto textOf = [](const std::string& content) {
    const BlockView view = Import(WithHeaders({HeaderRef("A")}).Header("A", content));
    EXPECT_EQ(view.SectionCount(), 1u);
    return view.SectionStory(1, HeaderSlot::Header).value().Text();
  };
  EXPECT_EQ(textOf(""), u"");
  // Section properties inside a header split nothing. The last paragraph's mark is the end mark,
  // so no line feed follows b.
  EXPECT_EQ(textOf(ParagraphXml("a", SectionXml()) + ParagraphXml("b") + SectionXml()), u"a\nb");
  // Whole paragraphs go when it does not fit into one chunk.
  const std::string half = ParagraphXml(std::string(32767, 'x'));
  // 32767 and 32766 characters with a mark between them make 65534, and the end mark makes 65535.
  EXPECT_EQ(textOf(half + ParagraphXml(std::string(32766, 'y'))).size(), 65534u);
  // Two halves with their marks come to 65536, one too many, so the second goes, b goes with it,
  // and an empty paragraph ends the text. EXPECT_TRUE keeps a failure from printing the long
  // strings.
  EXPECT_TRUE(textOf(half + half + ParagraphXml("b")) == std::u16string(32767, u'x') + u'\n');
}

}  // namespace
}  // namespace zq
