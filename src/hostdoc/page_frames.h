/*
 * Declares the reading of page frames and their conversion into the header of anchored objects.
 */
#pragma once

#include <vector>

#include "frame/bytes.h"
#include "hostdoc/document_records.h"
#include "hostdoc/host_chunk.h"

namespace zq {

HostObjectHeader PageFrameToObjectHeader(const HostPageFrame& frame);

std::vector<HostObject> ReadPageFrames(ByteReader& reader, size_t count);

}  // namespace zq
