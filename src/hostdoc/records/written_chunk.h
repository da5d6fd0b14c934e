// A chunk as the import keeps it until the block is built.
#pragma once

#include <cstddef>
#include <vector>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"

namespace zq {

// A chunk whose pictures are not among its bytes but shared with the package. Each is copied in
// at its place only where the whole chunk is copied, so that a picture drawn in many stories is
// held once until the block holds its copies.
struct WrittenChunk {
  struct Picture {
    size_t offset = 0;  // in the whole chunk
    SharedBuffer bytes;
  };

  SharedBuffer bytes;             // all but the pictures
  std::vector<Picture> pictures;  // by their offsets, none empty

  // Of the whole chunk; 0 for none.
  size_t Size() const;

  void CopyTo(ByteWriter& out) const;

  // In one piece, which shares `bytes` when there are no pictures.
  SharedBuffer Whole() const;

  void Release();
};

}  // namespace zq
