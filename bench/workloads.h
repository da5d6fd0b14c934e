// Generated documents. Each large one grows in one of the ways in which real documents do.
#pragma once

#include "frame/bytes.h"

namespace zq {

enum class Workload { Prose, Formats, Lists, Links, Table, Pictures, OnePage };

// At 100 percent a large workload unpacks to between 14 and 24 MB. The one page has a single size,
// and comes with the styles, theme, fonts and settings that a word processor saves with any text.
ByteVector MakeWorkload(Workload workload, int percent);

}  // namespace zq
