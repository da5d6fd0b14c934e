// The file handles that the host passes in. They stay the host's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "zqdox/filter.h"

namespace zq {

// A null handle and ZQ_NO_FILE both say "no file", on every system.
inline bool IsFile(void* file) { return file != nullptr && file != ZQ_NO_FILE; }

// The bytes between the position and the end; nothing for a handle that has neither, as a pipe.
std::optional<uint64_t> FileBytesLeft(void* file);

// Both move the position, and fail unless every byte was transferred. A write that fails cuts the
// file where it began.
[[nodiscard]] bool ReadFromFile(void* file, std::span<uint8_t> bytes);
[[nodiscard]] bool WriteToFile(void* file, std::span<const uint8_t> bytes);

// Reads what comes next, up to the size of `bytes`, waiting for at least one byte: how many were
// read, 0 at the end, nothing when the read failed.
std::optional<size_t> ReadSome(void* file, std::span<uint8_t> bytes);

// Makes the position the end of the file. A pipe, for one, cannot be cut.
bool CutFileAtPosition(void* file);

}  // namespace zq
