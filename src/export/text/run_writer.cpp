#include "export/text/run_writer.h"

#include "export/styles/run_properties.h"

namespace zq {

XmlElementNode RunWriter::OpenRun(XmlElementNode p) const {
  const XmlElementNode run = p.AddChildElement(w::r);
  WriteRunProperties(run);
  return run;
}

void RunWriter::WriteRunProperties(XmlElementNode parent) const {
  const XmlElementNode rPr = parent.AddChildElement(w::rPr);
  if (m_charFormat.style) rPr.AddValChild(w::rStyle, m_charFormat.style->id);
  // Only a document without styles has paragraphs without one.
  WriteRunPropsXml(
      rPr, m_charFormat,
      {m_paragraphStyle, m_charFormat.style, m_paragraphStyle ? nullptr : &m_plainText});
  rPr.DropIfEmpty();
}

XmlElementNode RunWriter::FlushTextRun(XmlElementNode p) {
  if (m_pendingText.empty()) return {};
  const XmlElementNode run = OpenRun(p);
  run.AddChildElement(w::t)
      .Set(Namespace::Xml, Attribute::space, "preserve")
      .SetText(m_pendingText);
  m_pendingText.clear();
  return run;
}

}  // namespace zq
