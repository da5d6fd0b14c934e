#pragma once

#include <vector>

#include "frame/bytes.h"

namespace zq {

// The work on a package that no filter on zlib and Expat can avoid.
class Floor {
 public:
  explicit Floor(ByteSpan package);

  size_t UnpackedSize() const;

  // Inflates every part, and passes the XML through a parser without handlers.
  void Read() const;

  // Deflates every part.
  void Write() const;

 private:
  struct Part {
    ByteVector data;
    ByteVector deflated;
    bool isXml = false;
  };

  std::vector<Part> m_parts;
};

}  // namespace zq
