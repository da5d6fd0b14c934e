#include "hostdoc/host/form_field_data.h"

#include <algorithm>
#include <array>

#include "frame/numbers.h"

namespace zq {
namespace {

constexpr std::array<std::u16string_view, ToIndex(TextInputType::Calculated) + 1> kTextInputTypes{
    u"regular", u"number", u"date", u"currentDate", u"currentTime", u"calculated"};

}  // namespace

std::optional<TextInputType> TextInputTypeFromName(std::u16string_view name) {
  const auto found = std::ranges::find(kTextInputTypes, name);
  if (found == kTextInputTypes.end()) return std::nullopt;
  return static_cast<TextInputType>(found - kTextInputTypes.begin());
}

std::u16string_view TextInputTypeName(TextInputType type) { return kTextInputTypes[ToIndex(type)]; }

void FormFieldData::Reset() { *this = {}; }

void FormFieldData::InitForFieldType(FieldType type) {
  Reset();
  if (type == FieldType::FormText) result = 0;
}

}  // namespace zq
