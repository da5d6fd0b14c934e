// The words that may follow the \* switch of a field.
#pragma once

#include <string_view>

#include "hostdoc/records/formats.h"

namespace zq {

// The standard spelling of a word that may be in another case or language; else `word` itself.
std::u16string_view NormalizeNumberSwitch(std::u16string_view word);

// The kind of number that the instruction's first \* switch asks for, else `fallback`.
ListType ParseFormatSwitch(std::u16string_view instruction, ListType fallback);

}  // namespace zq
