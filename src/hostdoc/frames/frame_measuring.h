#pragma once

#include "frame/bytes.h"
#include "hostdoc/frames/frame_record.h"
#include "hostdoc/host/host_options.h"

namespace zq {

// Grows a text box to hold its insets, its border and, if the host has a window that measures it,
// the nested document `block`. What it gains is taken from its distances to the text.
void FitFrameToContent(FrameRecord& frame, ByteSpan block, const HostOptions& host);

}  // namespace zq
