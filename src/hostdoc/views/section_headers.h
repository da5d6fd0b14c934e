// Which header and footer texts each section of a document shows.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "hostdoc/views/host_document.h"

namespace zq {

// A character of a story that has several chunks.
struct StoryPosition {
  size_t chunk = 0;  // from 0
  Position position = 0;

  auto operator<=>(const StoryPosition&) const = default;
};

namespace fltexp {

// A section of the main text, as the export writes it.
struct FE_SECTION {
  uint16_t format = 0;  // of the document's SectionFormats(), from 1
  StoryPosition end;    // its last character; not set in a text without section breaks
  bool firstPage = false;
  // Null where the section has none, or inherits that of the section before it.
  PerHeaderSlot<const HostChunk*> texts;

  // The export fills these.
  PerHeaderSlot<uint32_t> relationshipIds;  // 0: none
  std::optional<uint16_t> pageStart;
};

}  // namespace fltexp

// At least one section, in the order of the text; they point into `document`. A section break
// continues the section before it when it is the first of its chunk and names the same format.
std::vector<fltexp::FE_SECTION> ResolveSectionHeaders(const HostDocumentBlock& document);

}  // namespace zq
