// What the mark of a host field carries: the field's name and then its arguments, its switches or
// its form properties, each of these pieces ended by a NUL.
#pragma once

#include <string>
#include <string_view>

#include "hostdoc/host/field_types.h"
#include "hostdoc/host/form_field_data.h"

namespace zq {

// The attributes of a w:hyperlink, with the target that its relationship names.
struct HyperlinkProps {
  std::u16string_view target;
  std::u16string_view anchor;
  std::u16string_view tooltip;
  std::u16string_view targetFrame;
  std::u16string_view docLocation;
  bool history = false;
};

// `arguments` is the instruction after the field's name.
std::u16string WriteFieldInstruction(FieldType type, std::u16string_view arguments);
std::u16string WriteFormFieldData(FieldType type, const FormFieldData& form);
std::u16string WriteHyperlinkData(const HyperlinkProps& link);

}  // namespace zq
