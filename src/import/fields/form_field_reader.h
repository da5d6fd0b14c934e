#pragma once

#include "hostdoc/host/form_field_data.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads w:ffData and keeps the last one until its field's instruction is complete.
class FormFieldReader {
 public:
  explicit FormFieldReader(SaxParser& sax) : m_sax(sax) {}

  void OnFormFieldData();
  const FormFieldData& Data() const { return m_formField; }

 private:
  void OnFormFieldDataChild();
  void OnCheckBoxChild();
  void OnDropDownChild();
  void OnTextInputChild();

  void ReadText(std::u16string& text);
  void ReadNumber(uint32_t& number);
  void ReadInfoText(std::u16string& text, bool& isPlainText);

  SaxParser& m_sax;
  FormFieldData m_formField;
};

}  // namespace zq
