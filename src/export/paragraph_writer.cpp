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

ParagraphNodes ParagraphWriter::BeginParagraph(XmlElementNode target, int32_t textWidth) const {
  const ParagraphNodes nodes = AddParagraph(target);
  if (m_style) nodes.pPr.AddValChild(w::pStyle, m_style->id);
  WriteProperties(nodes.pPr, textWidth);
  return nodes;
}

ParagraphNodes ParagraphWriter::OpenParagraph(XmlElementNode target, int32_t textWidth) const {
  const ParagraphNodes nodes = AddParagraph(target);
  WriteProperties(nodes.pPr, textWidth);
  WriteMarkFontSize(nodes.pPr, m_runs.Format().font->height);
  return nodes;
}

void ParagraphWriter::WriteDefaultParagraph(XmlElementNode target) const {
  // A paragraph without a w:pStyle has the properties of the first style already.
  const fltexp::FE_STYLE* style = m_styles.First();
  WriteMarkFontSize(AddParagraph(target).pPr, style ? style->font.height : kDefaultFontHeight);
}

void ParagraphWriter::WriteProperties(XmlElementNode pPr, int32_t textWidth) const {
  WriteParaPropsXml(pPr, m_paraFormat, m_style ? &m_style->Record().paraFormat : nullptr,
                    textWidth);
}

}  // namespace zq
