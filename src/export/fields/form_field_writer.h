#pragma once

#include "hostdoc/host/form_field_data.h"
#include "xml/xml_writer.h"

namespace zq {

// The w:ffData in the w:fldChar that begins a text input, a check box or a drop-down.
void WriteFormFieldData(XmlElementNode fldChar, FieldType type, const FormFieldData& field);

}  // namespace zq
