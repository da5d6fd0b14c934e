#pragma once

#include <optional>

#include "platform/compound_format.h"

namespace zq::compound {

// A compound file of version 3. Nothing when two members of a storage have one name, or when the
// file would reach that version's limit of 2 GiB.
std::optional<ByteVector> Write(Directory entries);

}  // namespace zq::compound
