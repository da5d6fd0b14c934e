#include "hostdoc/records/written_chunk.h"

namespace zq {

size_t WrittenChunk::Size() const {
  size_t size = bytes.Size();
  for (const Picture& picture : pictures) size += picture.bytes.Size();
  return size;
}

void WrittenChunk::CopyTo(ByteWriter& out) const {
  ByteSpan rest = bytes.Bytes();
  size_t written = 0;
  for (const Picture& picture : pictures) {
    const ByteSpan before = rest.first(picture.offset - written);
    out.WriteBytes(before);
    out.WriteBytes(picture.bytes.Bytes());
    rest = rest.subspan(before.size());
    written = picture.offset + picture.bytes.Size();
  }
  out.WriteBytes(rest);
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

void WrittenChunk::Release() {
  bytes.Release();
  pictures.clear();
}

}  // namespace zq
