#pragma once

#include <span>

#include "import/drawing/drawings.h"
#include "import/sections.h"
#include "import/stories.h"

namespace zq {

// Imports the recorded text of text boxes, each as a story of its own.
class TextBoxes {
 public:
  TextBoxes(Sections& sections, Drawings& drawings, Stories& stories)
      : m_sections(sections), m_drawings(drawings), m_stories(stories) {}

  // For the boxes anchored in a finished story, while the relationships of its part are current.
  void ImportTextboxStories(StoryKind kind, std::span<const StoryRecord> records);

 private:
  void ImportTextboxesAt(const FrameAnchor& anchor, StoryKind kind);

  Sections& m_sections;
  Drawings& m_drawings;
  Stories& m_stories;
};

}  // namespace zq
