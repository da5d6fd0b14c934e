#pragma once

#include <string_view>

#include "hostdoc/host/form_field_data.h"

namespace zq {

// Reads the properties that follow the field's name in the data of its mark. Each is either
// `w:name w:val="text"` or `\name text`; whatever is not understood is passed over.
FormFieldData ParseHostData(FieldType type, std::u16string_view data);

}  // namespace zq
