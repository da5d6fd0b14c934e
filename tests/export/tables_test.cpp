// Tables: their grid, borders, merges and nesting, and cell ranges that make no sense.
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frame/limits.h"
#include "support/export_helpers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int32_t kWidth = ChunkBuilder::kCellWidth;
// Marks a cell taken up by the one to its left, kAbove one taken up by the cell above; a cell
// inside a merged block can have both.
constexpr MergeState kLeft = MergeState::AbsorbedHorizontally;
constexpr MergeState kAbove = MergeState::AbsorbedVertically;

// The body in short: a table in <>, a row in [], a cell in (), and '.' ends each paragraph.
std::string Outline(const UnpackedDocx& docx) {
  // Tags must be spelled exactly like a key, so w:tblPr or an opening w:p leaves no sign. An empty
  // paragraph can be a single self-closing tag, hence two keys for '.'; '$' stands for section
  // properties.
  static const std::map<std::string, char> kSigns{
      {"<w:tbl>", '<'}, {"</w:tbl>", '>'}, {"<w:tr>", '['}, {"</w:tr>", ']'},   {"<w:tc>", '('},
      {"</w:tc>", ')'}, {"</w:p>", '.'},   {"<w:p/>", '.'}, {"<w:sectPr>", '$'}};
  const std::string xml = BodyXml(docx);
  std::string outline;
  for (size_t at = 0; at < xml.size();) {
    const size_t end = xml[at] == '<' ? xml.find('>', at) + 1 : at + 1;
    const auto sign = kSigns.find(xml.substr(at, end - at));
    if (sign != kSigns.end()) outline += sign->second;
    if (xml[at] != '<') outline += xml[at];
    at = end;
  }
  return outline;
}

// Margins are left, top, right, bottom. Colours hold red in the lowest byte: 0xFF comes out as
// FF0000 and the shading 0xFF00 as 00FF00.
CellFormat Bordered(int16_t width) {
  CellFormat format = PlainCell();
  format.borderWidths = {width, width, width, width};
  format.borderColors = {0xFF, 0xFF, 0xFF, 0xFF};
  format.margins = {100, 1, 200, 2};
  format.shading = 0xFF00;
  return format;
}

// Tests append text first and lay tables over it afterwards. A cell is a range of numbers taken
// from Body().Next(), with both ends included. The numbers belong to the current m_block, so cells
// must be made anew once a test assigns another block.
class ExportTables : public testing::Test {
 protected:
  ChunkBuilder& Body() { return m_block.Body(); }
  UnpackedDocx Result() { return Export(m_block.Build()); }

  // A cell over the text from `first` to what was appended last.
  HostCell CellFrom(uint16_t first, int32_t column, const CellFormat& format = PlainCell()) {
    // If nothing was appended since first, last becomes first - 1, which is how EmptyCell gets its
    // empty range.
    const auto last = static_cast<uint16_t>(Body().Next() - 1);
    return {first, last, column * kWidth, kWidth, Body().CellFormatNumber(format), {}, {}};
  }

  HostCell Cell(std::u16string_view text, int32_t column, const CellFormat& format = PlainCell()) {
    // Must be read before the text is appended, or the cell would start behind its own text.
    const uint16_t first = Body().Next();
    Body().Paragraph(text);
    return CellFrom(first, column, format);
  }

  HostCell EmptyCell(Flags<MergeState> merge, int32_t column) {
    HostCell cell = CellFrom(Body().Next(), column);
    cell.merge = merge;
    return cell;
  }

  BlockBuilder m_block = StyledBlock();
};

// Borders and margins that the four cells share move up to the table. A border of 20 gives w:sz 8
// and also widens the side margins, 100 + 20 = 120 and 200 + 20 = 220, while top and bottom stay 1
// and 2.
TEST_F(ExportTables, GivesTheTableWhatItsCellsHaveInCommon) {
  Body().Table(2, {u"a", u"b", u"c", u"d"}, Bordered(20));
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(a.)(b.)][(c.)(d.)]>.");

  std::string borders;
  for (const std::string side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
    borders += "<w:" + side + " w:val='single' w:sz='8' w:space='0' w:color='FF0000'/>";
  }
  EXPECT_EQ(docx.ContentOf("w:tblPr"),
            "<w:tblW w:w='0' w:type='auto'/><w:jc w:val='left'/><w:tblInd w:w='120' w:type='dxa'/>"
            "<w:tblBorders>" +
                borders +
                "</w:tblBorders><w:tblLayout w:type='fixed'/><w:tblCellMar>"
                "<w:top w:w='1' w:type='dxa'/><w:left w:w='120' w:type='dxa'/>"
                "<w:bottom w:w='2' w:type='dxa'/><w:right w:w='220' w:type='dxa'/></w:tblCellMar>");
  EXPECT_EQ(docx.ContentOf("w:tblGrid"), "<w:gridCol w:w='2000'/><w:gridCol w:w='2000'/>");
  EXPECT_THAT(docx.Elements("w:trPr"), testing::IsEmpty());
  EXPECT_THAT(
      docx.Elements("w:tcPr"),
      testing::Each("<w:tcPr><w:tcW w:w='2000' w:type='dxa'/>"
                    "<w:shd w:val='clear' w:fill='00FF00'/><w:vAlign w:val='top'/></w:tcPr>"));
}

