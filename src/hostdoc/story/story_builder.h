#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "hostdoc/story/story_content.h"

namespace zq {

// Holds positions in a story, and has to follow when text is deleted.
class DeletionObserver {
 public:
  // The ranges are sorted, disjoint and not empty, in the positions from before the deletion.
  virtual void OnRangesDeleted(std::span<const TextRange> ranges) = 0;

 protected:
  ~DeletionObserver() = default;
};

// One story while it is being imported. Text is appended first; runs and paragraphs then close over
// what has arrived since the last of their kind.
class CStoryBuilder {
 public:
  void Clear();  // the observer stays

  const StoryContent& Content() const { return m_story; }
  StoryContent TakeContent();  // leaves the builder cleared

  Position Length() const { return m_story.Length(); }
  // Room for the text and the paragraphs of a story whose markup, as it was read, takes
  // `markupUnits` UTF-16 units.
  void ReserveFor(size_t markupUnits);
  void Append(char16_t unit) { m_story.m_text.push_back(unit); }
  void Append(std::u16string_view text) { m_story.m_text.append(text); }
  // What `write` puts into room for `most` units at the end of the text; it returns the end of
  // what it wrote. Text made this way passes through no buffer on its way in.
  template <class Write>
  void AppendWritten(size_t most, Write write) {
    const size_t size = Length();
    AppendRoom(most);
    std::u16string& text = m_story.m_text;
    text.resize(static_cast<size_t>(write(text.data() + size) - text.data()));
  }

  // The last position that a paragraph covers, and the length when a run was last closed.
  Position ParagraphEnd() const {
    return m_story.m_paragraphs.empty() ? 0 : m_story.m_paragraphs.back().range.last;
  }
  Position RunEnd() const { return m_story.m_runs.End(); }

  // Does nothing unless text has arrived since the last paragraph.
  void AddParagraph(uint16_t style, const HostParaFormat& format);
  // For a caller that has the format well before its paragraph ends.
  void PrefetchParaFormat(const HostParaFormat& format) { m_story.m_paraFormats.Prefetch(format); }
  // Appends the terminating character, and its paragraph unless there is no other.
  bool AddFinalParagraph();

  uint32_t InternFont(const FontRecord& font) { return m_story.m_fonts.Intern(font); }
  void AddCharRun(const RunAttributes& attributes) { m_story.m_runs.Close(Length(), attributes); }
  size_t RunCount() const { return m_story.m_runs.All().size(); }
  const CharRun* LastRun() const;  // null without runs
  void SetLastRunMark(MarkRef mark) { m_story.m_runs.SetLastMark(mark); }
  void MergeLastRuns() { m_story.m_runs.MergeLastRuns(); }
  void DropEmptyRuns() { m_story.m_runs.DropEmptyRuns(); }

  // Whether there is a run, a font, a paragraph and a paragraph format, as every chunk needs.
  bool IsComplete() const;

  // An id that has its entry keeps it.
  void AddMark(const MarkSpec& spec) { m_story.marks.AddMarkIfAbsent(spec); }
  // Removes the bookmark of this name. Its run may linger until DropEmptyRuns.
  void RemoveNamedMark(std::u16string_view name);

  // Both in the order of their positions; an object's is that of its kObjectChar.
  void AddObject(DrawObject object);
  void AddFrameAnchor(const FrameAnchor& anchor);

  uint32_t InternCellFormat(const CellFormat& format) {
    return m_story.m_cellFormats.Intern(format);
  }
  // One row or one group of joined rows, its cells row by row; without cells nothing is stored. The
  // entries of the tables nested in these cells come next.
  void AddTableEntry(uint32_t columns, std::span<const CellEntry> cells);
  // Room for at least this many more, so that the cells of a large table are copied only once.
  void ReserveTableEntries(size_t tables, size_t cells);

  // Each edit costs one pass over the story from the first position it touches, so many edits far
  // from the end belong in one call. Ranges consist of whole paragraphs; empty ones are ignored.
  // Table entries are left alone.
  void WhiteOnDarkShading(TextRange range) { m_story.m_runs.WhiteOnDarkShading(range); }

  void SetDeletionObserver(DeletionObserver* observer) { m_observer = observer; }
  void DeleteRanges(std::span<const TextRange> ranges);  // sorted and disjoint
  void DeleteRange(TextRange range) { DeleteRanges({&range, 1}); }

  // Lines up `ranges` from `destination` on, in the order given. They are disjoint and none starts
  // before `destination`; the text that lay between them follows in its old order.
  void MoveRanges(std::span<const TextRange> ranges, Position destination);

  // Cuts a finished story that is longer than `length`, or too much for one chunk, at the end of a
  // paragraph outside tables, and finishes it again.
  void Truncate(Position length);

 private:
  void AppendRoom(size_t units);

  StoryContent m_story;
  DeletionObserver* m_observer = nullptr;
};

}  // namespace zq
