/*
 * Feeds small pieces of table markup to the importer and checks how merged cells come out. A test
 * builds its markup with the fixture's helpers, ImportTables turns it into a BlockView, and the
 * text, merge bits and extents of the resulting tables are compared. The host version decides the
 * shape: the same merge can stay as flags in a matrix of cells, or be rebuilt as one row that
 * holds nested tables. The later tests also export the block again, which checks its bytes and not
 * just the view of them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "import/tables/table_fixture.h"
#include "support/export_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq::table_fixture {
namespace {

using States = std::vector<int>;

// In the expectations below, 0 is an ordinary cell or the top of a vertical merge, 4 starts a
// merge across, 1 continues it, and 2 continues the cell above.
States StatesOf(const TableView& table) {
  States states;
  for (const CellView& cell : table.cells) states.push_back(cell.record.merge.ToBits());
  return states;
}

TEST(HorizontalMerge, KeepsOrRemovesTheContinuingCell) {
  // "a" asks to continue a merge, but no cell stands before it, so it comes out as an ordinary
  // cell with state 0.
  const std::string table =
      Table({1000, 1000, 500}, Row(Cell("a", kAcross) + Cell("b", kAcrossRestart) +
                                   Cell("gone", kAcross + Wrap("tcBorders", Line("right", 2)))));
  const BlockView kept = ImportTables(table);
  EXPECT_EQ(kept.Text(), u"a\nb\n");
  EXPECT_EQ(StatesOf(kept.Tables()[0]), (States{0, 4, 1}));
  // An extent is a start and a width. The restarting cell covers 1000 + 500 = 1500, and the
  // continuing cell still has its own 500 inside that range.
  EXPECT_EQ(ExtentsOf(kept.Tables()[0]), (Extents{{0, 1000}, {1000, 1500}, {2000, 500}}));

  const BlockView removed = ImportTables(table, kHostVersion16);
  EXPECT_EQ(removed.Text(), u"a\nb\n");
  EXPECT_EQ(StatesOf(removed.Tables()[0]), (States{0, 0}));
  EXPECT_EQ(ExtentsOf(removed.Tables()[0]), (Extents{{0, 1000}, {1000, 1500}}));
  // The right border was set on the cell that is dropped, so it has to pass to the cell that now
  // ends the row.
  EXPECT_EQ(removed.Tables()[0].Cell(0, 1).format.borderWidths.right, 40);

  // The outer table comes first, so index 1 is the inner one. Its merge must come out as it did at
  // the top level.
  const BlockView nested = ImportTables(Table({5000}, Row(CellOf(table + "<w:p/>"))));
  ASSERT_EQ(nested.Tables().size(), 2u);
  EXPECT_EQ(StatesOf(nested.Tables()[1]), (States{0, 4, 1}));
  EXPECT_EQ(ExtentsOf(nested.Tables()[1]), (Extents{{0, 1000}, {1000, 1500}, {2000, 500}}));
}

TEST(JoinedRows, AreFilledUpToOneMatrix) {
  // The last row takes no part in the vertical merge, so it leaves the group and becomes the
  // second table.
  const BlockView block = ImportTables(Table(
      {1000, 608, 608}, Row(Cell("a", kRestart) + Cell("b", Span(2))) +
                            Row(Cell("gone", kContinue + Wrap("tcBorders", Line("bottom", 2))) +
                                Cell("c") + Cell("d")) +
                            Row(Cell("e", Span(3)))));
  ASSERT_EQ(block.Tables().size(), 2u);
  const TableView& group = block.Tables()[0];
  // The spanning "b" is split in two so that both rows have three cells. The text of the
  // continuing cell is dropped, but its bottom border goes to the cell that starts the merge.
  EXPECT_EQ(group.CellTexts(), (Texts{u"a", u"b", u"", u"", u"c", u"d"}));
  EXPECT_EQ(StatesOf(group), (States{0, 4, 1, 2, 0, 0}));
  // The 1000 twips between the margins are halved.
  EXPECT_EQ(ExtentsOf(group),
            (Extents{{0, 1000}, {1000, 716}, {1716, 500}, {0, 1000}, {1000, 608}, {1608, 608}}));
  EXPECT_EQ(group.Cell(0, 0).format.borderWidths.bottom, 40);
}

// The third row splits a column that the two rows above span, so both get an extra cell. The 1000
// twips of "b" become 608 and 392: the margins take 216, half of the other 784 is 392, and the
// first part carries the margins. Rows agree in their number of cells, not in their edges, since
// the last row stays at 500 and 500.
TEST(JoinedRows, AColumnThatARowAddsReachesEveryRowAbove) {
  const BlockView block = ImportTables(
      Table({1000, 500, 500}, Row(Cell("a", kRestart) + Cell("b", Span(2))) +
                                  Row(Cell("gone", kContinue) + Cell("c", Span(2))) +
                                  Row(Cell("too", kContinue) + Cell("d") + Cell("e"))));
  ASSERT_EQ(block.Tables().size(), 1u);
  const TableView& group = block.Tables()[0];
  EXPECT_EQ(group.CellTexts(), (Texts{u"a", u"b", u"", u"", u"c", u"", u"", u"d", u"e"}));
  EXPECT_EQ(StatesOf(group), (States{0, 4, 1, 2, 4, 1, 2, 0, 0}));
  EXPECT_EQ(ExtentsOf(group), (Extents{{0, 1000},
                                       {1000, 608},
                                       {1608, 392},
                                       {0, 1000},
                                       {1000, 608},
                                       {1608, 392},
                                       {0, 1000},
                                       {1000, 500},
                                       {1500, 500}}));
}

TEST(JoinedRows, CellsThatDoNotLineUpOnlyLoseTheirLine) {
  const std::string lines = Wrap("tblBorders", Line("insideH", 1));
  const std::string upper = Row(Cell("a") + Cell("b", kRestart));
  // The first variant starts one grid column left of the cell above. The second covers the right
  // column but has no cell under "a". Neither is joined, so "c" keeps its text and just its top
  // line goes, although insideH asks for one.
  for (const std::string& lower :
       {Row(Cell("c", Span(2) + kContinue)), Row(Cell("c", kContinue), Val("gridBefore", "1"))}) {
    const BlockView block = ImportTables(Table({900, 900}, upper + lower, lines));
    ASSERT_EQ(block.Tables().size(), 2u);
    EXPECT_EQ(block.Tables()[1].CellTexts(), Texts{u"c"});
    EXPECT_EQ(block.Tables()[1].Cell(0, 0).format.borderWidths.top, 0);
  }
}

// The middle row has no cell of its own, so it vanishes and four cells are left instead of six. In
// the last row "z" still needs an empty cell, because "c" stands beside it.
TEST(JoinedRows, ARowOfNothingButContinuationsGoes) {
  const BlockView block =
      ImportTables(Table({900, 900}, Row(Cell("a", kRestart) + Cell("b", kRestart)) +
                                         Row(Cell("x", kContinue) + Cell("y", kContinue)) +
                                         Row(Cell("z", kContinue) + Cell("c"))));
  ASSERT_EQ(block.Tables().size(), 1u);
  EXPECT_EQ(block.Tables()[0].CellTexts(), (Texts{u"a", u"b", u"", u"c"}));
}

TEST(JoinedRows, OneWideRowDoesNotFillAllOthers) {
  // The markup holds 1001 + 1000 * 2 = 3001 cells. Filling each row to the width of the first
  // would make 1001 * 1001, over a million, so the limit below catches that growth.
  const BlockView block =
      ImportTables(Table({900}, Row(Cell("a", kRestart) + Repeat(Cell("b"), 1000)) +
                                    Repeat(Row(Cell("", kContinue) + Cell("c")), 1000)));
  size_t cells = 0;
  for (const TableView& table : block.Tables()) cells += table.cells.size();
  EXPECT_LT(cells, 50000u);
}

TEST(RebuiltMerge, BecomesOneRowOfNestedTables) {
  const BlockView block =
      ImportTables(Table({900, 1000, 1100},
                         Row(Cell("a") + Cell("b") + Cell("M", kRestart)) +
                             Row(Cell("c", Span(2)) +
                                 Cell("gone", kContinue + Wrap("tcBorders", Line("bottom", 2))))),
                   kHostVersion15);
  const std::vector<TableView>& tables = block.Tables();
  ASSERT_EQ(tables.size(), 4u);
  // The two rows left of the merge end up in one cell, as nested tables 1 and 2, next to the
  // merged cell with table 3.
  EXPECT_EQ(tables[0].CellTexts(), (Texts{u"a\nb\nc", u"M"}));
  EXPECT_EQ(ExtentsOf(tables[0]), (Extents{{0, 1900}, {1900, 1100}}));
  EXPECT_EQ(tables[0].Cell(0, 1).format.borderWidths.bottom, 40);
  EXPECT_EQ(tables[1].CellTexts(), (Texts{u"a", u"b"}));
  EXPECT_EQ(tables[2].CellTexts(), Texts{u"c"});
  // A nested table counts its extents from its own cell, so this one starts at 0 and not at 1900.
  EXPECT_EQ(ExtentsOf(tables[3]), (Extents{{0, 1100}}));
}

// "A" covers rows one and two and "C" rows two and three, so no line between rows is free of a
// merge. The rows become one, with a cell for each column that stacks its texts in order.
TEST(RebuiltMerge, MergesThatOverlapAreParted) {
  const BlockView block =
      ImportTables(Table({900, 900}, Row(Cell("A", kRestart) + Cell("b")) +
                                         Row(Cell("x", kContinue) + Cell("C", kRestart)) +
                                         Row(Cell("d") + Cell("y", kContinue))),
                   kHostVersion16);
  EXPECT_EQ(block.Tables().at(0).CellTexts(), (Texts{u"A\nd", u"b\nC"}));
}

TEST(VerticalMerge, SectionsEndAfterTheJoinedRows) {
  const auto ending = [](const std::string& text) {
    return "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
  };
  // Three section breaks lie inside the joined rows: one in "a" and two in the continuing cell,
  // whose text is dropped.
  const std::string body =
      Table({900, 900}, Row(CellOf(ending("a")) + Cell("M", kRestart)) +
                            Row(Cell("b") + CellOf(ending("gone") + ending("too"), kContinue))) +
      ending("c") + P("d");
  const auto sectionsOf = [&](uint16_t version) {
    std::u16string sections;
    const BlockView block = ImportTables(body, version);
    EXPECT_EQ(TryExport(block.Bytes()).code, FilterError::Ok);
    for (const ParagraphView& paragraph : block.Paragraphs()) {
      // One digit per paragraph is enough here, as the numbers stop at 5.
      sections += paragraph.text + static_cast<char16_t>(u'0' + paragraph.section);
    }
    return sections;
  };
  // The breaks take effect after the rows, so "a", "M" and "b" share section 1. All three still
  // count, which puts "c" in section 4. The last 5 belongs to a closing paragraph without text.
  EXPECT_EQ(sectionsOf(kHostVersion17), u"a1M1b1c4d55");
  // The rebuilt row puts the whole left column before the merged cell, so "b" comes before "M".
  EXPECT_EQ(sectionsOf(kHostVersion16), u"a1b1M1c4d55");
}

TEST(VerticalMerge, IsCutWhereAChunkCannotHoldIt) {
  const std::string text(99, 'x');
  const std::string table =
      Table({900, 900}, Row(Cell("a", kRestart) + Cell(text)) +
                            Repeat(Row(Cell("", kContinue) + Cell(text)), 1499));
  for (const uint16_t version : {kHostVersion16, kHostVersion17}) {
    const BlockView block = ImportTables(table, version);
    // A row lost or doubled at a cut would change this count of 148500.
    EXPECT_EQ(std::count(block.Text().begin(), block.Text().end(), u'x'), 1500 * 99);
    // One for each of the three pieces of the merged cell, and the one after the table.
    EXPECT_EQ(block.Paragraphs().size(), 1500u + 3 + 1);
    EXPECT_EQ(TryExport(block.Bytes()).code, FilterError::Ok);
  }
}

TEST(VerticalMerge, WorksAtEveryLevelOfTheDeepestNesting) {
  std::string table = P("core");
  // Builds from the inside out: each pass wraps the table so far in the restarting cell of a new
  // one.
  for (int level = 0; level < 330; ++level) {
    table = Table({900000}, Row(CellOf(table, kRestart)) + Row(Cell("gone", kContinue)));
  }
  // Version 14 needs two tables per level, the outer row and the one nested in it, hence 660 for
  // 330 levels.
  for (const auto& [version, tables] : {std::pair{kHostVersion17, 330u}, {kHostVersion14, 660u}}) {
    const BlockView block = ImportTables(table, version);
    EXPECT_EQ(block.Text(), u"core\n");
    EXPECT_EQ(block.Tables().size(), tables);
    EXPECT_EQ(TryExport(block.Bytes()).code, FilterError::Ok);
  }
}

}  // namespace
}  // namespace zq::table_fixture
