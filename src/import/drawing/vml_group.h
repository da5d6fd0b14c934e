#pragma once

#include <span>

#include "import/drawing/shape.h"

namespace zq {

// Takes a top-level group followed by its members, each nested group before its own. Afterwards the
// members' rectangles are in twips and count from the top left corner of the outermost group.
void FlattenGroup(std::span<Shape> shapes);

}  // namespace zq
