// A chunk as the import keeps it until the block is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"

namespace zq {

// The bytes of a picture, shared with the package, and where they stand among the bytes that hold
// it: a chunk, or an object's data.
struct SharedPicture {
  size_t offset = 0;  // counting the pictures before it too
  SharedBuffer bytes;
};

// The pictures among the data of one object. Nearly every object holds one or none, which is kept
// without an allocation of its own; the document of a text frame may hold many.
class ObjectPictures {
 public:
  ObjectPictures() = default;
  explicit ObjectPictures(std::vector<SharedPicture> pictures) : m_many(std::move(pictures)) {}

  // A new picture, with no bytes yet, after all others.
  SharedPicture& Add(size_t offset);

  std::span<const SharedPicture> View() const {
    return m_one ? std::span<const SharedPicture>(&*m_one, 1) : m_many;
  }

 private:
  std::optional<SharedPicture> m_one;  // while it is the only one
  std::vector<SharedPicture> m_many;
};

size_t WholeSize(ByteSpan own, std::span<const SharedPicture> pictures);

// Gives `bytes` each stretch of `own` and `picture` each of `pictures`, in the order in which they
// follow each other.
template <class Bytes, class Picture>
void Interleave(ByteSpan own, std::span<const SharedPicture> pictures, Bytes bytes,
                Picture picture) {
  size_t given = 0;
  for (const SharedPicture& each : pictures) {
    const ByteSpan before = own.first(each.offset - given);
    bytes(before);
    picture(each);
    own = own.subspan(before.size());
    given = each.offset + each.bytes.Size();
  }
  bytes(own);
}

// A chunk whose pictures are not among its bytes but shared with the package. Each is copied in
// at its place only where the whole chunk is copied, so that a picture drawn in many stories is
// held once until the block holds its copies.
struct WrittenChunk {
  SharedBuffer bytes;                   // all but the pictures
  std::vector<SharedPicture> pictures;  // by their offsets, none empty

  // Of the whole chunk; 0 for none.
  size_t Size() const;

  void CopyTo(ByteWriter& out) const;

  // Copies all but the pictures, which join `shared` instead, with their offsets in a whole in
  // which this chunk begins at `offset`.
  void CopyTo(ByteWriter& out, size_t offset, std::vector<SharedPicture>& shared) const;

  // In one piece, which shares `bytes` when there are no pictures.
  SharedBuffer Whole() const;

  // The whole chunk, Size() bytes, but for the bytes of its pictures: for readers of its records,
  // which step over them. Memory that is never written costs next to nothing, so this costs
  // little more than `bytes`.
  std::unique_ptr<uint8_t[]> Records() const;

  void Release();
};

// `own` in one piece with the `pictures` that belong among it.
ByteVector Joined(ByteSpan own, std::span<const SharedPicture> pictures);

}  // namespace zq
