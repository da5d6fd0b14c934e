#include "hostdoc/story/story_edits.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "frame/error.h"

namespace zq {
namespace {

// A stretch of the old text, and where it starts in the new.
struct Segment {
  Position Map(Position old) const { return old - source.first + target; }

  TextRange source;
  Position target = 0;
};

// The new text from `start` on, as the stretches of the old that it is made of.
class Arrangement {
 public:
  explicit Arrangement(Position start) : m_start(start), m_next(start) {}

  Position Start() const { return m_start; }
  std::span<const Segment> Segments() const { return m_segments; }
  // Whether the stretches keep their order and move only towards the start, as when text is
  // deleted. The lists can then be closed up where they stand.
  bool ClosesUp() const { return m_closesUp; }

  void Add(TextRange source) {
    if (source.Empty()) return;
    if (source.first < m_next ||
        (!m_segments.empty() && source.first <= m_segments.back().source.last)) {
      m_closesUp = false;
    }
    if (!m_segments.empty() && m_segments.back().source.last + 1 == source.first) {
      m_segments.back().source.last = source.last;
    } else {
      m_segments.push_back({source, m_next});
    }
    m_next += source.Length();
  }

  // Adds all of the old text from Start() on but `sorted`.
  void AddAllBut(std::span<const TextRange> sorted) {
    Position next = m_start;
    for (const TextRange range : sorted) {
      Require(range.first >= next, FilterError::Internal);
      Add({next, range.first - 1});
      next = range.last + 1;
    }
    Add({next, kBeyondStory});
  }

