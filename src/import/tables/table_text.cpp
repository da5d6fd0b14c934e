/*
 * Brings the story into line with a table tree whose cells were dropped or regrouped. A walk over
 * the tree collects the old ranges still held, in their new order, and at the same time writes the
 * new ranges into the tree. The rest is then deleted, and the kept ranges are moved only if their
 * order changed. Section ends are carried along after each of the two edits through a map from old
 * to new positions.
 */
#include "import/tables/table_text.h"

#include <algorithm>

namespace zq {
namespace {

bool StartsEarlier(TextRange a, TextRange b) { return a.first < b.first; }

// Most tables keep their text in order, and then there is nothing to sort.
template <class Range, class Less>
void SortUnlessSorted(Range& range, Less less) {
  if (!std::is_sorted(range.begin(), range.end(), less)) {
    std::sort(range.begin(), range.end(), less);
  }
}

// The parts of `whole` that none of the sorted `ranges` covers.
std::vector<TextRange> Complement(std::span<const TextRange> ranges, TextRange whole) {
  // For 3-5 and 8-9 within 1-10 the gaps are 1-2, 6-7 and 10-10. `whole` shrinks from the front,
  // and what is left of it is the last gap.
  std::vector<TextRange> gaps;
  for (const TextRange range : ranges) {
    if (range.first > whole.first) gaps.push_back({whole.first, range.first - 1});
    whole.first = range.last + 1;
  }
  if (!whole.Empty()) gaps.push_back(whole);
  return gaps;
}

// Where text stands once `ranges` are lined up from `destination` on.
class NewPositions {
 public:
  NewPositions(std::span<const TextRange> ranges, Position destination)
      : m_before(destination - 1) {
    for (const TextRange range : ranges) {
      m_stretches.push_back({range, destination});
      destination += range.Length();
    }
    // The ranges arrive in their new order, but the lookup searches by old position.
    SortUnlessSorted(m_stretches, [](const Stretch& a, const Stretch& b) {
      return StartsEarlier(a.old, b.old);
    });
  }

  // For a character that is in no range, the place of the last one before it that is.
  Position operator()(Position old) const {
    const auto after = std::partition_point(m_stretches.begin(), m_stretches.end(),
                                            [&](const Stretch& s) { return s.old.first <= old; });
    if (after == m_stretches.begin()) return m_before;
    const Stretch& stretch = *(after - 1);
    // With 3-5 and 8-9 lined up from 1, position 8 becomes 4, and 7, which is in no range, becomes
    // 3, the new place of 5. Position 2 has nothing before it and gives 0.
    return std::min(old, stretch.old.last) - stretch.old.first + stretch.first;
  }

 private:
  struct Stretch {
    TextRange old;
    Position first = 0;
  };

  Position m_before = 0;
  std::vector<Stretch> m_stretches;
};

}  // namespace

void TableText::FollowCells(CTbl& root) {
  const TextRange whole = root.range;
  m_kept.clear();
  m_next = whole.first;
  PlaceTable(root);

  std::vector<TextRange> sorted = m_kept;
  SortUnlessSorted(sorted, StartsEarlier);
  m_story.builder.DeleteRanges(Complement(sorted, whole));
  if (sorted == m_kept) return;

  const NewPositions afterDeletion(sorted, whole.first);
  // MoveRanges runs on the shortened story, so the kept ranges are first translated. If 8-9 is to
  // precede 3-5, they become 4-5 and 1-3.
  for (TextRange& range : m_kept) range = {afterDeletion(range.first), afterDeletion(range.last)};
  m_story.builder.MoveRanges(m_kept, whole.first);
  m_sections.FollowEdit(whole.first, NewPositions(m_kept, whole.first));
}

void TableText::PlaceTable(CTbl& table) {
  table.range.first = m_next;
  for (TableRow& row : table.rows) {
    for (TableCell& cell : row.cells) PlaceCell(cell);
  }
  table.range.last = m_next - 1;
}

void TableText::PlaceCell(TableCell& cell) {
  TextRange rest = cell.range;
  cell.range.first = m_next;
  for (CTbl& table : cell.nested) {
    // The table's old range has to be read here, since PlaceTable overwrites it. A cell 10-30 with
    // a table at 15-20 keeps 10-14, then what the table's cells hold, then 21-30.
    Keep({rest.first, table.range.first - 1});
    rest.first = table.range.last + 1;
    PlaceTable(table);
  }
  Keep(rest);
  // A cell that kept nothing ends one before its start, which makes its range empty.
  cell.range.last = m_next - 1;
}

void TableText::Keep(TextRange range) {
  if (range.Empty()) return;
  m_next += range.Length();
  // Joining neighbours leaves a table whose text is unchanged with a single range.
  if (!m_kept.empty() && m_kept.back().last + 1 == range.first) {
    m_kept.back().last = range.last;
  } else {
    m_kept.push_back(range);
  }
}

void TableText::OnRangesDeleted(std::span<const TextRange> ranges) {
  // There must be at least one range, in ascending order. After deleting 5-6, position 7 becomes
  // 5, while 5 and 6 fall back to 4.
  const Position first = ranges.front().first;
  m_sections.FollowEdit(first, NewPositions(Complement(ranges, {first, kBeyondStory}), first));
}

}  // namespace zq
