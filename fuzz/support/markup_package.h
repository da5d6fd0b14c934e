// The package that a tree of markup stands for. Its outermost elements are the parts, and the
// attribute "bits" of the first chooses the host.
#pragma once

#include <cstdint>

#include "frame/bytes.h"
#include "support/markup_tree.h"

namespace zq {

struct MarkupPackage {
  ByteVector bytes;
  size_t xmlSize = 0;
  bool nestsTables = false;
  uint8_t hostBits = 0;
};

// The main part and the first header can use the relationships "png", "wmf", "emf", "jpeg", "ole",
// "linked" and "url"; the headers and footers are "header1", "footer1" and so on.
MarkupPackage BuildPackage(const MarkupNode& root);

}  // namespace zq
