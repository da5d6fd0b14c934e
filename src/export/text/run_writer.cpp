/*
 * Collects text and writes it as w:r elements, with properties worked out from the character
 * format and paragraph style. The result is kept in m_properties until either of them changes, and
 * m_known backs it with the last two combinations.
 */
#include "export/text/run_writer.h"

#include <utility>

#include "export/styles/run_properties.h"

namespace zq {

void RunWriter::SetParagraphStyle(const fltexp::FE_STYLE* style) {
  if (style != m_paragraphStyle) m_properties.reset();
  m_paragraphStyle = style;
}

void RunWriter::SetFormat(const CharFormat& format) {
  if (format != m_charFormat) m_properties.reset();
  m_charFormat = format;
}

XmlElementNode RunWriter::OpenRun(XmlElementNode p) const {
  const XmlElementNode run = p.AddChildElement(w::r);
  WriteRunProperties(run);
  return run;
}

void RunWriter::WriteRunProperties(XmlElementNode parent) const {
  // Returning before the w:rPr is created keeps an empty one out of the output.
  if (HasNoProperties()) return;
  const Flags<StyleProperty> properties = PropertiesToWrite();
  const XmlElementNode rPr = parent.AddChildElement(w::rPr);
  if (m_charFormat.style) rPr.AddValChild(w::rStyle, m_charFormat.style->IdValue());
  WriteChosenRunProperties(rPr, m_charFormat, properties);
}

Flags<StyleProperty> RunWriter::PropertiesToWrite() const {
  if (!m_properties) m_properties = RecallOrWorkOut();
  return *m_properties;
}

Flags<StyleProperty> RunWriter::RecallOrWorkOut() const {
  const auto isCurrent = [this](const std::optional<KnownProperties>& known) {
    return known && known->format == m_charFormat && known->paragraphStyle == m_paragraphStyle;
  };
  // Moves a hit in the second slot to the front. With text format A and mark format B alternating,
  // both are worked out once and then found here by swapping.
  if (isCurrent(m_known[1])) std::swap(m_known[0], m_known[1]);
  if (isCurrent(m_known[0])) return m_known[0]->properties;

  // Only a document without styles has paragraphs without one.
  const Flags<StyleProperty> properties = RunPropertiesToWrite(
      m_charFormat,
      {m_paragraphStyle, m_charFormat.style, m_paragraphStyle ? nullptr : &m_plainText});
  // The new entry takes the front, the former front moves back, and the older one is dropped.
  m_known[1] =
      std::exchange(m_known[0], KnownProperties{m_charFormat, m_paragraphStyle, properties});
  return properties;
}

XmlElementNode RunWriter::FlushTextRun(XmlElementNode p) {
  if (m_pendingText.empty()) return {};
  const XmlElementNode run = OpenRun(p);
  run.AddChildElement(w::t)
      .Set(Namespace::Xml, Attribute::space, XmlSpace::Preserve)
      .SetText(m_pendingText);
  m_pendingText.clear();
  return run;
}

}  // namespace zq
