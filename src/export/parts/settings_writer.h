#pragma once

#include <cstdint>

#include "hostdoc/views/host_chunk.h"
#include "package/export_package.h"

namespace zq {

struct ExportSettings {
  int32_t defaultTabInterval = 0;  // twips; 0: no default stops
  bool showsBackground = false;
  bool bordersSurroundHeader = true;
  bool bordersSurroundFooter = true;
};

// The interval at which the paragraphs of the first chunk of the text end their tab stops most
// often, else the host's own; or 0 when that chunk shows that it can do without.
int32_t CheckDefaultTabs(const HostChunk& firstChunk);

void WriteSettingsPart(ExportPackage& package, const ExportSettings& settings);

}  // namespace zq
