/*
 * Gives page frames as HostObjects, so that they can be handled like anchored objects.
 */
#pragma once

#include <vector>

#include "frame/bytes.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

HostObjectHeader PageFrameToObjectHeader(const HostPageFrame& frame);

std::vector<HostObject> ReadPageFrames(ByteReader& reader, size_t count);

}  // namespace zq
