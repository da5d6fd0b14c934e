/*
 * Checks which source wins when a cell's borders, margins, shading and text format can come from
 * the cell, its row, the table or a table style. Each test writes a small table as markup, imports
 * it and reads the formats back; since a row of the source becomes a table of its own, Tables()[n]
 * is row n here. Several tests use rows that are alike or nearly so, where a format carried over
 * from the row above would show as a wrong border, fill or option. Border widths are given in
 * points and expected in twips, 20 to the point, with sides in the order left, top, right, bottom.
 */
#include <gtest/gtest.h>

#include "import/tables/table_fixture.h"
#include "support/export_helpers.h"
#include "support/printers.h"

namespace zq::table_fixture {
namespace {

std::string Fill(const std::string& color) {
  return "<w:shd w:val='clear' w:fill='" + color + "'/>";
}

std::string Part(const std::string& type, const std::string& content) {
  return "<w:tblStylePr w:type='" + type + "'>" + content + "</w:tblStylePr>";
}

// Every row holds the same three texts, so tests find cells by position rather than by text. With
// three paragraphs to a row, paragraph 3 is the first one of the second row. The style has to be
// passed as the inside of a table style with the id "t", to which the table refers.
BlockView ImportStyled(const std::string& style, int rows, const std::string& props) {
  std::string content;
  for (int row = 0; row < rows; ++row) content += Row(Cell("a") + Cell("b") + Cell("c"));
  return Import(OnPage(Table({900, 900, 900}, content, Val("tblStyle", "t") + props))
                    .Styles("<w:style w:type='table' w:styleId='t'>" + style + "</w:style>"));
}

TEST(TableFormat, BordersComeFromTheCellTheRowAndTheTable) {
  const std::string own =
      Wrap("tcBorders", Line("left", 5) + Val("top", "none") + Val("right", "nil"));
  // The exception stands in the row itself, ahead of its cells, and so the row is wrapped by hand
  // below.
  const std::string exception = Wrap("tblPrEx", Wrap("tblBorders", Line("insideV", 4)));
  const BlockView block = ImportTables(
      Table({900, 900},
            Row(Cell("a", own) + Cell("b")) + Wrap("tr", exception + Cell("c") + Cell("d")) +
                Row(Cell("e") + Cell("f")),
            Wrap("tblBorders", Line("top", 1) + Line("insideH", 2) + Line("insideV", 3) +
                                   "<w:bottom w:val='single' w:sz='8' w:color='FF0000'/>")));
  const CellFormat& first = block.Tables()[0].Cell(0, 0).format;
  // The cell's own left border gives 5 * 20 = 100. Its top is "none", which lets the table's top
  // of 20 through, while "nil" on the right leaves no border at all. The bottom is an inner edge
  // and takes insideH, 40.
  EXPECT_EQ(first.borderWidths, (Sides<I16>{100, 20, 0, 40}));
  // The left margin is the usual 108 less the 100 of the border on that side; the right side has
  // no border and keeps 108.
  EXPECT_EQ(first.margins, (Sides<I16>{8, 0, 108, 0}));
  // The second cell's left edge lies inside the row, so it takes the exception's insideV of 4
  // points in place of the table's 3. The table names no right border, hence 0.
  EXPECT_EQ(block.Tables()[1].Cell(0, 1).format.borderWidths, (Sides<I16>{80, 40, 0, 40}));
  const CellFormat& last = block.Tables()[2].Cell(0, 1).format;
  EXPECT_EQ(last.borderWidths, (Sides<I16>{60, 40, 0, 20}));
  EXPECT_EQ(last.borderColors, (Sides<U32>{kAutoColor, kAutoColor, kAutoColor, Rgb(255, 0, 0)}));
}

TEST(TableFormat, RowOptionsMarginsAndShading) {
  const std::string table = Table(
      {900, 900},
      Row(Cell("dark", Fill("202020") + Val("vAlign", "bottom") + Wrap("tcMar", Width("top", 30))) +
              Cell("grey"),
          "<w:cantSplit/><w:tblHeader/><w:trHeight w:val='400' w:hRule='exact'/>"),
      Fill("808080") + Wrap("tblCellMar", Width("start", 7) + Width("right", 50, "pct")));
  const BlockView block = ImportTables(table);
  const CellFormat& dark = block.Tables()[0].Cell(0, 0).format;
  // The left side stays at the usual 108, as "start" is not taken for it, and the right margin
  // given in "pct" counts as 0. Only the top comes from the cell itself.
  EXPECT_EQ(dark.margins, (Sides<I16>{108, 30, 0, 0}));
  EXPECT_EQ(dark.alignment, CellAlignment::Bottom);
  EXPECT_EQ(dark.rowHeight, 400);
  EXPECT_EQ(dark.rowOptions, (Flags<RowOption>{RowOption::CannotSplit, RowOption::Header}));
  EXPECT_EQ(block.Tables()[0].Cell(0, 1).format.shading, 0x808080u);
  // Automatic text colour turns white on the dark fill 202020 but stays automatic on 808080.
  EXPECT_EQ(block.RunWith(u"dark").record.color, kWhite);
  EXPECT_EQ(block.RunWith(u"grey").record.color, kAutoColor);

  // The same markup under version 15 keeps the ban on splitting and leaves out the header option.
  EXPECT_EQ(ImportTables(table, kHostVersion15).Tables()[0].Cell(0, 0).format.rowOptions,
            Flags<RowOption>(RowOption::CannotSplit));
}

// Rows mostly repeat the one above them; each still takes its own place and its own differences.
TEST(TableFormat, RepeatedRowsKeepTheirPlaceAndTheirDifferences) {
  std::string rows;
  for (const auto& [first, second, props] : {std::tuple{Cell("a0"), "b0", ""},
                                             {Cell("a1"), "b1", ""},
                                             {Cell("a2"), "b2", "<w:cantSplit/>"},
                                             {Cell("c3", Fill("FF0000")), "b3", ""},
                                             {Cell("a4"), "b4", ""},
                                             {Cell("a5"), "b5", ""}}) {
    rows += Row(first + Cell(second), props);
  }
  const BlockView block =
      ImportTables(Table({900, 900}, rows,
                         Fill("202020") + Wrap("tblBorders", Line("top", 1) + Line("bottom", 2) +
                                                                 Line("insideH", 3))));
  const auto format = [&](size_t row, size_t cell) -> const CellFormat& {
    return block.Tables()[row].Cell(0, cell).format;
  };
  // Only the outer edges take the table's top of 1 point and bottom of 2; the edges between rows
  // take insideH, 3 * 20 = 60. The last row is like the one above it and must still end in 40.
  const std::pair<int, int> topAndBottom[] = {{20, 60}, {60, 60}, {60, 60},
                                              {60, 60}, {60, 60}, {60, 40}};
  for (size_t row = 0; row < std::size(topAndBottom); ++row) {
    for (const size_t cell : {0, 1}) {
      const Sides<I16>& widths = format(row, cell).borderWidths;
      EXPECT_EQ(std::pair(int{widths.top}, int{widths.bottom}), topAndBottom[row]) << row;
    }
  }
  EXPECT_TRUE(format(2, 1).rowOptions.Has(RowOption::CannotSplit));
  // The option belongs to row 2 alone and must not pass to the row after it.
  EXPECT_FALSE(format(3, 1).rowOptions.Has(RowOption::CannotSplit));
  EXPECT_EQ(format(3, 0).shading, Rgb(255, 0, 0));
  // Row 3 had a fill of its own in this column, and the next row has to return to the table's
  // 202020, which is 32 in each part.
  EXPECT_EQ(format(4, 0).shading, Rgb(32, 32, 32));
  for (const auto* text : {u"a0", u"a1", u"b1", u"b2", u"b3", u"a4", u"b5"}) {
    EXPECT_EQ(block.RunWith(text).record.color, kWhite) << ToUtf8(text);
  }
  // Red is not dark enough for white text, though b3 in the same row keeps the table's dark fill
  // and is white.
  EXPECT_EQ(block.RunWith(u"c3").record.color, kAutoColor);
}

// A cell takes its row's shading and margins when it begins, so a row's exceptions that come
// after its first cell reach none of its cells, while the same exceptions before the first cell of
// the next row reach all of it: the two rows end with the same properties but differ.
TEST(TableFormat, ARowLikeTheOneAboveStillTakesWhatItsCellsBeganWith) {
  const std::string exceptions =
      Wrap("tblPrEx", Fill("FF0000") + Wrap("tblCellMar", Width("top", 40)));
  const BlockView block =
      ImportTables(Table({900}, Row(Cell("first")) + Wrap("tr", Cell("late") + exceptions) +
                                    Wrap("tr", exceptions + Cell("early")) + Row(Cell("last"))));
  const CellFormat& late = block.Tables()[1].Cell(0, 0).format;
  const CellFormat& early = block.Tables()[2].Cell(0, 0).format;
  EXPECT_EQ(late.shading, kNoShading);
  EXPECT_EQ(late.margins.top, 0);
  EXPECT_EQ(early.shading, Rgb(255, 0, 0));
  EXPECT_EQ(early.margins.top, 40);
}

// Between rows alike, a row's exceptions reach neither the row below it nor the one below that.
TEST(TableFormat, ARowsExceptionsStayInTheirRow) {
  const std::string exception = Wrap("tblPrEx", Wrap("tblBorders", Line("insideH", 4)));
  std::string rows = Row(Cell("a")) + Wrap("tr", exception + Cell("b"));
  for (const char* text : {"c", "d", "e"}) rows += Row(Cell(text));
  const BlockView block = ImportTables(Table({900}, rows));
  const auto topAndBottom = [&](size_t row) {
    const Sides<I16>& widths = block.Tables()[row].Cell(0, 0).format.borderWidths;
    return std::pair(int{widths.top}, int{widths.bottom});
  };
  // Inside the table both edges of the row are inner ones, so both take 4 * 20 = 80. The table
  // itself has no borders, and the row below shows 0 even on the edge it shares with this row.
  EXPECT_EQ(topAndBottom(1), std::pair(80, 80));
  EXPECT_EQ(topAndBottom(2), std::pair(0, 0));
  EXPECT_EQ(topAndBottom(3), std::pair(0, 0));
}

TEST(TableStyle, BandsAndCornersFollowTheLook) {
  // Each part has a fill whose red is a letter.
  std::string parts;
  for (const auto& [type, red] : {std::pair{"firstRow", "46"},
                                  {"lastRow", "4C"},
                                  {"firstCol", "66"},
                                  {"lastCol", "6C"},
                                  {"band1Horz", "31"},
                                  {"band2Horz", "32"},
                                  {"band1Vert", "61"},
                                  {"band2Vert", "62"},
                                  {"seCell", "53"}}) {
    parts += Part(type, Wrap("tcPr", Fill(std::string(red) + "FFFF")));
  }
  // The look is a set of hexadecimal flags. 04A0 asks for the first row, the first column and
  // bands of rows, 0280 for the first column and bands of columns, and 0540 for the last row, the
  // last column and bands of rows. Bands are counted from after the first row or column when that
  // has its own part. A band size of 7 is expected to act as 3: three rows of "1", then one of
  // "2". Where the last row and column meet, the corner's part wins.
  const struct {
    std::string look, rowBand, expected;
  } cases[] = {
      {"04A0", "1", "FFF f11 f22 f11 f22 "},
      {"0420", "2", "FFF 111 111 222 222 "},
      {"0280", "1", "fab fab fab fab fab "},
      {"0540", "7", "11l 11l 11l 22l LLS "},
  };
  for (const auto& [look, rowBand, expected] : cases) {
    const BlockView block = ImportStyled(
        Wrap("tblPr", Val("tblStyleRowBandSize", rowBand) + Val("tblStyleColBandSize", "1")) +
            parts,
        5, Val("tblLook", look));
    std::string letters;
    for (const TableView& row : block.Tables()) {
      // The red of the fill is the letter itself, 0x46 being "F", so a table reads as one word for
      // each row.
      for (const CellView& cell : row.cells) letters += static_cast<char>(Red(cell.format.shading));
      letters += ' ';
    }
    EXPECT_EQ(letters, expected) << look;
  }
}

// The rows of a band belong to the same parts of the table, and still differ in where they stand
// in their band: one that repeats the row above takes the borders of its own place.
TEST(TableStyle, RowsOfOneBandTakeTheBordersOfTheirPlaceInIt) {
  const std::string band = Part(
      "band1Horz",
      Wrap("tcPr", Wrap("tcBorders", Line("top", 1) + Line("bottom", 2) + Line("insideH", 3))));
  const BlockView block = ImportStyled(Wrap("tblPr", Val("tblStyleRowBandSize", "2")) + band, 7,
                                       Val("tblLook", "0400"));
  // Rows 0 and 1 form the first band: top 20, inner edge 60, bottom 40. Rows 2 and 3 are the
  // second band, for which the style has no part, and rows 4 and 5 repeat the first. Row 6 begins
  // a second band again.
  const std::pair<int, int> topAndBottom[] = {{20, 60}, {60, 40}, {0, 0}, {0, 0},
                                              {20, 60}, {60, 40}, {0, 0}};
  for (size_t row = 0; row < std::size(topAndBottom); ++row) {
    const Sides<I16>& widths = block.Tables()[row].Cell(0, 1).format.borderWidths;
    EXPECT_EQ(std::pair(int{widths.top}, int{widths.bottom}), topAndBottom[row]) << row;
  }
}

TEST(TableStyle, FormatsTheTextAndLiesBeneathTheTablesOwnBorders) {
  const BlockView block = ImportStyled(
      Wrap("rPr", "<w:i/>") +
          Wrap("tblPr", Wrap("tblBorders", Line("left", 1) + Line("bar", 9) + Line("right", 1))) +
          Part("firstRow", Wrap("rPr", "<w:b/>") +
                               Wrap("tcPr", Wrap("tcBorders", Line("bottom", 3) + Line("tl2br", 9) +
                                                                  Line("insideV", 4)))),
      2, Wrap("tblBorders", Line("left", 2)));
  // The table's own left border of 2 points covers the style's 1. The right edge takes the first
  // row's insideV, 80, and the bottom its 60. The diagonal and the "bar" belong to none of the
  // four sides and leave no trace.
  EXPECT_EQ(block.Tables()[0].Cell(0, 0).format.borderWidths, (Sides<I16>{40, 0, 80, 60}));
  // The second row takes nothing from the first row's part, not even on the edge between them;
  // only the style's right border remains.
  EXPECT_EQ(block.Tables()[1].Cell(0, 2).format.borderWidths, (Sides<I16>{0, 0, 20, 0}));
  // The last cell of the first row and the first cell of the second: bold comes from the first
  // row's part, italic from the whole style.
  const FontRecord& header = block.Paragraphs()[2].runs.at(0).font;
  const FontRecord& body = block.Paragraphs()[3].runs.at(0).font;
  EXPECT_TRUE(header.weight == kBoldWeight && header.italic);
  EXPECT_TRUE(body.weight == kNormalWeight && body.italic);
}

TEST(TableStyle, LiesBeneathTheStylesOfParagraphs) {
  // The default paragraph style and the table style disagree on size and on the space after, and
  // the paragraph style is to win both. Bold, red and centring are named by the table style alone
  // and must come through. Quote adds only italics and gets the rest through Normal.
  const std::string styles =
      "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'>" + Val("name", "Normal") +
      Wrap("pPr", "<w:spacing w:after='120'/>") +
      Wrap("rPr", "<w:rFonts w:ascii='Georgia' w:hAnsi='Georgia'/><w:sz w:val='28'/>") +
      "</w:style><w:style w:type='paragraph' w:styleId='Quote'>" + Val("name", "Quote") +
      Val("basedOn", "Normal") + Wrap("rPr", "<w:i/>") +
      "</w:style><w:style w:type='table' w:styleId='t'>" +
      Wrap("pPr", "<w:jc w:val='center'/><w:spacing w:after='0'/>") +
      Wrap("rPr", "<w:b/><w:color w:val='FF0000'/><w:sz w:val='18'/>") + "</w:style>";
  const std::string quoted =
      Wrap("p", Wrap("pPr", Val("pStyle", "Quote")) + Wrap("r", Wrap("t", "b")));
  const BlockView block =
      Import(OnPage(Table({900, 900}, Row(Cell("a") + CellOf(quoted)), Val("tblStyle", "t")))
                 .Styles(styles));

  // The same checks run on the block and on what comes back after export and import, so export
  // must keep this order of styles too.
  const RoundTrip again = ExportAndImport(block.Bytes());
  for (const BlockView* view : {&block, &again.block}) {
    for (const auto& [text, italic] : {std::pair{u"a", 0}, {u"b", 1}}) {
      SCOPED_TRACE(italic);
      const RunView& run = view->RunWith(text);
      EXPECT_EQ(run.font.Face(), u"Georgia");
      // A size of 28 half-points is 14 points or 280 twips, stored as a negative height; the table
      // style's 18 would have given -180.
      EXPECT_EQ(run.font.height, -280);
      EXPECT_EQ(run.font.weight, kBoldWeight);
      EXPECT_EQ(run.font.italic, italic);
      EXPECT_EQ(run.record.color, Rgb(255, 0, 0));
    }
    for (const size_t paragraph : {0, 1}) {
      const HostParaFormat& format = view->Paragraphs()[paragraph].format;
      EXPECT_TRUE(format.flags.Has(ParagraphFlag::AlignCenter));
      EXPECT_EQ(format.spaceAfter, 120);
    }
  }
}

}  // namespace
}  // namespace zq::table_fixture
