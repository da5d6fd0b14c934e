#include "import/text/run_reader.h"

namespace zq {

void RunReader::OnRunStart() {
  m_format.m_runProps = m_format.m_paraRunProps;
  m_sax.PushElementHandler(Handler<&RunReader::OnRunChild>(this));
}

void RunReader::OnRunChild() {
  switch (m_sax.Current()) {
    case w::rPr:
      m_sax.SetElementHandlers(Handler<&FormatReader::OnRunPropsChild>(&m_formatReader),
                               Handler<&TextWriter::SelectParagraphFont>(&m_text));
      break;
    case w::t: OnText(); break;
    case w::br: OnBreak(); break;
    case w::cr: Insert(kLineBreak); break;
    case w::tab: Insert(kTab); break;
    case w::noBreakHyphen: Insert(u'-'); break;
    case w::softHyphen: Insert(kSoftHyphen); break;
    case w::sym: OnSym(); break;
    case w::fldChar: m_fields.OnFldChar(); break;
    case w::instrText: m_fields.SelectCharactersHandler(); break;
    case w::drawing:
      if (m_text.MayInsertText()) m_drawingMl.OnDrawing();
      break;
    case w::object:
      if (m_text.MayInsertText()) m_vml.OnObjectStart();
      break;
    case w::pict:
      if (m_text.MayInsertText()) m_vml.OnPictStart();
      break;
    default: break;
  }
}

void RunReader::OnText() {
  if (m_text.MayInsertText()) {
    m_sax.ReadUtf8Characters(Utf8TextHandler<&TextWriter::InsertReadText>(&m_text));
  }
}

void RunReader::OnBreak() {
  const std::optional<std::u16string_view> text = m_sax.Attributes().FindAttribute(Attribute::type);
  const std::optional<BreakType> type =
      text ? FindValue<BreakType>(*text) : BreakType::TextWrapping;
  if (!type) return;
  switch (*type) {
    case BreakType::Column:
      // Hosts older than 1500 have no columns to break.
      if (m_capabilities.Has(Capability::ColumnBreaks)) Insert(kColumnBreak);
      break;
    case BreakType::Page: Insert(kPageBreak); break;
    case BreakType::TextWrapping: Insert(kLineBreak); break;
  }
}

void RunReader::OnSym() {
  constexpr size_t kCodeDigits = 4;
  std::optional<uint32_t> code;
  std::optional<std::u16string_view> font;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::char_) code = ParseHexDigits(attribute.value, kCodeDigits);
    if (attribute.id == Attribute::font) font = attribute.value;
  }
  if (code && font) m_text.InsertSymbol(static_cast<char16_t>(*code), *font, 0);
}

}  // namespace zq
