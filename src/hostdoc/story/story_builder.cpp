#include "hostdoc/story/story_builder.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "frame/numbers.h"
#include "hostdoc/story/story_edits.h"

namespace zq {
namespace {

std::vector<TextRange> WithoutEmpty(std::span<const TextRange> ranges) {
  std::vector<TextRange> kept;
  std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(kept),
               [](TextRange range) { return !range.Empty() && range.last != 0; });
  return kept;
}

// A filler may have no position at all, so the first and the last cell do not tell.
TextRange RangeOf(std::span<const CellEntry> cells) {
  TextRange range{kBeyondStory, 0};
  for (const CellEntry& cell : cells) {
    if (cell.range.first != 0) range.first = std::min(range.first, cell.range.first);
    range.last = std::max(range.last, cell.range.last);
  }
  return range;
}

// Grows at least twice over, so that many small tables do not copy the list each time.
template <class Record>
void ReserveMore(std::vector<Record>& records, size_t more) {
  const size_t needed = records.size() + more;
  if (needed > records.capacity()) records.reserve(std::max(needed, records.capacity() * 2));
}

}  // namespace

// Guesses: most stories have fewer characters than units of markup, and most of their paragraphs
// take over a hundred units. The room is about as large as the markup, which is held already. Room
// that stays unused in a large block costs only its addresses, while a list that outgrows its room
// is copied and its new room cleared.
void CStoryBuilder::ReserveFor(size_t markupUnits) {
  constexpr size_t kMarkupUnitsPerParagraph = 128;
  m_story.m_text.reserve(markupUnits);
  m_story.m_paragraphs.reserve(markupUnits / kMarkupUnitsPerParagraph);
}

// The room is copied from zeros, many units at a time: a string that is resized fills its new room
// one unit at a time, which would cost more than the text that then overwrites it.
void CStoryBuilder::AppendRoom(size_t units) {
  static constexpr std::array<char16_t, 512> kZeros{};
  for (; units > kZeros.size(); units -= kZeros.size()) {
    m_story.m_text.append(kZeros.data(), kZeros.size());
  }
  m_story.m_text.append(kZeros.data(), units);
}

void CStoryBuilder::Clear() { m_story = StoryContent(); }

StoryContent CStoryBuilder::TakeContent() { return std::exchange(m_story, StoryContent()); }

void CStoryBuilder::AddParagraph(uint16_t style, const HostParaFormat& format) {
  const TextRange range{ParagraphEnd() + 1, Length()};
  if (range.Empty()) return;
  m_story.m_paragraphs.push_back({range, m_story.m_paraFormats.Intern(format), style});
}

bool CStoryBuilder::AddFinalParagraph() {
  Append(kEndOfStory);
  if (m_story.m_paragraphs.empty()) return false;
  const ParagraphRec& last = m_story.m_paragraphs.back();
  AddParagraph(last.style, FinalParagraphFormat(m_story.m_paraFormats[last.format]));
  return true;
}

const CharRun* CStoryBuilder::LastRun() const {
  return RunCount() == 0 ? nullptr : &m_story.m_runs.All().back();
}

bool CStoryBuilder::IsComplete() const {
  return RunCount() != 0 && m_story.m_fonts.Count() != 0 && !m_story.m_paragraphs.empty();
}

void CStoryBuilder::RemoveNamedMark(std::u16string_view name) {
  if (const auto id = m_story.marks.TakeBookmark(name)) m_story.m_runs.RemoveMark(*id);
}

void CStoryBuilder::AddObject(DrawObject object) { m_story.m_objects.push_back(std::move(object)); }

void CStoryBuilder::AddFrameAnchor(const FrameAnchor& anchor) {
  m_story.m_frameAnchors.push_back(anchor);
}

void CStoryBuilder::ReserveTableEntries(size_t tables, size_t cells) {
  ReserveMore(m_story.m_tableEntries, tables);
  ReserveMore(m_story.m_cellEntries, cells);
}

void CStoryBuilder::AddTableEntry(uint32_t columns, std::span<const CellEntry> cells) {
  if (columns == 0 || cells.empty()) return;
  Require(cells.size() % columns == 0, FilterError::Internal);
  const auto rows = Narrow<uint32_t>(cells.size() / columns);
  m_story.m_tableEntries.push_back({rows, columns, m_story.m_cellEntries.size(), RangeOf(cells)});
  m_story.m_cellEntries.insert(m_story.m_cellEntries.end(), cells.begin(), cells.end());
}

void CStoryBuilder::DeleteRanges(std::span<const TextRange> ranges) {
  const std::vector<TextRange> deleted = WithoutEmpty(ranges);
  if (deleted.empty()) return;
  DeleteText(m_story, deleted);
  if (m_observer) m_observer->OnRangesDeleted(deleted);
}

void CStoryBuilder::MoveRanges(std::span<const TextRange> ranges, Position destination) {
  const std::vector<TextRange> moved = WithoutEmpty(ranges);
  if (!moved.empty()) MoveText(m_story, moved, destination);
}

void CStoryBuilder::Truncate(Position length) {
  Require(IsComplete(), FilterError::Internal);
  const Position reach = m_story.ChunkReach(1);
  if (Length() <= std::min(length, reach + 1)) return;

  const ParagraphRec first = m_story.m_paragraphs.front();
  CutStoryAfter(m_story, std::min(length, reach));
  if (AddFinalParagraph()) return;
  HostParaFormat format = m_story.m_paraFormats[first.format];
  format.list = {};
  AddParagraph(first.style, format);
}

}  // namespace zq
