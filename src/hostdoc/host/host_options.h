#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/packed.h"
#include "hostdoc/vocabulary.h"
#include "platform/code_pages.h"
#include "platform/screen.h"
#include "zqdox/filter.h"

namespace zq {

enum class HostFlag : uint32_t {
  ExchangeTitle = ZQ_EXCHANGE_TITLE,
  RelativePaths = ZQ_RELATIVE_PATHS,
  NoOleObjects = ZQ_NO_OLE_OBJECTS,
  FieldsByName = ZQ_FIELDS_BY_NAME,
};

// What the host and its system want of an import. It is read once, before the package.
struct HostOptions {
  uint16_t hostVersion = kHostVersion17;
  Capabilities capabilities = CapabilitiesOf(kHostVersion17);
  Flags<HostFlag> flags;
  void* window = nullptr;  // measures text frames
  CodePage codePage = kWindows1252;
  ScreenDpi screenDpi;
  std::u16string linkFolder;
  std::u16string documentPath;
  std::u16string fallbackPath;
  // As the host spells them; none leaves the choice of fields to the filter.
  std::vector<std::u16string> fieldNames;
};

}  // namespace zq
