#pragma once

#include <cstdint>

#include "export/styles/export_styles.h"
#include "export/styles/paragraph_properties.h"
#include "export/text/run_writer.h"
#include "xml/xml_writer.h"

namespace zq {

struct ParagraphNodes {
  XmlElementNode p;
  XmlElementNode pPr;
};

// Begins the w:p elements of one story, and knows the style and format of its current paragraph.
class ParagraphWriter {
 public:
  ParagraphWriter(const ExportStyles& styles, RunWriter& runs) : m_styles(styles), m_runs(runs) {}

  void SelectParagraph(uint16_t styleNumber, const ParagraphFormat& format);

  // The current paragraph itself, as far as its style and properties.
  ParagraphNodes BeginParagraph(XmlElementNode target, StoryPlace place);

  // An extra paragraph with the current one's properties and mark size, but not its style.
  ParagraphNodes OpenParagraph(XmlElementNode target, StoryPlace place) const;

  // An empty paragraph in the default style. The current paragraph stays what it is.
  void WriteDefaultParagraph(XmlElementNode target) const;

  // An empty paragraph that looks like the current one, without its number: style, properties and
  // mark size.
  void WriteLikeCurrent(XmlElementNode target) const;

 private:
  void WriteProperties(XmlElementNode pPr, const ParagraphFormat& format, StoryPlace place) const;

  const ExportStyles& m_styles;
  RunWriter& m_runs;
  const fltexp::FE_STYLE* m_style = nullptr;  // null in a document without styles
  ParagraphFormat m_paraFormat;
  StoryPlace m_place;  // of the current paragraph
  // Remembers work, and so changes nothing of what is written.
  mutable ParagraphMemory m_memory;
};

// An empty w:p with an empty w:pPr.
ParagraphNodes AddParagraph(XmlElementNode target);

}  // namespace zq
