/*
 * Keeps two lists in step: the properties gathered by the pre-scan, and the spans of text that
 * grow while the main story is read. Spans count sections from 1 and the current index from 0. The
 * last span is open until InsertSectionBreak closes it, and later edits shift only the closed
 * ends.
 */
#include "import/sections/sections.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {

SectionProps& Sections::AddSectionProps() {
  SectionProps section;
  // Only the part names carry over; all else starts from the defaults.
  if (!m_sections.empty()) section.partNames = m_sections.back().partNames;
  m_sections.push_back(std::move(section));
  // The host counts its sections in 16 bits.
  m_current = Narrow<uint16_t>(m_sections.size()) - 1;
  return Current();
}

void Sections::EndPrescanBody() {
  // A document without section properties still gets one default section. The index then returns
  // to the first, ready for the main story.
  if (m_sections.empty()) AddSectionProps();
  m_current = 0;
}

int32_t Sections::ComputeTextWidth() const {
  if (IsTextBox(m_story.m_storyKind)) return m_story.textBoxWidth;
  const SectionProps& section = Current();
  const SectionColumns& columns = section.columns;
  if (m_story.m_storyKind == StoryKind::HeaderFooter || columns.count == 1) {
    return section.BodyWidth();
  }
  if (!columns.equalWidth) return 0;

  // Two columns with a gap of 720 in a body of 9360 give (9360 - 720) / 2 = 4320. Gaps wider than
  // the body give 0.
  const int64_t gaps = int64_t{columns.count - 1} * columns.gaps.front();
  return Saturate<int32_t>(std::max<int64_t>(section.BodyWidth() - gaps, 0) / columns.count);
}

bool Sections::AtSectionStart() const { return m_spans.back().first > m_story.builder.Length(); }

void Sections::InsertSectionBreak() {
  const Position end = m_story.builder.Length();
  m_spans.back().last = end;
  // A section that begins after the end mark still has its break, on the end mark.
  if (CurrentIsLast()) return;
  ++m_current;
  m_spans.push_back({m_current + 1, end + 1, 0});
}

void Sections::FollowEdit(Position first, const std::function<Position(Position)>& newPosition) {
  if (m_story.m_storyKind != StoryKind::Main) return;
  const auto open = m_spans.end() - 1;
  const auto touched = std::partition_point(
      m_spans.begin(), open, [first](const SectionSpan& span) { return span.last < first; });
  std::vector<Position> ends;
  for (auto span = touched; span != open; ++span) ends.push_back(newPosition(span->last));
  // An edit may swap two ends. Sorting them keeps the sections in order.
  std::sort(ends.begin(), ends.end());

  auto span = touched;
  for (const Position end : ends) {
    span->last = end;
    (++span)->first = end + 1;
  }
  // If two sections now both end at 10, the second runs from 11 to 10 and is dropped.
  const auto isEmpty = [](const SectionSpan& each) { return each.last < each.first; };
  m_spans.erase(std::remove_if(touched, open, isEmpty), open);
}

void Sections::KeepRowsWhole() {
  if (m_spans.size() == 1) return;
  std::vector<TextRange> rows;
  for (const TableEntry& table : m_story.builder.Content().m_tableEntries) {
    // Skipping ranges that end no later than the last one kept leaves the ends ascending, as the
    // binary search below needs.
    const bool isNested = !rows.empty() && table.range.last <= rows.back().last;
    if (!isNested) rows.push_back(table.range);
  }
  FollowEdit(1, [&rows](Position end) {
    // Finds the first row that ends at or after the section. For a row from 20 to 40, an end at 25
    // moves to 40 and one at 15 stays.
    const auto row = std::ranges::lower_bound(rows, end, {}, &TextRange::last);
    return row != rows.end() && row->first <= end ? row->last : end;
  });
}

}  // namespace zq
