#include "import/text/paragraph_reader.h"

namespace zq {

void ParagraphReader::OnParagraphStart() {
  m_paragraphs.BeginParagraph();
  m_sax.SetElementHandlers(Handler<&ParagraphReader::OnParagraphChild>(this),
                           Handler<&ParagraphReader::OnParagraphEnd>(this));
}

void ParagraphReader::OnParagraphChild() {
  if (m_sax.Current() == w::pPr) {
    m_sax.SetElementHandlers(Handler<&ParagraphReader::OnParaPropsChild>(this),
                             Handler<&Paragraphs::OnParaPropsEnd>(&m_paragraphs));
  } else {
    m_paragraphs.SettleFormat();
    OnParagraphContent();
  }
}

// The properties of the section that the paragraph ends come with its format.
void ParagraphReader::OnParaPropsChild() {
  m_formatReader.OnParaPropsChild();
  if (m_sax.Current() == w::sectPr) m_paragraphs.OnSectionProps();
}

void ParagraphReader::OnParagraphContent() {
  switch (m_sax.Current()) {
    case w::fldSimple: m_fields.OnFldSimple(m_inline.Content()); break;
    case w::hyperlink: m_fields.OnHyperlink(m_inline.Content()); break;
    default: OnRunContainerChild(); break;
  }
}

void ParagraphReader::OnRunContainerChild() {
  switch (m_sax.Current()) {
    case w::r: m_runs.OnRunStart(); break;
    case w::smartTag: m_sax.PushElementHandler(m_inline.Content()); break;
    default:
      if (!m_inline.EnterWrapper()) m_bookmarks.OnMarkupElement();
      break;
  }
}

void ParagraphReader::OnParagraphEnd() {
  const uint32_t paragraph = m_sax.ElementIndex();
  m_paragraphs.OnParagraphEnd(paragraph == m_prescan.LastParagraph(),
                              m_format.cell && paragraph == m_format.cell->lastParagraph);
}

}  // namespace zq
