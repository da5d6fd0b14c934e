#pragma once

#include "platform/raw_bytes.h"

namespace zq {

// Whether nothing but blanks, comments and processing instructions precede the root element, in
// UTF-16 or an encoding that extends ASCII. Not every MSXML can be told to refuse a DOCTYPE.
bool HasPlainProlog(ByteSpan xml);

}  // namespace zq
