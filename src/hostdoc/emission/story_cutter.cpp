#include "hostdoc/emission/story_cutter.h"

#include <algorithm>
#include <span>

#include "frame/error.h"
#include "frame/unicode.h"

namespace zq {
namespace {

// Lengths of a piece, in characters.
constexpr Position kShortPiece = 10000;  // it takes in more table rows if they fit
constexpr Position kUsualPiece = 20000;
constexpr Position kLongestRest = 30000;  // so much is never divided
constexpr Position kLineBreakSearchEnd = 40000;
constexpr Position kLongestText = 60000;  // only a table row may be longer

// Finds the run that holds each of a rising series of positions, in one walk over the runs.
class RunWalk {
 public:
  explicit RunWalk(std::span<const CharRun> runs) : m_rest(runs) {}

  // Whether the character at `position`, which is not before the last one asked about, lies in a
  // field or a link. Empty runs come before the one that holds the character, and hold none.
  bool IsInMark(Position position) {
    while (!m_rest.empty() && (m_rest.front().length == 0 || m_rest.front().Last() < position)) {
      m_rest = m_rest.subspan(1);
    }
    return !m_rest.empty() && m_rest.front().start <= position &&
           m_rest.front().attributes.mark.type != MarkType::None;
  }

 private:
  std::span<const CharRun> m_rest;
};

}  // namespace

StoryCutter::StoryCutter(const StoryContent& story) : m_story(story) {
  if (story.Length() > kLongestRest) CollectCandidates();
}

StoryPiece StoryCutter::NextPiece() {
  const StoryPiece rest = PieceUpTo(m_story.Length() - 1, StoryPiece::Ending::Story);
  if (m_story.Length() <= Ahead(kLongestRest)) return rest;
  const StoryPiece piece = ChoosePiece();
  // The terminating character alone would make a chunk without a run.
  if (piece.range.last >= rest.range.last) return rest;
  m_emitted = piece.range.last;
  return piece;
}

void StoryCutter::CollectCandidates() {
  Position tableEnd = 0;
  for (const TableEntry& table : m_story.m_tableEntries) {
    const bool isNested = table.range.last <= tableEnd;
    if (isNested) continue;
    if (table.range.first > tableEnd + 1) m_candidates.push_back({table.range.first - 1, false});
    tableEnd = table.range.last;
    m_candidates.push_back({tableEnd, true});
  }
  if (!m_candidates.empty() && tableEnd + 1 == m_story.Length()) {
    m_candidates.back().position = m_story.Length();
  } else {
    m_candidates.push_back({m_story.Length(), false});
  }
}

StoryPiece StoryCutter::ChoosePiece() {
  while (m_candidates[m_candidate].position <= m_emitted) ++m_candidate;
  const Candidate& next = m_candidates[m_candidate];
  if (next.position < Ahead(kShortPiece)) return PieceOfSmallParts();
  if (next.endsRow) Require(next.position <= Ahead(kMaxChunkLength), FilterError::Internal);
  if (next.endsRow || next.position <= Ahead(kUsualPiece)) return PieceUpTo(next.position);
  return PieceOfText(next.position);
}

// The last candidate, the end of the story, lies too far ahead for the walk to pass it.
StoryPiece StoryCutter::PieceOfSmallParts() const {
  size_t index = m_candidate;
  while (m_candidates[index].position < Ahead(kShortPiece) &&
         m_candidates[index + 1].position <= Ahead(kUsualPiece)) {
    ++index;
  }
  return PieceUpTo(m_candidates[index].position);
}

StoryPiece StoryCutter::PieceOfText(Position textEnd) const {
  const Position limit = std::min(Ahead(kLongestText), m_story.ChunkReach(Ahead(1)));
  const Position firstEnd = std::min(m_story.ParagraphsFrom(Ahead(1)).front().range.last, textEnd);
  if (firstEnd <= Ahead(kUsualPiece)) return PieceOfParagraphs(textEnd, limit);
  return firstEnd <= limit ? PieceUpTo(firstEnd) : PieceOfLongParagraph(limit);
}

// Prefers a paragraph end that does not divide a field or a link. No end before the first that
// reaches a usual piece or the limit can be taken, so the walk begins there, and looks back only
// when it has to fall back on an earlier end. The text ends beyond a usual piece, so no end that
// the walk passes over reaches it.
StoryPiece StoryCutter::PieceOfParagraphs(Position textEnd, Position limit) const {
  const std::span<const ParagraphRec> paragraphs = m_story.ParagraphsFrom(Ahead(1));
  const Position reach = std::min(Ahead(kUsualPiece), limit);
  const auto reaching =
      std::partition_point(paragraphs.begin(), paragraphs.end(),
                           [reach](const ParagraphRec& each) { return each.range.last < reach; });
  if (reaching == paragraphs.end()) return PieceUpTo(textEnd);

  Position unmarkedEnd = 0;
  RunWalk runs(m_story.m_runs.Meeting({reaching->range.last, kBeyondStory}));
  for (auto paragraph = reaching; paragraph != paragraphs.end(); ++paragraph) {
    const Position end = paragraph->range.last;
    if (end >= limit && paragraph != paragraphs.begin()) {
      if (unmarkedEnd == 0) unmarkedEnd = LastUnmarkedEnd({paragraphs.begin(), reaching});
      return PieceUpTo(unmarkedEnd ? unmarkedEnd : std::prev(paragraph)->range.last);
    }
    if (end >= textEnd) break;
    if (!runs.IsInMark(end)) {
      if (end >= Ahead(kUsualPiece)) return PieceUpTo(end);
      unmarkedEnd = end;
    }
  }
  return PieceUpTo(textEnd);
}

Position StoryCutter::LastUnmarkedEnd(std::span<const ParagraphRec> paragraphs) const {
  Position unmarkedEnd = 0;
  RunWalk runs(m_story.m_runs.Meeting({Ahead(1), kBeyondStory}));
  for (const ParagraphRec& paragraph : paragraphs) {
    if (!runs.IsInMark(paragraph.range.last)) unmarkedEnd = paragraph.range.last;
  }
  return unmarkedEnd;
}

StoryPiece StoryCutter::PieceOfLongParagraph(Position limit) const {
  for (Position position = limit; position > Ahead(kLineBreakSearchEnd); --position) {
    if (m_story.m_text[position - 1] == kLineBreak) {
      return PieceUpTo(position, StoryPiece::Ending::LineBreak);
    }
  }
  Require(limit > Ahead(1), FilterError::Internal);
  const bool splitsPair = IsHighSurrogate(m_story.m_text[limit - 1]);
  return PieceUpTo(splitsPair ? limit - 1 : limit, StoryPiece::Ending::Forced);
}

}  // namespace zq
