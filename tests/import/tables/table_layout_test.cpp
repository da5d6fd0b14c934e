/*
 * Checks how the tables of the source become rows of placed cells: which rows and paragraphs
 * survive, where a row begins and how wide its cells are. The tests write a table as markup,
 * import it and compare the position and width of each cell with numbers worked out from the
 * page's 9000 twips or from the room in an outer cell. Rows of one table share a grid that earlier
 * rows may already have widened or scaled, so some tests look at the second row rather than the
 * first.
 */
#include <gtest/gtest.h>

#include "import/tables/table_fixture.h"
#include "support/printers.h"

namespace zq::table_fixture {
namespace {

// The cells name no width, so their extents come from the grid alone.
const std::string kTwoCells = Row(Cell("a") + Cell("b"));

TEST(TableStructure, EachRowIsATableAndWrappersAreTransparent) {
  const auto inControl = [](const std::string& xml) {
    return Wrap("sdt", Wrap("sdtContent", xml));
  };
  const BlockView block = ImportTables(
      P("before") + Table({1000, 2000}, kTwoCells + inControl(Row(Wrap("customXml", Cell("c")) +
                                                                  CellOf(P("d") + P("e"))))));
  EXPECT_EQ(block.Text(), u"before\na\nb\nc\nd\ne\n");
  ASSERT_EQ(block.Tables().size(), 2u);
  EXPECT_EQ(block.Tables()[0].CellTexts(), (Texts{u"a", u"b"}));
  EXPECT_EQ(block.Tables()[1].CellTexts(), (Texts{u"c", u"d\ne"}));
}

TEST(TableStructure, WhatHasNoCellsIsPassedOverAndAnEmptyCellGetsAParagraph) {
  const BlockView block =
      ImportTables(Table({}, "") +
                   Table({1000}, Row("") + Row(CellOf("") + CellOf(Table({}, Row("")))) + Row(""),
                         Wrap("tblBorders", Line("top", 1) + Line("bottom", 2))));
  EXPECT_EQ(block.Text(), u"\n\n");
  ASSERT_EQ(block.Tables().size(), 1u);
  // The rows without cells do not count as first or last, so the one row left has both the table's
  // top of 20 and its bottom of 40.
  EXPECT_EQ(block.Tables()[0].Cell(0, 1).format.borderWidths, (Sides<I16>{0, 20, 0, 40}));
}

TEST(TableStructure, OnlyAnEmptyParagraphAfterANestedTableGoes) {
  const std::string inner = Table({500}, Row(Cell("n")));
  const BlockView block = ImportTables(
      Table({2000, 2000}, Row(CellOf(P("a") + inner + "<w:p/>") + CellOf(inner + P("b")))));
  ASSERT_EQ(block.Tables().size(), 3u);
  // An outer cell's text includes that of its nested table. The empty paragraph after the table is
  // gone from the first cell, while "b" in the second stays.
  EXPECT_EQ(block.Tables()[0].CellTexts(), (Texts{u"a\nn", u"n\nb"}));
  EXPECT_EQ(block.Tables()[2].CellTexts(), Texts{u"n"});
}

TEST(TableLayout, PlacesTheCellsOfAnOutermostRow) {
  const std::string wide = Width("tcW", 3000);
  // An indent is measured to the text, so the usual margin of 108 comes off: 608 gives 500.
  // Centring 6000 in 9000 gives 1500, but a table wider than the page starts at 0. Percentages are
  // in fiftieths: 2500 is half the page, 4500. Where a cell asks for 3000, the grid becomes 3000
  // and 1000 and is then scaled to 2000, giving 1500 and 500.
  const struct {
    std::string table;
    Extents extents;
  } cases[] = {
      {Table({1000, 2000}, kTwoCells), {{0, 1000}, {1000, 2000}}},
      {Table({1000, 2000}, kTwoCells, Width("tblInd", 608)), {{500, 1000}, {1500, 2000}}},
      {Table({1000, 2000}, kTwoCells, Width("tblInd", 109)), {{1, 1000}, {1001, 2000}}},
      {Table({1000, 5000}, kTwoCells, Val("jc", "center")), {{1500, 1000}, {2500, 5000}}},
      {Table({1000, 5000}, kTwoCells, Val("jc", "right")), {{3000, 1000}, {4000, 5000}}},
      {Table({5000, 5000}, kTwoCells, Val("jc", "center")), {{0, 5000}, {5000, 5000}}},
      {Table({3000, 6000}, kTwoCells, Width("tblW", 2500, "pct")), {{0, 1500}, {1500, 3000}}},
      {Table({1000, 1000}, Row(Cell("a", wide) + Cell("b")), Width("tblW", 2000)),
       {{0, 1500}, {1500, 500}}},
      {Table({600, 600}, Row(Cell("a"), Val("gridBefore", "1") + Width("wBefore", 1000))),
       {{1000, 600}}},
      {Table({600, 700}, Row(Cell("a"), Val("gridBefore", "3"))), {{0, 1300}}},
      {Table({}, Row(Cell("a", Span(2) + wide) + Cell("b"))), {{0, 3000}, {3000, 283}}},
      {Table({1000}, Row(Cell("a", Span(3)))), {{0, 1566}}},
      {Table({}, Row(Cell("a", Width("tcW", 500, "furlong")))), {{0, 283}}},
      {Table({}, Row(Cell("a", Span(2000000000)) + Cell("b", Span(2000000000)))),
       {{0, 4096 * 283}, {4096 * 283, 283}}},
  };
  // A column the grid lacks is 283 wide, so a span of 3 over one column of 1000 gives 1000 + 2 *
  // 283 = 1566. A width in an unknown unit is passed over. The huge span is held to 4096 columns,
  // and the cell after it gets a single one.
  for (const auto& [table, extents] : cases) {
    EXPECT_EQ(ExtentsOf(ImportTables(table).Tables().at(0)), extents) << table;
  }
}

// Rows that say where they stand take turns with rows that leave it to their table, which gives
// a value that is not known; a row without cells between them counts for nothing.
TEST(TableLayout, EachRowStandsWhereItSays) {
  const auto row = [](const char* text, const char* justification) {
    // An empty justification leaves the element out, so that the row has nothing to say and the
    // table decides.
    return Row(Cell(text), *justification ? Val("jc", justification) : "");
  };
  const BlockView block = ImportTables(
      Table({1000}, row("a", "center") + row("b", "") + Row("") + row("c", "right") + row("d", ""),
            Val("jc", "start")));
  ASSERT_EQ(block.Tables().size(), 4u);
  // A cell of 1000 leaves 8000 free: half of it when centred, all of it when set right. The other
  // two rows fall back to 0 and take nothing from the row above.
  const int32_t places[] = {4000, 0, 8000, 0};
  for (size_t at = 0; at < std::size(places); ++at) {
    EXPECT_EQ(ExtentsOf(block.Tables()[at]), (Extents{{places[at], 1000}})) << at;
  }
}

// Rows share the grid: a row like the one above still widens what scaling or a merge left narrow.
TEST(TableLayout, EachRowWidensTheGridThatTheRowsAboveLeft) {
  const std::string wide = Width("tcW", 3000);
  const std::string plain = Row(Cell("a", wide) + Cell("b"));
  const std::string merged = Row(Cell("a", wide + kAcrossRestart) + Cell("b", kAcross));
  const std::string before = Val("gridBefore", "1");
  const std::string threeAfterTwo = Row(Cell("a") + Cell("b") + Cell("c"), Val("gridBefore", "2"));
  // After a merged cell of 3000 over two columns of 1000, the second column has grown to 2000; the
  // next row then widens the first to 3000. With a table width of 2000, the first row leaves 1500
  // and 500. The second widens 1500 to 3000 again, and scaling 3500 to 2000 gives 1714 and 286.
  const struct {
    std::string table;
    Extents extents;
  } cases[] = {
      {Table({1000, 1000}, Row(Cell("a") + Cell("b")) + plain), {{0, 3000}, {3000, 1000}}},
      {Table({1000, 1000}, merged + Row(Cell("a", wide) + Cell("b", kAcross))),
       {{0, 3000}, {3000, 2000}}},
      {Table({1000, 1000}, merged + Row(Cell("a", wide + kAcrossRestart) + Cell("b"))),
       {{0, 3000}, {3000, 2000}}},
      {Table({1000, 1000, 1000}, Row(Cell("a", Span(2)) + Cell("b")) + Row(Cell("a") + Cell("b"))),
       {{0, 1000}, {1000, 1000}}},
      {Table({1000, 1000}, plain + plain, Width("tblW", 2000)), {{0, 1714}, {1714, 286}}},
      {Table({600, 600}, Row(Cell("a"), before + Width("wBefore", 1000)) +
                             Row(Cell("a"), before + Width("wBefore", 1500))),
       {{1500, 600}}},
      // The first row leaves out more columns than there are, and its cells add the columns
      // that the second one leaves out.
      {Table({1000}, threeAfterTwo + threeAfterTwo), {{1283, 283}, {1566, 283}, {1849, 283}}},
  };
  for (const auto& [table, extents] : cases) {
    // The second row is the one compared, as it alone shows what the first did to the grid.
    EXPECT_EQ(ExtentsOf(ImportTables(table).Tables().at(1)), extents) << table;
  }
}

TEST(TableLayout, FitsANestedRowIntoItsCell) {
  const struct {
    std::string table;
    Extents extents;
  } cases[] = {
      {Table({500, 500}, kTwoCells, Val("jc", "center")), {{500, 500}, {1000, 500}}},
      {Table({500, 500}, kTwoCells, Width("tblInd", 300)), {{300, 500}, {800, 500}}},
      {Table({1000, 3000}, kTwoCells), {{0, 500}, {500, 1500}}},
      // The indent leaves nothing to scale to, so each cell gives up 1000 / 2 + 1.
      {Table({1000, 2000}, kTwoCells, Width("tblInd", 2000)), {{0, 499}, {499, 1499}}},
  };
  for (const auto& [table, extents] : cases) {
    // The outer cell of 2216 less two margins of 108 leaves 2000 for the nested row. Centring 1000
    // in it gives 500, and a grid of 4000 is halved. A nested indent is taken whole, without the
    // 108 that an outermost table gives up.
    const BlockView block = ImportTables(Table({2216}, Row(CellOf(table))));
    EXPECT_EQ(ExtentsOf(block.Tables().at(1)), extents) << table;
  }

  const BlockView tight = ImportTables(Table({2216}, Row(CellOf(Table({200, 3800}, kTwoCells)))));
  // Scaled by half, the first cell is 100 wide, less than its left margin of 108, and so loses
  // that margin; the second, 1900 wide, keeps it.
  EXPECT_EQ(tight.Tables()[1].Cell(0, 0).format.margins.left, 0);
  EXPECT_EQ(tight.Tables()[1].Cell(0, 1).format.margins.left, 108);

  // An outer cell of 100 is narrower than its own two margins, so nothing is left for the nested
  // row and the import reports an error.
  const std::string noRoom = Table({100}, Row(CellOf(Table({500}, Row(Cell("a"))))));
  EXPECT_EQ(TryImport(OnPage(noRoom).Build()).code, FilterError::Internal);
}

TEST(TableLayout, HugeWidthsLeaveTheCellsInOrder) {
  // The largest 32-bit value, so that a sum or product of two widths no longer fits in 32 bits.
  // The exact widths are left open; the cells must only start at 0, follow each other without a
  // gap and not turn negative.
  const int huge = 2147483647;
  const std::string row = Row(Cell("a", Width("tcW", huge, "pct")) + Cell("b", Width("tcW", huge)));
  for (const std::string& props : {Width("tblInd", -huge), Width("tblW", huge, "pct")}) {
    const Extents extents = ExtentsOf(ImportTables(Table({huge, -5}, row, props)).Tables().at(0));
    EXPECT_EQ(extents[0].first, 0);
    EXPECT_EQ(extents[1].first, extents[0].second);
    EXPECT_GE(extents[1].second, 0);
  }
}

}  // namespace
}  // namespace zq::table_fixture
