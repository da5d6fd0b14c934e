#pragma once

#include <string>

#include "export/fields/document_path.h"

namespace zq {

// The target as a field should name it: relative to the document where both lie on one drive,
// server or host. Empty when it is no link at all.
std::u16string MakeRelativeLink(std::u16string target, const DocumentPath& document);

}  // namespace zq
