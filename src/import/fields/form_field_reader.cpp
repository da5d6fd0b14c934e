/*
 * Fills one FormFieldData from the elements below w:ffData. OnFormFieldData pushes a handler for
 * the children, and that one pushes another for a check box, drop-down list or text input. All
 * write to the same record, which stands until the next w:ffData resets it.
 */
#include "import/fields/form_field_reader.h"

#include "frame/numbers.h"

namespace zq {

void FormFieldReader::OnFormFieldData() {
  // Elements that are absent leave their members alone, so without this a field would inherit
  // values from the one before.
  m_formField.Reset();
  m_sax.PushElementHandler(Handler<&FormFieldReader::OnFormFieldDataChild>(this));
}

void FormFieldReader::OnFormFieldDataChild() {
  FormFieldData& form = m_formField;
  switch (m_sax.Current()) {
    case w::name: ReadText(form.name); break;
    case w::enabled: form.enabled = m_sax.Attributes().ReadValOnOff(); break;
    case w::calcOnExit: form.calcOnExit = m_sax.Attributes().ReadValOnOff(); break;
    case w::entryMacro: ReadText(form.entryMacro); break;
    case w::exitMacro: ReadText(form.exitMacro); break;
    case w::helpText: ReadInfoText(form.helpText, form.helpIsPlainText); break;
    case w::statusText: ReadInfoText(form.statusText, form.statusIsPlainText); break;
    case w::checkBox:
      m_sax.PushElementHandler(Handler<&FormFieldReader::OnCheckBoxChild>(this));
      break;
    case w::ddList:
      m_sax.PushElementHandler(Handler<&FormFieldReader::OnDropDownChild>(this));
      break;
    case w::textInput:
      m_sax.PushElementHandler(Handler<&FormFieldReader::OnTextInputChild>(this));
      break;
    default: break;
  }
}

void FormFieldReader::OnCheckBoxChild() {
  switch (m_sax.Current()) {
    // A check box keeps on or off in the same two members, result and defaultValue, that a
    // drop-down list fills with numbers.
    case w::checked: m_formField.result = m_sax.Attributes().ReadValOnOff(); break;
    case w::default_: m_formField.defaultValue = m_sax.Attributes().ReadValOnOff(); break;
    case w::sizeAuto: m_formField.sizeAuto = m_sax.Attributes().ReadValOnOff(); break;
    case w::size:
      ReadNumber(m_formField.size);
      // An explicit size ends automatic sizing, so of w:size and w:sizeAuto the later one decides.
      m_formField.sizeAuto = false;
      break;
    default: break;
  }
}

void FormFieldReader::OnDropDownChild() {
  switch (m_sax.Current()) {
    case w::default_: ReadNumber(m_formField.defaultValue); break;
    case w::result: ReadNumber(m_formField.result); break;
    case w::listEntry:
      if (const auto entry = m_sax.Attributes().ReadVal()) m_formField.entries.emplace_back(*entry);
      break;
    default: break;
  }
}

void FormFieldReader::OnTextInputChild() {
  switch (m_sax.Current()) {
    case w::default_: ReadText(m_formField.defaultText); break;
    case w::format: ReadText(m_formField.format); break;
    case w::maxLength: ReadNumber(m_formField.maxLength); break;
    case w::type:
      if (const auto name = m_sax.Attributes().ReadVal()) {
        // An unknown name counts as Regular, while a missing value leaves the type as it was.
        m_formField.textType = TextInputTypeFromName(*name).value_or(TextInputType::Regular);
      }
      break;
    default: break;
  }
}

void FormFieldReader::ReadText(std::u16string& text) {
  if (const auto value = m_sax.Attributes().ReadVal()) text = *value;
}

void FormFieldReader::ReadNumber(uint32_t& number) {
  // Clamped rather than wrapped: -1 becomes 0, not 4294967295.
  if (const auto value = m_sax.Attributes().ReadValInt()) number = Saturate<uint32_t>(*value);
}

void FormFieldReader::ReadInfoText(std::u16string& text, bool& isPlainText) {
  // Without a type attribute the text counts as plain. An unknown type empties this optional, and
  // the element is then ignored as a whole. The attributes may come in either order, so nothing is
  // stored until the loop has seen them.
  std::optional<InfoTextType> type = InfoTextType::Text;
  std::u16string_view value;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::type) type = FindValue<InfoTextType>(attribute.value);
    if (attribute.id == Attribute::val) value = attribute.value;
  }
  if (!type || value.empty()) return;
  text = value;
  isPlainText = type == InfoTextType::Text;
}

}  // namespace zq
