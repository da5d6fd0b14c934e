#include "support/pipe.h"

#include <unistd.h>

namespace zq {

FilledPipe::FilledPipe(ByteVector bytes) {
  int ends[2] = {-1, -1};
  if (!OpenPipe(ends)) return;
  m_output = ends[0];
  m_writer = std::thread([input = ends[1], bytes = std::move(bytes)] {
    for (size_t done = 0; done < bytes.size();) {
      const auto count =
          write(input, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
      if (count <= 0) break;
      done += static_cast<size_t>(count);
    }
    close(input);
  });
}

// What the reader left is taken, so that the writer does not wait for ever.
FilledPipe::~FilledPipe() {
  char rest[4096];
  if (m_output >= 0) {
    while (read(m_output, rest, sizeof rest) > 0) {
    }
  }
  if (m_writer.joinable()) m_writer.join();
  close(m_output);
}

}  // namespace zq
