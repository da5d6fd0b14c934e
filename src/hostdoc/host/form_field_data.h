// The properties of a form field. They travel to the host and back as text in the field's mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/host/field_types.h"

namespace zq {

enum class TextInputType : uint8_t { Regular, Number, Date, CurrentDate, CurrentTime, Calculated };

// Case counts; nothing for an unknown name.
std::optional<TextInputType> TextInputTypeFromName(std::u16string_view name);
std::u16string_view TextInputTypeName(TextInputType type);

struct FormFieldData {
  // The `result` of a field without one. A drop-down has at most this many entries.
  static constexpr uint32_t kNoResult = 25;

  std::u16string name;
  std::u16string entryMacro;
  std::u16string exitMacro;
  bool enabled = true;
  bool calcOnExit = false;

  // Each is either plain text or the name of an auto text.
  std::u16string helpText;
  std::u16string statusText;
  bool helpIsPlainText = false;
  bool statusIsPlainText = false;

  // Text input.
  std::u16string defaultText;
  std::u16string format;
  TextInputType textType = TextInputType::Regular;
  uint32_t maxLength = 0;

  // Check box.
  uint32_t size = 0;  // half-points
  bool sizeAuto = true;

  // Drop-down.
  std::vector<std::u16string> entries;

  // 0 or 1 for a check box, the index of an entry for a drop-down.
  uint32_t result = kNoResult;
  uint32_t defaultValue = 0;

  void Reset();
  void InitForFieldType(FieldType type);
};

}  // namespace zq
