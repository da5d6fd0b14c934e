/*
 * Puts a chunk or an object's data together from its own bytes and the pictures kept apart from
 * them. The copying functions walk both through Interleave and differ in what they do at a
 * picture: write its bytes or step over its room.
 */
#include "hostdoc/records/written_chunk.h"

namespace zq {
namespace {

void CopyWhole(ByteWriter& out, ByteSpan own, std::span<const SharedPicture> pictures) {
  // With 10 own bytes, a picture of 4 at offset 3 and one of 5 at offset 9, this writes 3 own, 4,
  // 2 own, 5 and the last 5 own: 19, as WholeSize counts.
  Interleave(
      own, pictures, [&](ByteSpan bytes) { out.WriteBytes(bytes); },
      [&](const SharedPicture& picture) { out.WriteBytes(picture.bytes.Bytes()); });
}

}  // namespace

SharedPicture& ObjectPictures::Add(size_t offset) {
  if (!m_one && m_many.empty()) return m_one.emplace(SharedPicture{offset, {}});
  // A second picture sends the first to the list and empties m_one, where View looks first. A
  // reference from an earlier Add does not outlive this.
  if (m_one) m_many.push_back(*std::exchange(m_one, std::nullopt));
  return m_many.emplace_back(SharedPicture{offset, {}});
}

size_t WholeSize(ByteSpan own, std::span<const SharedPicture> pictures) {
  size_t size = own.size();
  for (const SharedPicture& picture : pictures) size += picture.bytes.Size();
  return size;
}

size_t WrittenChunk::Size() const { return WholeSize(bytes.Bytes(), pictures); }

void WrittenChunk::CopyTo(ByteWriter& out) const { CopyWhole(out, bytes.Bytes(), pictures); }

void WrittenChunk::CopyTo(ByteWriter& out, size_t offset,
                          std::vector<SharedPicture>& shared) const {
  out.WriteBytes(bytes.Bytes());
  for (const SharedPicture& picture : pictures) {
    // Counts pictures although `out` gets none: one at 8 in a chunk that begins at 100 stands at
    // 108.
    shared.push_back({offset + picture.offset, {}});
    shared.back().bytes.Share(picture.bytes);
  }
}

SharedBuffer WrittenChunk::Whole() const {
  SharedBuffer whole;
  if (pictures.empty()) {
    whole.Share(bytes);
  } else {
    ByteWriter out(whole.SetSize(Size()));
    CopyTo(out);
  }
  return whole;
}

std::unique_ptr<uint8_t[]> WrittenChunk::Records() const {
  const size_t size = Size();
  std::unique_ptr<uint8_t[]> records(new uint8_t[size]);  // not filled, unlike make_unique's
  ByteWriter out({records.get(), size});
  Interleave(
      bytes.Bytes(), pictures, [&](ByteSpan own) { out.WriteBytes(own); },
      [&](const SharedPicture& picture) { out.Take(picture.bytes.Size()); });
  return records;
}

void WrittenChunk::Release() {
  bytes.Release();
  pictures.clear();
}

ByteVector Joined(ByteSpan own, std::span<const SharedPicture> pictures) {
  ByteVector whole(WholeSize(own, pictures));
  ByteWriter out(whole);
  CopyWhole(out, own, pictures);
  return whole;
}

}  // namespace zq
