/*
 * Turns the properties of a form field into the XML at the field's beginning. WriteFormFieldData
 * writes the name and the switches that all kinds share, then hands the field to the one helper
 * for its type. The helpers leave out several values that equal their defaults, so a missing
 * element carries meaning too.
 */
#include "export/fields/form_field_writer.h"

#include "frame/error.h"

namespace zq {
namespace {

// The element alone means on, so `val` is written just for off.
void WriteSwitch(XmlElementNode parent, ElementId id, bool on) {
  const XmlElementNode element = parent.AddChildElement(id);
  if (!on) element.Set(Attribute::val, false);
}

void WriteTextInput(XmlElementNode textInput, const FormFieldData& field) {
  if (!field.defaultText.empty()) textInput.AddValChild(w::default_, field.defaultText);
  if (!field.format.empty()) textInput.AddValChild(w::format, field.format);
  // 0 stands for no limit and is left out.
  if (field.maxLength != 0) textInput.AddValChild(w::maxLength, field.maxLength);
  if (field.textType != TextInputType::Regular) {
    textInput.AddValChild(w::type, TextInputTypeName(field.textType));
  }
}

void WriteCheckBox(XmlElementNode checkBox, const FormFieldData& field) {
  WriteSwitch(checkBox, w::sizeAuto, field.sizeAuto);
  if (!field.sizeAuto) checkBox.AddValChild(w::size, field.size);
  checkBox.AddValChild(w::default_, field.defaultValue != 0);
  // A result of 0 is not the same as none: 0 writes an unchecked box, kNoResult writes no state.
  if (field.result != FormFieldData::kNoResult) {
    WriteSwitch(checkBox, w::checked, field.result != 0);
  }
}

void WriteDropDown(XmlElementNode ddList, const FormFieldData& field) {
  for (const std::u16string& entry : field.entries) ddList.AddValChild(w::listEntry, entry);
  if (field.result != FormFieldData::kNoResult) ddList.AddValChild(w::result, field.result);
  if (field.defaultValue != 0) ddList.AddValChild(w::default_, field.defaultValue);
}

}  // namespace

void WriteFormFieldData(XmlElementNode fldChar, FieldType type, const FormFieldData& field) {
  const XmlElementNode ffData = fldChar.AddChildElement(w::ffData);
  ffData.AddValChild(w::name, field.name);
  WriteSwitch(ffData, w::enabled, field.enabled);
  WriteSwitch(ffData, w::calcOnExit, field.calcOnExit);
  switch (type) {
    case FieldType::FormText: WriteTextInput(ffData.AddChildElement(w::textInput), field); break;
    case FieldType::FormCheckBox: WriteCheckBox(ffData.AddChildElement(w::checkBox), field); break;
    case FieldType::FormDropDown: WriteDropDown(ffData.AddChildElement(w::ddList), field); break;
    // Reached with the common elements already added, so callers must pass one of the three types.
    default: ThrowFilterError(FilterError::Internal);
  }
}

}  // namespace zq
