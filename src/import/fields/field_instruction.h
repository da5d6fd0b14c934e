// The instructions that the import carries out itself, for hosts that do not take them as fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

struct FieldInstruction {
  std::u16string_view name;  // as written; empty when this is no field
  std::u16string_view arguments;
};

struct SymbolField {
  char16_t character = 0;
  std::u16string_view font;  // empty: that of the text
  uint32_t size = 0;         // half-points; 0: that of the text
};

struct LinkField {
  std::u16string target;
  std::u16string location;
};

FieldInstruction SplitFieldInstruction(std::u16string_view instruction);

// Nothing without a character code.
std::optional<SymbolField> ParseSymbolField(std::u16string_view arguments);

LinkField ParseLinkField(std::u16string_view arguments);

}  // namespace zq