 private:
  Position m_start = 0;
  Position m_next = 0;
  std::vector<Segment> m_segments;
  bool m_closesUp = true;
};

// Text that no paragraph has closed over yet may be divided anywhere. `rest` holds the paragraphs
// that end at `position` or later.
void RequireParagraphStart(const StoryContent& story, Position position,
                           std::span<const ParagraphRec> rest) {
  Require(position >= 1 && position <= story.Length() + 1, FilterError::Internal);
  Require(rest.empty() || rest.front().range.first == position, FilterError::Internal);
}

void RequireParagraphStart(const StoryContent& story, Position position) {
  RequireParagraphStart(story, position, story.ParagraphsFrom(position));
}

// In sorted ranges the ends only grow, so one walk over the paragraphs finds those of all of them.
// Ranges out of order are refused when the text is arranged.
void RequireWholeParagraphs(const StoryContent& story, std::span<const TextRange> sorted) {
  std::span<const ParagraphRec> rest = story.ParagraphsFrom(sorted.front().first);
  const auto requireStart = [&](Position position) {
    while (!rest.empty() && rest.front().range.last < position) rest = rest.subspan(1);
    RequireParagraphStart(story, position, rest);
  };
  for (const TextRange range : sorted) {
    requireStart(range.first);
    requireStart(range.last + 1);
  }
}

void CloseUpText(std::u16string& text, const Arrangement& arrangement) {
  size_t kept = arrangement.Start() - 1;
  for (const Segment& segment : arrangement.Segments()) {
    const size_t from = segment.source.first - 1;
    Require(from <= text.size(), FilterError::Internal);
    const size_t length = std::min<size_t>(segment.source.Length(), text.size() - from);
    std::char_traits<char16_t>::move(text.data() + kept, text.data() + from, length);
    kept += length;
  }
  text.resize(kept);
}

void ArrangeText(std::u16string& text, const Arrangement& arrangement) {
  if (arrangement.ClosesUp()) return CloseUpText(text, arrangement);
  const std::u16string old = text.substr(arrangement.Start() - 1);
  text.resize(arrangement.Start() - 1);
  for (const Segment& segment : arrangement.Segments()) {
    text.append(old, segment.source.first - arrangement.Start(), segment.source.Length());
  }
}

Position PositionOf(const ParagraphRec& paragraph) { return paragraph.range.first; }
Position PositionOf(const DrawObject& object) { return object.m_position; }
Position PositionOf(const FrameAnchor& anchor) { return anchor.position; }

void Place(ParagraphRec& paragraph, Position first) {
  paragraph.range = {first, first + paragraph.range.Length() - 1};
}
void Place(DrawObject& object, Position position) { object.m_position = position; }
void Place(FrameAnchor& anchor, Position position) { anchor.position = position; }

template <class Record>
auto FirstFrom(std::vector<Record>& records, Position position) {
  return std::partition_point(records.begin(), records.end(),
                              [&](const Record& record) { return PositionOf(record) < position; });
}

// Each record that stays moves forward to the next free place, or keeps its own.
template <class Record>
void CloseUpRecords(std::vector<Record>& records, const Arrangement& arrangement) {
  auto kept = FirstFrom(records, arrangement.Start());
  auto next = kept;
  for (const Segment& segment : arrangement.Segments()) {
    while (next != records.end() && PositionOf(*next) < segment.source.first) ++next;
    for (; next != records.end() && PositionOf(*next) <= segment.source.last; ++next, ++kept) {
      const Position position = segment.Map(PositionOf(*next));
      if (kept != next) *kept = std::move(*next);
      Place(*kept, position);
    }
  }
  records.erase(kept, records.end());
}

// A record that was moved from still tells its old position, so `old` stays searchable.
template <class Record>
void ArrangeRecords(std::vector<Record>& records, const Arrangement& arrangement) {
  if (arrangement.ClosesUp()) return CloseUpRecords(records, arrangement);
  const auto tail = FirstFrom(records, arrangement.Start());
  std::vector<Record> old(std::make_move_iterator(tail), std::make_move_iterator(records.end()));
  records.erase(tail, records.end());
  for (const Segment& segment : arrangement.Segments()) {
    auto record = FirstFrom(old, segment.source.first);
    for (; record != old.end() && PositionOf(*record) <= segment.source.last; ++record) {
      const Position position = segment.Map(PositionOf(*record));
      Place(records.emplace_back(std::move(*record)), position);
    }
  }
}

// Which parts of a divided run carry its mark.
enum class DividedMark { AllParts, FirstPart };

void ArrangeRuns(RunList& runs, const Arrangement& arrangement, DividedMark divided) {
  const Position start = arrangement.Start();
  const std::span<const CharRun> old = runs.Meeting({start, kBeyondStory});
  std::vector<CharRun> arranged;
  if (!old.empty() && old.front().start < start) {
    arranged.push_back(old.front().Within({1, start - 1}));
  }
  for (const Segment& segment : arrangement.Segments()) {
    const bool staysJoined = segment.source.first == start && segment.target == start;
    const bool keepsMark = staysJoined || divided == DividedMark::AllParts;
    for (const CharRun& run : runs.Meeting(segment.source)) {
      CharRun& part = arranged.emplace_back(run.Within(segment.source));
      if (part.start != run.start && !keepsMark) part.attributes.mark = {};
      part.start = segment.Map(part.start);
    }
  }
  runs.Replace(old, arranged);
}

void Arrange(StoryContent& story, const Arrangement& arrangement, DividedMark divided) {
  ArrangeText(story.m_text, arrangement);
  ArrangeRecords(story.m_paragraphs, arrangement);
  ArrangeRuns(story.m_runs, arrangement, divided);
  ArrangeRecords(story.m_objects, arrangement);
  ArrangeRecords(story.m_frameAnchors, arrangement);
}

// Drops the tables that reach beyond `last`, and tells how far the text may stay without them.
Position CutTables(StoryContent& story, Position last) {
  const auto table = std::find_if(story.m_tableEntries.begin(), story.m_tableEntries.end(),
                                  [&](const TableEntry& each) { return each.range.last > last; });
  if (table == story.m_tableEntries.end()) return last;
  last = std::min(last, table->range.first - 1);
  story.m_cellEntries.resize(table->firstCell);
  story.m_tableEntries.erase(table, story.m_tableEntries.end());
  return last;
}

}  // namespace

void DeleteText(StoryContent& story, std::span<const TextRange> ranges) {
  RequireWholeParagraphs(story, ranges);
  Arrangement arrangement(ranges.front().first);
  arrangement.AddAllBut(ranges);
  Arrange(story, arrangement, DividedMark::AllParts);
}

void MoveText(StoryContent& story, std::span<const TextRange> ranges, Position destination) {
  RequireParagraphStart(story, destination);
  std::vector<TextRange> sorted(ranges.begin(), ranges.end());
  std::sort(sorted.begin(), sorted.end(),
            [](TextRange a, TextRange b) { return a.first < b.first; });
  RequireWholeParagraphs(story, sorted);
  const Position last = sorted.back().last;
  Require(!story.ParagraphsFrom(last).empty(), FilterError::Internal);

  Arrangement arrangement(destination);
  for (const TextRange range : ranges) arrangement.Add(range);
  arrangement.AddAllBut(sorted);
  // Text without a run can only stand at the end.
  story.m_runs.ExtendTo(last);
  Arrange(story, arrangement, DividedMark::FirstPart);
}

void CutStoryAfter(StoryContent& story, Position last) {
  last = CutTables(story, last);
  const std::span<const ParagraphRec> dropped = story.ParagraphsFrom(last + 1);
  if (!dropped.empty()) last = dropped.front().range.first - 1;

  RunAttributes firstRun = story.m_runs.All().front().attributes;
  firstRun.mark = {};
  Arrange(story, Arrangement(last + 1), DividedMark::AllParts);
  if (last == 0) story.m_runs.Close(0, firstRun);
}

}  // namespace zq
