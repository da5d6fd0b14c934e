// From paragraph properties to the host's paragraph format.
#pragma once

#include <optional>

#include "hostdoc/records/formats.h"
#include "import/parts/settings.h"
#include "import/properties/para_props.h"

namespace zq {

// Where a paragraph stands, as far as its tab stops depend on it.
struct ParagraphPlace {
  bool inStyle = false;  // a style has its own stops only
  bool inList = false;
  bool inTable = false;
  bool inHeader = false;
  std::optional<int32_t> textWidth;  // nothing between columns, where there is no one right edge

  bool operator==(const ParagraphPlace&) const = default;
};

// Fills everything but the list block.
void ApplyParaFormat(HostParaFormat& format, const ParaProps& props, const ParagraphPlace& place,
                     const DocumentSettings& settings);

}  // namespace zq
