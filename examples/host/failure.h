#pragma once

#include <string>

namespace host {

// The host's own exit statuses. Those below 64 are the library's result codes.
inline constexpr int kUsageError = 64;
inline constexpr int kCannotRead = 66;
inline constexpr int kNoMemory = 71;
inline constexpr int kCannotWrite = 73;

// Ends the program.
struct Failure {
  int status = 0;
  std::string message;
};

}  // namespace host
