#pragma once

#include <cstddef>
#include <span>

namespace zq {

// For tables whose keys a document chooses. The standard hash is the same everywhere, so a document
// could bring any number of keys that collide. This one differs from process to process: no output
// may depend on the order that it gives.
size_t HashBytes(std::span<const std::byte> bytes);

}  // namespace zq
