// The file handles that the host passes in. They stay the host's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zq {

// The bytes between the position and the end; nothing for a handle that has neither.
std::optional<uint64_t> FileBytesLeft(void* file);

// Both move the position, and fail unless every byte was transferred. A write that fails cuts the
// file where it began.
[[nodiscard]] bool ReadFromFile(void* file, std::span<uint8_t> bytes);
[[nodiscard]] bool WriteToFile(void* file, std::span<const uint8_t> bytes);

// Makes the position the end of the file. A pipe, for one, cannot be cut.
bool CutFileAtPosition(void* file);

}  // namespace zq
