// The text frame that belongs to the page and not to a character.
#pragma once

#include <cstdint>

#include "export/drawing/collected_objects.h"
#include "hostdoc/views/host_document.h"

namespace zq {

// The first that has any text; null when there is none.
const HostObject* FindPageTextFrame(const HostDocumentBlock& document);

// The frame brought onto the first section's page. `page` gives what that section does not.
fltexp::FE_OBJECT PlacePageTextFrame(const HostObject& frame, uint16_t borderWidth,
                                     const HostDocumentBlock& document, const HostPageSetup& page);

}  // namespace zq
