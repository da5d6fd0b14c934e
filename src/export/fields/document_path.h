#pragma once

#include <string>

#include "package/links.h"

namespace zq {

// The document's own path or URL as ParseLinkTarget left it; not recognised when it has none.
struct DocumentPath {
  std::u16string text;
  LinkParts parts;
};

}  // namespace zq
