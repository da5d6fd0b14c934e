// Why the library refused a file, told to its user. The library answers with a code alone; the
// host has the file in hand and may look at its bytes.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace host {

// For an import that ended with ZQ_BAD_INPUT or ZQ_READ_FAILED.
std::optional<std::string> WhyNoPackage(std::span<const unsigned char> bytes);

// For an export that ended with ZQ_BAD_INPUT or ZQ_BAD_VERSION.
std::optional<std::string> WhyNoBlock(std::span<const unsigned char> bytes);

}  // namespace host
