#pragma once

#include <span>

#include "import/drawing/drawings.h"
#include "import/sections/sections.h"
#include "import/text/stories.h"

namespace zq {

// Imports the recorded text of text boxes, each as a story of its own.
class TextBoxes {
 public:
  TextBoxes(Sections& sections, Drawings& drawings, Stories& stories)
      : m_sections(sections), m_drawings(drawings), m_stories(stories) {}

  // For the boxes anchored in a finished story; `rels` are those of the story's part.
  void ImportTextboxStories(StoryKind kind, std::span<const StoryRecord> records,
                            const PartRelationships& rels);

 private:
  void ImportTextboxesAt(const FrameAnchor& anchor, StoryKind kind, const PartRelationships& rels);

  Sections& m_sections;
  Drawings& m_drawings;
  Stories& m_stories;
};

}  // namespace zq
