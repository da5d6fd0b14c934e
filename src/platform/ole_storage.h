// The storage of an embedded object, as the bytes of a compound file, and the picture of the object
// that is cached in it.
//
// Both functions give nothing for a storage that cannot be opened, read or written, and throw
// std::bad_alloc when memory runs out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ole_class_stream.h"
#include "platform/raw_bytes.h"

namespace zq {

// Hundredths of a millimetre.
struct OleExtent {
  int32_t width = 0;
  int32_t height = 0;
};

// The same storage with `wmf`, a bare Windows metafile, cached as the picture of its content.
std::optional<ByteVector> StoreOlePresentation(ByteSpan storage, ByteSpan wmf, OleExtent extent);

// The same storage with the file of a picture that no metafile could be made of, cached as the
// picture of its content, so that it is not lost.
std::optional<ByteVector> StoreOlePictureFile(ByteSpan storage, OlePictureFile format,
                                              ByteSpan picture, OleExtent extent);

enum class OlePresentation : uint8_t {
  None,
  Metafile,  // a bare Windows metafile
  Bitmap,    // a device-independent bitmap from its header on, not yet checked
  File,      // the file of an OlePictureFile, not yet checked
};

struct OleDescription {
  std::u16string progId;  // empty when the object's class is not known
  OlePresentation presentation = OlePresentation::None;
  ByteVector picture;
};

// A cached metafile is preferred to a cached bitmap, and that to a file.
std::optional<OleDescription> DescribeOleStorage(ByteSpan storage);

}  // namespace zq
