/*
 * Creates w:p elements with their w:pPr from the style and format that SelectParagraph stored, so
 * that call comes first. BeginParagraph also keeps the place, which WriteLikeCurrent reuses for
 * its extra paragraph. The RunWriter is told the same style, because run properties are worked out
 * against it.
 */
#include "export/text/paragraph_writer.h"

#include "export/property_values.h"

namespace zq {

ParagraphNodes AddParagraph(XmlElementNode target) {
  const XmlElementNode p = target.AddChildElement(w::p);
  // The w:pPr is added at once because the schema wants it as the first child of w:p.
  return {p, p.AddChildElement(w::pPr)};
}

void ParagraphWriter::SelectParagraph(uint16_t styleNumber, const ParagraphFormat& format) {
  m_style = m_styles.Find(styleNumber);
  m_paraFormat = format;
  m_runs.SetParagraphStyle(m_style);
}

ParagraphNodes ParagraphWriter::BeginParagraph(XmlElementNode target, StoryPlace place) {
  m_place = place;
  const ParagraphNodes nodes = AddParagraph(target);
  // The schema puts w:pStyle first in w:pPr, so it precedes the other properties.
  if (m_style) nodes.pPr.AddValChild(w::pStyle, m_style->IdValue());
  WriteProperties(nodes.pPr, m_paraFormat, place);
  return nodes;
}

ParagraphNodes ParagraphWriter::OpenParagraph(XmlElementNode target, StoryPlace place) const {
  const ParagraphNodes nodes = AddParagraph(target);
  WriteProperties(nodes.pPr, m_paraFormat, place);
  // The size comes from the RunWriter's current format, which is that of the paragraph mark once
  // WriteToParagraphEnd has run.
  WriteMarkFontSize(nodes.pPr, m_runs.Format().font->height);
  return nodes;
}

void ParagraphWriter::WriteDefaultParagraph(XmlElementNode target) const {
  // A paragraph without a w:pStyle has the properties of the first style already.
  const fltexp::FE_STYLE* style = m_styles.First();
  WriteMarkFontSize(AddParagraph(target).pPr, style ? style->font.height : kDefaultFontHeight);
}

void ParagraphWriter::WriteLikeCurrent(XmlElementNode target) const {
  ParagraphFormat unnumbered = m_paraFormat;
  unnumbered.list = {};
  const ParagraphNodes nodes = AddParagraph(target);
  if (m_style) nodes.pPr.AddValChild(w::pStyle, m_style->IdValue());
  WriteProperties(nodes.pPr, unnumbered, m_place);
  WriteMarkFontSize(nodes.pPr, m_runs.Format().font->height);
}

void ParagraphWriter::WriteProperties(XmlElementNode pPr, const ParagraphFormat& format,
                                      StoryPlace place) const {
  // `place` is a by-value copy, so this leaves m_place alone.
  place.tabs.inList = format.list.numId != 0;
  WriteParaPropsXml(pPr, format, m_style ? &m_style->Record().paraFormat : nullptr, place,
                    &m_memory);
}

}  // namespace zq
