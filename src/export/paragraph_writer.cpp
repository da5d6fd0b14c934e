/*
 * Starts w:p elements and fills their w:pPr. SelectParagraph has to come first, as BeginParagraph
 * and OpenParagraph use the style and format it stores, and it hands the same style to the run
 * writer. WriteDefaultParagraph needs no selection.
 */
#include "export/paragraph_writer.h"

#include "export/property_values.h"

namespace zq {

ParagraphNodes AddParagraph(XmlElementNode target) {
  const XmlElementNode p = target.AddChildElement(w::p);
  return {p, p.AddChildElement(w::pPr)};
}

void ParagraphWriter::SelectParagraph(uint16_t styleNumber, const ParagraphFormat& format) {
  m_style = m_styles.Find(styleNumber);
  m_paraFormat = format;
  m_runs.SetParagraphStyle(m_style);
}

ParagraphNodes ParagraphWriter::BeginParagraph(XmlElementNode target, StoryPlace place) const {
  const ParagraphNodes nodes = AddParagraph(target);
  // Find may give no style, and the paragraph then goes without a w:pStyle.
  if (m_style) nodes.pPr.AddValChild(w::pStyle, m_style->id);
  WriteProperties(nodes.pPr, place);
  return nodes;
}

ParagraphNodes ParagraphWriter::OpenParagraph(XmlElementNode target, StoryPlace place) const {
  const ParagraphNodes nodes = AddParagraph(target);
  WriteProperties(nodes.pPr, place);
  // The size comes from the run writer's current format, so that has to be set before this call.
  WriteMarkFontSize(nodes.pPr, m_runs.Format().font->height);
  return nodes;
}

void ParagraphWriter::WriteDefaultParagraph(XmlElementNode target) const {
  // A paragraph without a w:pStyle has the properties of the first style already.
  const fltexp::FE_STYLE* style = m_styles.First();
  WriteMarkFontSize(AddParagraph(target).pPr, style ? style->font.height : kDefaultFontHeight);
}

void ParagraphWriter::WriteProperties(XmlElementNode pPr, StoryPlace place) const {
  place.tabs.inList = m_paraFormat.list.numId != 0;
  WriteParaPropsXml(pPr, m_paraFormat, m_style ? &m_style->Record().paraFormat : nullptr, place);
}

}  // namespace zq
