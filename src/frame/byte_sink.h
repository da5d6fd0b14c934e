#pragma once

#include <functional>

#include "frame/bytes.h"

namespace zq {

// Receives a stream of bytes in pieces, each valid only during the call.
using ByteSink = std::function<void(ByteSpan)>;

}  // namespace zq
