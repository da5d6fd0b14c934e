#pragma once

#include "frame/bytes.h"
#include "hostdoc/frames/frame_record.h"
#include "hostdoc/host/host_options.h"
#include "hostdoc/records/written_chunk.h"

namespace zq {

// Grows a text box to hold its insets, its border and, if the host has a window that measures it,
// the nested document `block` with its `pictures`. What it gains is taken from its distances to the
// text.
void FitFrameToContent(FrameRecord& frame, ByteSpan block, std::span<const SharedPicture> pictures,
                       const HostOptions& host);

}  // namespace zq
