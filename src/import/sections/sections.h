#pragma once

#include <functional>
#include <span>
#include <vector>

#include "frame/string_pool.h"
#include "import/sections/section_props.h"
#include "import/story_state.h"

namespace zq {

// The sections of the document, and the one to which the story being read belongs. The pre-scan
// adds them; there is at least one afterwards.
class Sections {
 public:
  explicit Sections(const StoryState& story) : m_story(story) {}

  // The new one becomes current. It keeps the headers and footers of the one before it.
  SectionProps& AddSectionProps();
  void EndPrescanBody();

  std::span<const SectionProps> All() const { return m_sections; }
  StringPool& PartNames() { return m_partNames; }

  SectionProps& Current() { return m_sections[m_current]; }
  const SectionProps& Current() const { return m_sections[m_current]; }
  uint32_t CurrentIndex() const { return m_current; }
  bool CurrentIsLast() const { return m_current + 1 == m_sections.size(); }
  void Select(uint32_t index) { m_current = index; }

  // The room for a line of the story, in twips; 0 when that is not one number.
  int32_t ComputeTextWidth() const;

  // The text of each section within the main story, as far as it has been read.
  std::span<SectionSpan> Spans() { return m_spans; }
  bool AtSectionStart() const;

  // Ends the current section with the story's last character; the next one, if any, follows.
  void InsertSectionBreak();

  // After an edit of the story from `first` on. The sections keep their order; one that is left
  // without text loses its span.
  void FollowEdit(Position first, const std::function<Position(Position)>& newPosition);

  // Once the main story is read: a section that ends within a row, or within rows that a merge
  // joins, ends after them. A page cannot change there, and such a block could not be exported.
  void KeepRowsWhole();

 private:
  const StoryState& m_story;
  std::vector<SectionProps> m_sections;
  uint32_t m_current = 0;
  std::vector<SectionSpan> m_spans{{1, 1, 0}};
  StringPool m_partNames;
};

}  // namespace zq