TEST_F(ExportTables, TellsHowARowAndACellDiffer) {
  const CellFormat usual = Bordered(20);
  CellFormat odd = usual;
  // 637 * 8 / 20 = 254.8, written as 255. Without a left border the left margin is 100 instead of
  // the table's 120, so the cell needs a w:tcMar of its own.
  odd.borderWidths.top = 637;
  odd.borderWidths.left = 0;
  odd.alignment = CellAlignment{3};
  odd.rowOptions = {RowOption::CannotSplit, RowOption::Header};
  odd.rowHeight = 500;
  // A braced list is evaluated from left to right, so the texts are appended in the order of the
  // cells. The gap between a at column 0 and b at column 3 is closed by letting a span 3 grid
  // columns. The second row leaves columns 0 and 3 free, which become w:gridBefore and
  // w:gridAfter.
  Body().TableOver(2, {Cell(u"a", 0, usual), Cell(u"b", 3, usual),  //
                       Cell(u"c", 1, odd), Cell(u"d", 2, usual)});
  const UnpackedDocx docx = Result();
  EXPECT_THAT(docx.Elements("w:trPr"),
              ElementsAre("<w:trPr><w:cantSplit/><w:tblHeader/>"
                          "<w:gridBefore w:val='1'/><w:wBefore w:w='2000' w:type='dxa'/>"
                          "<w:gridAfter w:val='1'/><w:wAfter w:w='2000' w:type='dxa'/>"
                          "<w:trHeight w:val='500' w:hRule='atLeast'/></w:trPr>"));
  EXPECT_THAT(docx.Elements("w:gridSpan"), ElementsAre("<w:gridSpan w:val='3'/>"));
  EXPECT_EQ(docx.Elements("w:tcPr").at(2),
            "<w:tcPr><w:tcW w:w='2000' w:type='dxa'/><w:tcBorders>"
            "<w:top w:val='single' w:sz='255' w:space='0' w:color='FF0000'/><w:left w:val='nil'/>"
            "</w:tcBorders><w:shd w:val='clear' w:fill='00FF00'/>"
            "<w:tcMar><w:left w:w='100' w:type='dxa'/></w:tcMar></w:tcPr>");
}

// Tables that touch state the facing edges on their cells even where there is no border: the
// bottom of a and the top of b. The third table has a paragraph before it and needs neither.
TEST_F(ExportTables, KeepsTheBordersBetweenAdjacentTablesOfAnyList) {
  Body().Table(1, {u"a"}, PlainCell(), TableList::SecondExtra).Table(1, {u"b"});
  Body().Paragraph(u"").Table(1, {u"c"}, PlainCell(), TableList::FirstExtra);
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(a.)]><[(b.)]>.<[(c.)]>.");
  EXPECT_THAT(docx.Elements("w:tcBorders"),
              ElementsAre("<w:tcBorders><w:bottom w:val='nil'/></w:tcBorders>",
                          "<w:tcBorders><w:top w:val='nil'/></w:tcBorders>"));
}

// Cells absorbed to the left vanish into a wider one, 3 * 2000 = 6000; those absorbed from above
// stay as empty cells marked continue. In the last row kLeft alone is enough for columns 1 and 2.
// The continued cells show the shading of a, not that of their own plain format.
TEST_F(ExportTables, MergesCellsInBothDirections) {
  Body().TableOver(
      4, {Cell(u"a", 0, Bordered(0)), EmptyCell(kLeft, 1), EmptyCell(kLeft, 2), Cell(u"b", 3),  //
          EmptyCell(kAbove, 0), EmptyCell({kLeft, kAbove}, 1), EmptyCell({kLeft, kAbove}, 2),
          Cell(u"c", 3),  //
          EmptyCell(kAbove, 0), EmptyCell(kLeft, 1), EmptyCell(kLeft, 2), EmptyCell(kAbove, 3)});
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(a.)(b.)][(.)(c.)][(.)(.)]>.");
  const auto merged = [](const std::string& value) {
    return HasSubstr("<w:tcW w:w='6000' w:type='dxa'/><w:gridSpan w:val='3'/><w:vMerge w:val='" +
                     value + "'/><w:shd w:val='clear' w:fill='00FF00'/>");
  };
  EXPECT_THAT(docx.Elements("w:tcPr"),
              ElementsAre(merged("restart"), Not(HasSubstr("vMerge")), merged("continue"),
                          HasSubstr("restart"), merged("continue"), HasSubstr("continue")));
}

