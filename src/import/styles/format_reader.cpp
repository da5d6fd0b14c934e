/*
 * Turns the paragraph and run properties that the parser reports into the current format, on top
 * of a style's formats. Outside a table cell a style's finished formats are copied whole; inside
 * one its tokens are replayed over what the table has set. BeginParagraphFormat lays the base,
 * then OnParaPropsChild handles the children of w:pPr. The pending flag links the two, so
 * ApplyParagraphStyleProps must run before a direct property is written.
 */
#include "import/styles/format_reader.h"

#include <utility>

namespace zq {

void FormatReader::BeginParagraphFormat() {
  m_markRunProps.reset();

  const uint32_t style = m_styles.DefaultParagraphStyle();
  const OpenCell* cell = m_format.cell;
  m_defaultStyleToReplay = cell != nullptr;
  // An unstyled cell, like a sheet without a default paragraph style, starts from the document's
  // defaults.
  if (cell && cell->styled) {
    m_format.RestoreCellFormats();
  } else if (!cell && style != 0) {
    CopyStyleFormats(style);
  } else {
    m_format.RestoreDefaults();
  }
  m_format.m_paraProps.style = m_format.m_runProps.style = style;
}

void FormatReader::ApplyParagraphStyleProps() {
  // The exchange clears the flag, so the replay happens once, before the first direct property,
  // which it would otherwise overwrite.
  if (std::exchange(m_defaultStyleToReplay, false) && m_format.m_paraProps.style != 0) {
    ReplayStyle(m_format.m_paraProps.style);
  }
}

void FormatReader::OnParaPropsChild() {
  const ElementId element = m_sax.Current();
  if (element == w::pStyle) return OnParagraphStyle();

  ApplyParagraphStyleProps();
  switch (element) {
    case w::numPr: m_sax.PushElementHandler(Handler<&FormatReader::OnNumPrChild>(this)); break;
    case w::tabs: m_sax.PushElementHandler(Handler<&FormatReader::OnTabsChild>(this)); break;
    case w::pBdr:
      m_borders.BeginBorders(BorderStyle::None, Handler<&FormatReader::OnParaBordersEnd>(this));
      break;
    case w::rPr:
      // The mark's properties are read into m_runProps itself, so the paragraph's are put aside
      // until OnParaMarkRunPropsEnd.
      m_format.m_paraRunProps = m_format.m_runProps;
      m_sax.SetElementHandlers(Handler<&FormatReader::OnRunPropsChild>(this),
                               Handler<&FormatReader::OnParaMarkRunPropsEnd>(this));
      break;
    default: ReadParaProperty(m_format.m_paraProps, element, m_sax.Attributes()); break;
  }
}

void FormatReader::OnParagraphStyle() {
  const uint32_t style = ReadStyleReference();
  // A missing or unknown id counts as no w:pStyle, so in a cell the waiting default style is
  // replayed now.
  if (style == 0) return ApplyParagraphStyleProps();

  m_defaultStyleToReplay = false;
  if (m_format.cell) {
    ReplayStyle(style);
  } else if (m_styles[style].FormatsParagraphs()) {
    CopyStyleFormats(style);
  } else {
    // A character or numbering style changes nothing here: the default style that
    // BeginParagraphFormat copied stays, with its number.
    return;
  }
  m_format.m_paraProps.style = m_format.m_runProps.style = style;
}

void FormatReader::OnNumPrChild() {
  const std::optional<int32_t> value = m_sax.Attributes().ReadValInt();
  if (value && m_sax.Current() == w::ilvl) m_format.m_paraProps.listLevel = *value;
  if (value && m_sax.Current() == w::numId) m_format.m_paraProps.listId = *value;
}

void FormatReader::OnTabsChild() {
  if (m_sax.Current() == w::tab) m_format.m_paraProps.InsertTab(ReadTab(m_sax.Attributes()));
}

void FormatReader::OnParaBordersEnd() {
  m_format.m_paraProps.borders.MergeFrom(m_borders.Pending());
}

void FormatReader::OnParaMarkRunPropsEnd() {
  // One step keeps the mark's properties and restores the paragraph's, so the mark's formatting
  // does not reach the runs.
  m_markRunProps = std::exchange(m_format.m_runProps, m_format.m_paraRunProps);
}

void FormatReader::OnRunPropsChild() {
  const ElementId element = m_sax.Current();
  if (element == w::rStyle) return OnRunStyle();
  ReadRunProperty(m_format.m_runProps, element, m_sax.Attributes(), m_fonts);
}

void FormatReader::OnRunStyle() {
  const uint32_t style = ReadStyleReference();
  if (style == 0) return;
  ReplayRunProps(m_format.m_runProps, m_styles[style].m_tokens[PropertyKind::Run], Toggle::Yes);
  m_format.m_runProps.style = style;
}

uint32_t FormatReader::ReadStyleReference() {
  const std::optional<std::u16string_view> id = m_sax.Attributes().ReadVal();
  return id ? m_styles.FindStyleById(*id) : 0;
}

void FormatReader::CopyStyleFormats(uint32_t style) {
  m_format.m_paraProps = m_styles[style].m_paraProps;
  m_format.m_runProps = m_styles[style].m_runProps;
}

void FormatReader::ReplayStyle(uint32_t style) {
  const PropertyLists& tokens = m_styles[style].m_tokens;
  ReplayParaProps(m_format.m_paraProps, tokens[PropertyKind::Paragraph]);
  ReplayRunProps(m_format.m_runProps, tokens[PropertyKind::Run], Toggle::Yes);
}

}  // namespace zq
