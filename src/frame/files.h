// Whole packages, to and from the host's files.
#pragma once

#include "frame/bytes.h"
#include "frame/error.h"
#include "frame/global_block.h"

namespace zq {

// The file from its position to its end, or a pipe until it is closed. Nothing to read, or 4 GiB
// and more, is bad input.
GlobalBlock ReadRestOfFile(void* file);

// Fails the call with `code` unless every byte was written.
void WriteFileOrThrow(void* file, ByteSpan bytes, FilterError code = FilterError::WriteFailed);

// Whether the bytes are an OLE compound file, as encrypted and binary documents are. Its header
// alone holds nothing, and does not count.
bool IsCompoundFile(ByteSpan bytes);

}  // namespace zq