// The cell at the edge is absorbed and has a plain format, so the border has to come from a.
TEST_F(ExportTables, GivesAMergedCellAtTheEdgeItsOwnRightBorder) {
  Body().TableOver(2, {Cell(u"a", 0, Bordered(20)), EmptyCell(kLeft, 1),  //
                       Cell(u"b", 0), Cell(u"c", 1)});
  EXPECT_THAT(Result().Elements("w:tcPr").at(0), HasSubstr("<w:right w:val='single'"));
}

// The first cell has nothing to its left or above it and stays as an empty cell. The cell with c
// holds text that a merge would drop, so its flags are ignored.
TEST_F(ExportTables, IgnoresMergesThatWouldLoseOrMoveText) {
  std::vector cells{EmptyCell({kLeft, kAbove}, 0),
                    Cell(u"a", 1),
                    EmptyCell({}, 2),
                    Cell(u"b", 0),
                    Cell(u"c", 1),
                    Cell(u"d", 2)};
  cells[4].merge = {kLeft, kAbove};
  Body().TableOver(3, cells);
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(.)(a.)(.)][(b.)(c.)(d.)]>.");
  EXPECT_THAT(docx.Xml(), Not(HasSubstr("vMerge")));
}

TEST_F(ExportTables, NestsTablesAndEndsEachCellWithAParagraph) {
  Body().Table(1, {u"a"}, Bordered(20), TableList::FirstExtra);
  // Has to be made before more text is appended, because CellFrom reaches to the last item.
  const HostCell filled = CellFrom(1, 0);
  const uint16_t start = Body().Next();
  Body().Paragraph(u"b").Table(2, {u"c", u"d"}, PlainCell(), TableList::FirstExtra).Paragraph(u"e");
  Body().TableOver(2, {filled, CellFrom(start, 1)});
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(<[(a.)]>.)(b.<[(c.)(d.)]>e.)]>.");
  // This table has the format that gets 120 at the top level; nested, it gets 0.
  EXPECT_EQ(docx.Elements("w:tblInd").at(1), "<w:tblInd w:w='0' w:type='dxa'/>");
}

// Each line of the part is indented by the number of elements open around it.
std::string FirstMisindentedLine(const ByteVector& part) {
  std::istringstream lines(std::string(part.begin(), part.end()));
  std::string line;
  std::getline(lines, line);  // the declaration
  size_t depth = 0;
  while (std::getline(lines, line)) {
    const size_t tabs = line.find_first_not_of('\t');
    const bool closes = line.compare(tabs, 2, "</") == 0;
    // An element that opens and closes on one line leaves the depth as it is.
    const bool opens = !closes && line.back() == '>' && line[line.size() - 2] != '/' &&
                       line.find("</", tabs) == std::string::npos;
    // A closing tag stands at the depth of its opening one, so the depth drops before the
    // comparison; after an opening tag it grows for the lines that follow.
    if (closes) --depth;
    if (tabs != depth) return line;
    if (opens) ++depth;
  }
  return {};
}

// Cells that look alike share their markup at the depth where it was written.
TEST_F(ExportTables, IndentsCellsThatLookAlikeAtEachDepth) {
  const HostCell a = Cell(u"a", 0);
  const HostCell b = Cell(u"b", 1);
  const uint16_t start = Body().Next();
  // These cells look like a and b but lie deeper, and f to k return to the outer depth, so markup
  // reused across depths would be indented wrongly.
  Body().Paragraph(u"x").Table(3, {u"c", u"d", u"e"}, PlainCell(), TableList::FirstExtra);
  std::vector<HostCell> cells{a, b, CellFrom(start, 2)};
  for (const std::u16string_view text : {u"f", u"g", u"h", u"i", u"j", u"k"}) {
    cells.push_back(Cell(text, static_cast<int32_t>(cells.size() % 3)));
  }
  Body().TableOver(3, cells);
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(a.)(b.)(x.<[(c.)(d.)(e.)]>.)][(f.)(g.)(h.)][(i.)(j.)(k.)]>.");
  EXPECT_EQ(FirstMisindentedLine(docx.Bytes(kMainPart)), "");
}

