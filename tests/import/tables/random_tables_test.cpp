/*
 * Builds random tables from a seed, imports them under three host versions, exports the result and
 * checks that lasting text survives and that the cells of a row divide its text without gaps.
 * RandomTables goes down from table to row to cell content, and from there at most one level into
 * nested tables. On the way it notes the numbers of the cells whose text must survive, so that
 * list is complete only once MakeTable has returned. The test then looks for those numbers in the
 * imported view and in the exported XML.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "import/tables/table_fixture.h"
#include "support/export_helpers.h"
#include "support/printers.h"

namespace zq::table_fixture {
namespace {

// Each cell has a number N, and is the paragraph "(N" and the paragraph "N)" around its tables.
class RandomTables {
 public:
  explicit RandomTables(uint32_t seed) : m_random(seed) {}

  std::string MakeTable(int depth, bool mayBeLost) {
    std::vector<int> grid(1 + Below(6));
    for (int& width : grid) width = Chance(20) && depth > 0 ? 0 : 3000 + 1000 * Below(3);
    std::vector<int> spans;
    std::string rows;
    for (int count = 1 + Below(6); count > 0; --count) {
      if (spans.empty() || Chance(2)) spans = MakeSpans(std::ssize(grid));
      rows += MakeRow(spans, depth, mayBeLost);
    }
    return Table(grid, rows, Chance(4) ? Val("jc", "center") : "");
  }

  // Of the cells that neither continue a merge nor lie in one that does.
  const std::vector<std::string>& LastingNumbers() const { return m_lasting; }

 private:
  // The remainder is taken straight from the generator, whose sequence the C++ standard fixes, so
  // a seed gives the same numbers with any library; the standard distributions do not promise
  // that. The bound must be positive.
  int Below(int bound) { return static_cast<int>(m_random() % static_cast<uint32_t>(bound)); }
  bool Chance(int oneIn) { return Below(oneIn) == 0; }

  std::vector<int> MakeSpans(ptrdiff_t columns) {
    std::vector<int> spans;
    if (Chance(4)) columns += Below(3) - 1;
    // The spans may miss the grid by one column either way, and the last may overshoot. A grid of
    // one column less one starts at 0, and testing only after the first span still gives the row a
    // cell.
    do {
      columns -= spans.emplace_back(Chance(3) ? 2 + Below(2) : 1);
    } while (columns > 0);
    return spans;
  }

  std::string MakeRow(const std::vector<int>& spans, int depth, bool mayBeLost) {
    const std::string vertical[] = {"", kRestart, kContinue, kContinue};
    const std::string horizontal[] = {"", "", "", kAcrossRestart, kAcross, kAcross};
    std::string cells;
    for (const int span : spans) {
      const std::string& down = vertical[Below(4)];
      const std::string& across = horizontal[Below(6)];
      // A cell marked as continuing counts as losable even where no merge began before it, so its
      // text is not demanded later.
      const bool continues = down == kContinue || across == kAcross;
      const std::string margin = Chance(5) ? Wrap("tcMar", Width("left", 0)) : "";
      cells += CellOf(MakeContent(depth, mayBeLost || continues),
                      Span(span) + Width("tcW", depth == 0 ? 3000 : 0) + down + across + margin);
    }
    return Row(cells, Chance(8) ? Val("gridBefore", "1") : "");
  }

  std::string MakeContent(int depth, bool mayBeLost) {
    const std::string number = std::to_string(++m_cells);
    // Noted before the nested tables are made, which inherit mayBeLost: whatever lies in an
    // absorbed cell can vanish with it.
    if (!mayBeLost) m_lasting.push_back(number);
    std::string content = P("(" + number);
    while (depth == 0 && Chance(6)) content += MakeTable(depth + 1, mayBeLost);
    if (Chance(5)) content += "<w:bookmarkStart w:id='" + number + "' w:name='b" + number + "'/>";
    return content + P(number + ")");
  }

  std::mt19937 m_random;
  int m_cells = 0;
  std::vector<std::string> m_lasting;
};

std::string Ascii(const std::u16string& text) { return {text.begin(), text.end()}; }

// Whether the text consists of whole cells of the source.
bool IsBalanced(const std::string& text) {
  return text.starts_with('(') && text.ends_with(')') &&
         std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

void ExpectCellsTileTheirText(const TableView& table) {
  int next = table.cells.front().record.first;
  for (const CellView& cell : table.cells) {
    EXPECT_EQ(cell.record.first, next);
    next = cell.record.last + 1;
    EXPECT_GE(cell.record.width, 0);
    // An absorbed cell holds no text: after a cell over 5 to 9 it has first 10 and last 9, which
    // leaves next at 10.
    if (cell.record.merge.Has({MergeState::AbsorbedHorizontally, MergeState::AbsorbedVertically})) {
      EXPECT_EQ(cell.record.first, next);
    } else {
      EXPECT_TRUE(IsBalanced(Ascii(cell.text))) << Ascii(cell.text);
    }
  }
}

void ExpectCellKept(const std::string& number, const BlockView& block,
                    const std::string& exported) {
  const auto isIt = [&](const CellView& cell) {
    const std::string text = Ascii(cell.text);
    // The line breaks end the number, so that cell 1 is not found in "(12".
    return text.starts_with("(" + number + "\n") && text.ends_with("\n" + number + ")");
  };
  EXPECT_TRUE(std::any_of(block.Tables().begin(), block.Tables().end(),
                          [&](const TableView& table) {
                            return std::any_of(table.cells.begin(), table.cells.end(), isIt);
                          }))
      << number;
  EXPECT_NE(exported.find(">(" + number + "<"), exported.npos) << number;
}

TEST(RandomTables, KeepTheirTextInTheirCellsAndExport) {
  // Stops after the first seed that fails, so the trace names that one alone.
  for (uint32_t seed = 1; seed <= 150 && !HasFailure(); ++seed) {
    RandomTables source(seed);
    const ByteVector package = OnPage(P("before") + source.MakeTable(0, false)).Build();
    for (const uint16_t version : {kHostVersion14, kHostVersion16, kHostVersion17}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", version " << version);
      const ImportResult imported = TryImport(package, HostInfo(version));
      ASSERT_EQ(imported.code, FilterError::Ok);
      const ExportResult exported = TryExport(imported.block);
      ASSERT_EQ(exported.code, FilterError::Ok);

      const BlockView block(imported.block);
      const std::string xml = UnpackedDocx(exported.package).Xml();
      for (const TableView& table : block.Tables()) ExpectCellsTileTheirText(table);
      for (const std::string& number : source.LastingNumbers()) ExpectCellKept(number, block, xml);
    }
  }
}

}  // namespace
}  // namespace zq::table_fixture
