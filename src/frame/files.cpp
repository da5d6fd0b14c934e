#include "frame/files.h"

#include <algorithm>

#include "frame/numbers.h"
#include "platform/compound_signature.h"
#include "platform/file.h"

namespace zq {

GlobalBlock ReadRestOfFile(void* file) {
  const std::optional<uint64_t> size = FileBytesLeft(file);
  Require(size != 0U, FilterError::BadInput);
  Require(size.has_value(), FilterError::ReadFailed);

  GlobalBlock block;
  block.Allocate(Narrow<uint32_t>(*size, FilterError::BadInput));
  Require(ReadFromFile(file, block.Lock()), FilterError::ReadFailed);
  return block;
}

void WriteFileOrThrow(void* file, ByteSpan bytes, FilterError code) {
  Require(WriteToFile(file, bytes), code);
}

bool IsCompoundFile(ByteSpan bytes) {
  constexpr size_t kHeaderSize = 512;
  return bytes.size() > kHeaderSize &&
         std::ranges::equal(bytes.first(kCompoundFileSignature.size()), kCompoundFileSignature);
}

}  // namespace zq
