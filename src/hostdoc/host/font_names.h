#pragma once

#include "hostdoc/records/formats.h"

namespace zq {

// Mends what documents are known to get wrong about a font: its weight, and the character set,
// pitch and spelling of well-known faces. A script suffix, as in "Arial Cyr", becomes the character
// set. The 8-bit face is left as it is.
void NormaliseFontName(FontRecord& font);

}  // namespace zq
