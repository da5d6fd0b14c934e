#pragma once

#include <cstdint>

#include "hostdoc/document_records.h"
#include "package/export_package.h"

namespace zq {

// Where in the package a story is written. A text box shares the place of the story around it.
// One chunk may be written in several places: as a header and as a first-page header, for one.
struct StoryPlace {
  ExportPart* part = nullptr;  // holds the relationships of the story's objects
  uint32_t section = 0;        // of a header or footer, from 1; 0 for the main text
  HeaderSlot slot = HeaderSlot::Header;
};

}  // namespace zq
