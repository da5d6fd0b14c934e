#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "hostdoc/story/story_marks.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Runs that agree in all of this are one run.
struct RunAttributes {
  uint32_t font = 0;  // from InternFont
  int16_t verticalOffset = 0;
  uint16_t style = 0;
  Color color = kAutoColor;
  Color background = kNoShading;
  MarkRef mark;

  bool operator==(const RunAttributes&) const = default;
};

struct CharRun {
  // An empty run belongs to the character that it stands before.
  Position Last() const { return length == 0 ? start : start + length - 1; }

  // The part of the run within `range`, which it must meet.
  CharRun Within(TextRange range) const;

  Position start = 0;
  uint32_t length = 0;
  RunAttributes attributes;
};

// The runs of a story. They tile its text from position 1, though not always to its end. An edit
// costs no more than the runs from the place it touches to the last.
class RunList {
 public:
  std::span<const CharRun> All() const { return m_runs; }

  // The last position that a run covers.
  Position End() const {
    return m_runs.empty() ? 0 : m_runs.back().start + m_runs.back().length - 1;
  }

  // The runs that meet `range`.
  std::span<const CharRun> Meeting(TextRange range) const;

  // Covers what lies between End() and `last`, be it nothing. In line, for it is asked for every
  // run of a story.
  void Close(Position last, const RunAttributes& attributes) {
    AppendOrJoin(m_runs, {End() + 1, last - End(), attributes});
  }

  // Covers the text up to `last` in the format of the last run, if there is one.
  void ExtendTo(Position last);

  // Puts `runs` in the place of `old`, a part of All(), and joins the neighbours that are alike.
  void Replace(std::span<const CharRun> old, std::span<const CharRun> runs);

  void SetLastMark(MarkRef mark);
  void MergeLastRuns();
  void DropEmptyRuns();
  // At once from the last run; the others keep it until DropEmptyRuns, which clears them in one
  // pass.
  void RemoveMark(uint32_t id);
  void WhiteOnDarkShading(TextRange range);

 private:
  // Joins `run` to the last of `runs` when they look alike.
  static void AppendOrJoin(std::vector<CharRun>& runs, const CharRun& run) {
    if (!runs.empty() && runs.back().attributes == run.attributes) {
      runs.back().length += run.length;
    } else {
      runs.push_back(run);
    }
  }
  void StripRemovedMarks(std::span<const CharRun> runs);

  std::vector<CharRun> m_runs;
  std::unordered_set<uint32_t> m_removedMarks;
  // Kept only for their capacity.
  std::vector<CharRun> m_edited;
  std::vector<CharRun> m_joined;
};

}  // namespace zq