// The host has no paragraph after a table that ends its cell. The one that the markup needs there
// must not add the document's default spacing to the cell, nor a number of its own.
TEST_F(ExportTables, EndsACellAfterATableWithAParagraphLikeTheOneBefore) {
  HostParaFormat spaced = ListParagraph(ListType::Decimal);
  spaced.spaceBefore = 120;
  spaced.lineSpacing = HostParaFormat::kLineHeightBit | 240;
  const uint16_t start = Body().Next();
  Body().Paragraph(u"inner", spaced);
  const HostCell inner = CellFrom(start, 0);
  Body().TableOver(1, {inner}, TableList::FirstExtra).TableOver(1, {inner});
  const UnpackedDocx docx = Result();
  ASSERT_EQ(Outline(docx), "<[(<[(inner.)]>.)]>.");
  const std::vector<std::string> pPr = docx.Elements("w:pPr");
  // In order: the text of the inner cell, the paragraph added after the inner table, and the one
  // behind the outer table.
  ASSERT_EQ(pPr.size(), 3u);
  const std::string spacing = "<w:spacing w:before='120' w:line='240' w:lineRule='atLeast'/>";
  EXPECT_THAT(pPr[0], HasSubstr(spacing));
  EXPECT_THAT(pPr[1], HasSubstr(spacing));
  EXPECT_THAT(pPr[1], Not(HasSubstr("w:numPr")));
  EXPECT_THAT(pPr[1], HasSubstr("<w:rPr><w:sz w:val='20'/></w:rPr>"));
}

TEST_F(ExportTables, CutsAParagraphInWhichATableBegins) {
  // Text leaves the paragraph open, so the table begins in the middle of it. The part before the
  // table becomes a paragraph of its own, without the line break at its end and without the list
  // number, which goes to the cell alone.
  Body().Text(u"before\v");
  const uint16_t start = Body().Next();
  Body().Paragraph(u"cell", ListParagraph(ListType::Decimal)).TableOver(1, {CellFrom(start, 0)});
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "before.<[(cell.)]>.");
  EXPECT_THAT(docx.Xml(), Not(HasSubstr("<w:br")));
  EXPECT_EQ(docx.Elements("w:numPr").size(), 1u);
}

TEST_F(ExportTables, SplitsATableWhereSectionsEnd) {
  m_block.Section(3);
  // The four cells are the rows of one table that runs through three sections. It is cut where a
  // row starts a new section, and a paragraph with the section's properties follows each of the
  // first two pieces.
  Body().StartSection(1);
  std::vector cells{Cell(u"a", 0), Cell(u"b", 0)};
  Body().StartSection(2);
  const uint16_t start = Body().Next();
  Body().Table(1, {u"c"}, PlainCell(), TableList::FirstExtra);
  cells.push_back(CellFrom(start, 0));
  Body().StartSection(3);
  cells.push_back(Cell(u"d", 0));
  Body().TableOver(1, cells);
  const UnpackedDocx docx = Result();
  EXPECT_EQ(Outline(docx), "<[(a.)][(b.)]>$.<[(<[(c.)]>.)]>$.<[(d.)]>.");
  EXPECT_THAT(docx.Elements("w:tbl").at(2), HasSubstr("<w:tcBorders><w:top w:val='nil'/>"));
}

TEST_F(ExportTables, SetsATabAtTheRightEdgeOfTheCell) {
  HostParaFormat format = PlainParagraph();
  // The tab counts from the cell's left margin: 2000 - 100 - 200 = 1700. The border of 20 is not
  // taken off.
  format.tabs[0] = {HostTabKind::RightMargin, 0};
  Body().Paragraph(u"a", format).TableOver(1, {CellFrom(1, 0, Bordered(20))});
  EXPECT_THAT(Result().Xml(), HasSubstr("<w:tab w:val='right' w:pos='1700'/>"));
}

