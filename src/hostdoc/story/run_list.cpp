/*
 * Looks up and edits the runs of a story, which stay in the order of their positions. Most edits
 * collect the new runs in m_edited and hand them to Replace, which joins equal neighbours and
 * moves the later runs only if it must. Removing a mark is split in two: RemoveMark notes the id
 * and cleans the last run, and DropEmptyRuns cleans the others.
 */
#include "hostdoc/story/run_list.h"

#include <algorithm>

namespace zq {
namespace {

bool IsMarked(const CharRun& run) { return run.attributes.mark.id != 0; }

}  // namespace

CharRun CharRun::Within(TextRange range) const {
  // An empty run reports its start as Last(), so clipping it would give it a length of 1.
  if (length == 0) return *this;
  const TextRange part{std::max(start, range.first), std::min(Last(), range.last)};
  return {part.first, part.Length(), attributes};
}

std::span<const CharRun> RunList::Meeting(TextRange range) const {
  const auto first = std::partition_point(
      m_runs.begin(), m_runs.end(), [&](const CharRun& run) { return run.Last() < range.first; });
  const auto end = std::partition_point(
      first, m_runs.end(), [&](const CharRun& run) { return run.start <= range.last; });
  return {first, end};
}

void RunList::ExtendTo(Position last) {
  if (m_runs.empty() || End() >= last) return;
  RunAttributes attributes = m_runs.back().attributes;
  // The added text must not fall under the last run's mark. Without a mark the attributes are
  // equal, and Close just lengthens that run.
  attributes.mark = {};
  Close(last, attributes);
}

void RunList::Replace(std::span<const CharRun> old, std::span<const CharRun> runs) {
  // The place comes from the address of `old`, so it must be a view into m_runs even when it is
  // empty.
  auto first = m_runs.begin() + (old.data() - m_runs.data());
  auto end = first + std::ssize(old);
  m_joined.clear();
  if (first != m_runs.begin()) m_joined.push_back(*--first);
  for (const CharRun& run : runs) AppendOrJoin(m_joined, run);
  if (end != m_runs.end()) AppendOrJoin(m_joined, *end++);

  // Later runs move only when the number of runs changes.
  const auto surplus = m_joined.begin() + std::min(end - first, std::ssize(m_joined));
  // One run split into three, between two neighbours that differ from it, gives 5 runs for 3
  // places: 3 are overwritten and 2 inserted. With fewer runs than places, the erase takes the
  // rest.
  const auto rest = m_runs.erase(std::copy(m_joined.begin(), surplus, first), end);
  m_runs.insert(rest, surplus, m_joined.end());
}

void RunList::SetLastMark(MarkRef mark) {
  if (!m_runs.empty()) m_runs.back().attributes.mark = mark;
}

void RunList::MergeLastRuns() {
  if (m_runs.size() < 2) return;
  const std::span<const CharRun> pair = All().last(2);
  const CharRun& before = pair.front();
  const CharRun& last = pair.back();
  // Only two runs under the same mark merge, and the earlier one then takes on the other
  // attributes of the last.
  if (!IsMarked(before) || before.attributes.mark.id != last.attributes.mark.id) return;
  const CharRun merged{before.start, before.length + last.length, last.attributes};
  Replace(pair, {&merged, 1});
}

// Of the empty runs at one place the first with a mark stays, or else the first.
void RunList::DropEmptyRuns() {
  // Comes first, so that a removed mark does not count when an empty run is chosen below.
  if (!m_removedMarks.empty()) StripRemovedMarks(All());
  m_removedMarks.clear();

  // Nothing moves before the first two empty runs in a row, which most stories lack.
  const auto pair = std::adjacent_find(
      m_runs.begin(), m_runs.end(),
      [](const CharRun& run, const CharRun& next) { return run.length == 0 && next.length == 0; });
  size_t kept = pair - m_runs.begin();
  for (const CharRun& run : std::span(pair, m_runs.end())) {
    if (kept == 0 || run.length != 0 || m_runs[kept - 1].length != 0) {
      m_runs[kept++] = run;
    } else if (IsMarked(run) && !IsMarked(m_runs[kept - 1])) {
      // Of empty runs with no mark, mark 3 and mark 4 at one place, the second replaces the first
      // and the third is dropped.
      m_runs[kept - 1] = run;
    }
  }
  m_runs.resize(kept);
}

void RunList::RemoveMark(uint32_t id) {
  m_removedMarks.insert(id);
  if (!m_runs.empty()) StripRemovedMarks(All().last(1));
}

void RunList::StripRemovedMarks(std::span<const CharRun> runs) {
  m_edited.clear();
  for (const CharRun& run : runs) {
    if (!m_removedMarks.contains(run.attributes.mark.id)) {
      m_edited.push_back(run);
    } else if (run.length != 0) {  // an empty one was there only to hold the mark
      m_edited.emplace_back(run).attributes.mark = {};
    }
  }
  Replace(runs, m_edited);
}

void RunList::WhiteOnDarkShading(TextRange range) {
  if (range.Empty()) return;
  const std::span<const CharRun> old = Meeting(range);
  m_edited.clear();
  for (const CharRun& run : old) {
    if (run.attributes.color != kAutoColor || run.attributes.background != kNoShading) {
      m_edited.push_back(run);
      continue;
    }
    // A run over 1 to 10 with a range of 4 to 6 becomes 1 to 3, 4 to 6 in white and 7 to 10,
    // pushed in this order to keep the tiling.
    if (run.start < range.first) m_edited.push_back(run.Within({run.start, range.first - 1}));
    m_edited.emplace_back(run.Within(range)).attributes.color = kWhite;
    if (run.Last() > range.last) m_edited.push_back(run.Within({range.last + 1, run.Last()}));
  }
  Replace(old, m_edited);
}

}  // namespace zq
