// What the library knows about itself.
#pragma once

#include <optional>
#include <string>

namespace zq {

// The short name, a blank and the four-part version, in at most 31 characters. Nothing when the
// resource that holds it cannot be loaded.
std::optional<std::string> LoadVersionText();

}  // namespace zq
