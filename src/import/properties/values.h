// Small attribute values. ParseOnOff is in xml/attr_iter.h and ParseHexDigits in frame/strings.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "xml/attr_iter.h"
#include "xml/value_lists.h"

namespace zq {

// The name of a WordprocessingML element; Unknown for one of any other namespace.
constexpr Element WordElementOf(ElementId id) {
  return NamespaceOf(id) == Namespace::Word ? ElementOf(id) : Element::Unknown;
}

// Both remove what they read from the start of the text.
bool TakeOneOf(std::u16string_view& text, std::u16string_view units);
std::u16string_view TakeDigits(std::u16string_view& text);

// "0", "false" and "1", "true".
std::optional<bool> ParseXsdBoolean(std::u16string_view text);

// The first two characters as a hexadecimal number.
std::optional<uint8_t> ParseHexByte(std::u16string_view text);

// What a length is taken for when it names no unit.
enum class DefaultUnit {
  Required,  // it is 0
  Emu,
  Ignored,  // twips, and so is a length that does name one
};

// A CSS length in twips; 0 when it cannot be read. "%", "em" and "ex" are hundredths of
// `reference`.
int32_t ParseLengthWithUnit(std::u16string_view text, int32_t pixelsPerInch, int32_t reference,
                            DefaultUnit defaultUnit);

// A width in a table: twips, or fiftieths of a percent.
struct WidthValue {
  WidthType type = WidthType::Dxa;
  int32_t value = 0;

  int32_t TwipsOrZero() const { return type == WidthType::Dxa ? value : 0; }
  bool operator==(const WidthValue&) const = default;
};

// An unknown type gives 0 twips.
WidthValue ReadWidthValue(AttrIter& attributes);

}  // namespace zq
