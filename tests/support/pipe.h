#pragma once

#include <thread>

#include "platform/raw_bytes.h"

namespace zq {

// A pipe that a thread of its own fills with `bytes` and then closes, as a shell's `cat` would.
// Makes a pipe whose bytes, written to ends[1], are read from ends[0]; false when it cannot.
bool OpenPipe(int (&ends)[2]);

class FilledPipe {
 public:
  explicit FilledPipe(ByteVector bytes);
  FilledPipe(const FilledPipe&) = delete;
  FilledPipe& operator=(const FilledPipe&) = delete;
  ~FilledPipe();

  // The descriptor to read from.
  int Output() const { return m_output; }

 private:
  int m_output = -1;
  std::thread m_writer;
};

}  // namespace zq
