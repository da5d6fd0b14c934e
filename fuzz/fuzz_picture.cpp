// Any bytes as the preview of an embedded object, in each format that is converted.
#include <zlib.h>

#include "hostdoc/objects/pictures.h"
#include "platform/png.h"
#include "support/oracles.h"

using namespace zq;

namespace {

// Without this hardly a mutation would get past the decoder's first look.
ByteVector WithSoundChecksums(ByteSpan bytes) {
  ByteVector png(bytes.begin(), bytes.end());
  size_t offset = offsetof(PngHeader, chunk);
  while (const std::optional<PngChunkHeader> chunk = StructAt<PngChunkHeader>(png, offset)) {
    const size_t start = offset + offsetof(PngChunkHeader, name);
    const size_t end = offset + sizeof *chunk + chunk->dataSize.Get();
    offset = end + sizeof(PngNumber);
    if (offset > png.size()) break;
    uLong checksum = crc32_z(0, &png[start], end - start);
    for (size_t i = offset; i > end; checksum >>= 8) png[--i] = static_cast<uint8_t>(checksum);
  }
  return png;
}

void CheckMetafile(const std::optional<ByteVector>& wmf) {
  Check(!wmf || LoadWmf(*wmf) == wmf, "a conversion gives no sound metafile");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteSpan picture(data, size);
  CheckMetafile(PngToMetafile(WithSoundChecksums(picture)).wmf);
  CheckMetafile(EmfToWmf(picture).wmf);
  CheckMetafile(DibToMetafile(picture));
  CheckMetafile(LoadWmf(picture));
  return 0;
}
