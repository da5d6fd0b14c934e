#include "hostdoc/story/story_edits.h"

#include <algorithm>
#include <iterator>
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

  void Add(TextRange source) {
    if (source.Empty()) return;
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
};

// Text that no paragraph has closed over yet may be divided anywhere.
void RequireParagraphStart(const StoryContent& story, Position position) {
  Require(position >= 1 && position <= story.Length() + 1, FilterError::Internal);
  const std::span<const ParagraphRec> rest = story.ParagraphsFrom(position);
  Require(rest.empty() || rest.front().range.first == position, FilterError::Internal);
}

void RequireWholeParagraphs(const StoryContent& story, std::span<const TextRange> ranges) {
  for (const TextRange range : ranges) {
    RequireParagraphStart(story, range.first);
    RequireParagraphStart(story, range.last + 1);
  }
}

void ArrangeText(std::u16string& text, const Arrangement& arrangement) {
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

// A record that was moved from still tells its old position, so `old` stays searchable.
template <class Record>
void ArrangeRecords(std::vector<Record>& records, const Arrangement& arrangement) {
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
  RequireWholeParagraphs(story, ranges);
  std::vector<TextRange> sorted(ranges.begin(), ranges.end());
  std::sort(sorted.begin(), sorted.end(),
            [](TextRange a, TextRange b) { return a.first < b.first; });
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
