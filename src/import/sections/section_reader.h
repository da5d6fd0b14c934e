/*
 * Declares the reader whose one public method starts a section; the private handlers it installs
 * do the rest as the parser moves on.
 */
#pragma once

#include "import/parts/theme.h"
#include "import/properties/borders.h"
#include "import/sections/sections.h"
#include "import/story_state.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads each w:sectPr of the main text into a new section.
class SectionReader {
 public:
  SectionReader(SaxParser& sax, const StoryState& story, const Theme& theme, Sections& sections)
      : m_sax(sax), m_story(story), m_theme(theme), m_sections(sections) {}

  void OnPrescanSectPrStart();

 private:
  void OnPrescanSectPrChild();
  void OnPrescanSectPrEnd();

  void ReadPageSize(SectionProps& section);
  void ReadPageMargins(SectionProps& section);
  void ReadPageNumbering(SectionProps& section);
  void ReadColumns(SectionColumns& columns);
  void OnPrescanCol();
  void ReadReference(RelationshipType relationship, HeaderSlot slot);
  void OnPrescanPgBorders(SectionProps& section);
  void OnPrescanPgBordersEnd();

  SaxParser& m_sax;
  // Its part relationships must be those of the main document part before header and footer
  // references are read, as their ids are looked up there.
  const StoryState& m_story;
  const Theme& m_theme;
  Sections& m_sections;
  // Built from m_sax, so it has to stay declared after it.
  BorderReader m_borders{m_sax};
};

}  // namespace zq