TEST_F(ExportTables, RefusesTablesThatCannotBeWritten) {
  // The cells passed in are made before the body runs, so their text lies in section 1 and that of
  // the added z cells in section 2. A section may end between rows but not inside one: with 4
  // columns and one cell passed in, the break falls inside the single row.
  const auto breakAfter = [this](int columns, std::vector<HostCell> cells) {
    m_block.Section(2);
    Body().StartSection(2);
    for (auto index = static_cast<int>(cells.size()); index < 4; ++index) {
      cells.push_back(Cell(u"z", index % columns));
    }
    Body().TableOver(columns, cells);
  };
  const std::function<void()> cases[] = {
      [&] { Body().TableOver(1, {}); },
      [&] { Body().TableOver(1, {EmptyCell({}, 0)}); },
      [&] { Body().Paragraph(u"a").TableOver(1, {CellFrom(0, 0)}); },
      [&] { Body().Table(1, {u"a"}).Draft().tables[0].cells[0].format = 2; },
      [&] {
        Body().Table(1, {u"a", u"b"}).Paragraph(u"c").TableOver(1, {CellFrom(3, 0)});
      },
      [&] {
        Body().TableOver(1, {Cell(u"a", 0), EmptyCell(kAbove, 1)});
      },
      [&] { breakAfter(4, {Cell(u"a", 0)}); },
      [&] { breakAfter(2, {Cell(u"a", 0)}); },
      [&] {
        // The first row is whole here; the break falls inside the second, between its absorbed
        // cell and z.
        breakAfter(2, {Cell(u"a", 0), Cell(u"b", 1), EmptyCell(kAbove, 0)});
      },
  };
  for (const auto& build : cases) {
    m_block = StyledBlock();
    Body().StartSection(1);
    build();
    // The distance from the start of the array is the index of the failing case.
    EXPECT_EQ(TryExport(m_block.Build()).code, FilterError::Internal) << &build - cases;
  }
}

TEST_F(ExportTables, LimitsNesting) {
  for (const size_t depth : {limits::kMaxTableDepth, limits::kMaxTableDepth + 1}) {
    m_block = StyledBlock();
    const HostCell cell = Cell(u"a", 0);
    // Tables over one and the same range nest, so each adds a level.
    for (size_t level = 0; level < depth; ++level) Body().TableOver(1, {cell});
    EXPECT_EQ(TryExport(m_block.Build()).code,
              depth > limits::kMaxTableDepth ? FilterError::Internal : FilterError::Ok);
  }
}

TEST_F(ExportTables, KeepsAllTextAndSoundCellsWhateverTheRanges) {
  // kWidth stands twice and is drawn 2 times in 6. With the extremes, adding a width to a left
  // edge can leave the range of int32_t.
  constexpr int32_t kLengths[] = {0,
                                  kWidth,
                                  kWidth,
                                  -1,
                                  std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max()};
  // A fixed seed and a plain remainder give the same cases with every standard library, while the
  // results of the standard distributions may differ.
  std::mt19937 random(1);
  const auto upTo = [&random](size_t most) { return static_cast<uint16_t>(random() % (most + 1)); };
  const auto length = [&] { return kLengths[upTo(std::size(kLengths) - 1)]; };
  // Matches a cell that does not end with a paragraph, a row without cells and a table without
  // rows.
  const std::regex unsound(R"([^.]\)|\[\]|<>)");
  int written = 0;
  for (int round = 0; round < 400; ++round) {
    m_block = StyledBlock();
    Body().Paragraph(u"ab").Paragraph(u"").Paragraph(u"cde").Paragraph(u"f").Paragraph(u"gh");
    for (int tables = 1 + upTo(2); tables > 0; --tables) {
      const size_t columns = 1 + upTo(1);
      std::vector<HostCell> cells(columns * (1 + upTo(1)), CellFrom(1, 0));
      for (HostCell& cell : cells) {
        // The braces fix the order of the draws. The range may start at 0, be reversed or end past
        // the last item.
        cell = {upTo(10), upTo(Body().Next()), length(),
                length(), cell.format,         Flags<MergeState>::FromBits(upTo(7)),
                {}};
      }
      Body().TableOver(columns, cells);
    }
    m_block.AddChunk().Text(u"z");
    const ExportResult result = TryExport(m_block.Build());
    // Refusing the tables is allowed; any other result has to be a readable package.
    if (result.code == FilterError::Internal) continue;
    ++written;
    std::string outline = Outline(UnpackedDocx(result.package));
    EXPECT_FALSE(std::regex_search(outline, unsound)) << outline;
    EXPECT_THAT(outline, testing::EndsWith("z."));
    // The signs of Outline sort before 'a', so this leaves the text alone, whose order must be
    // unchanged.
    std::erase_if(outline, [](char sign) { return sign < 'a'; });
    EXPECT_EQ(outline, "abcdefghz");
  }
  // Without this the test could pass by having every round refused.
  EXPECT_GT(written, 50);
}

}  // namespace
}  // namespace zq
