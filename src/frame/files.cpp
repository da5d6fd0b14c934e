/*
 * Reads a whole package into one memory block, writes bytes out, and recognises compound files.
 * When the file can tell how many bytes are left, the block is allocated once and filled directly;
 * otherwise ReadToEnd gathers the input in a growing vector and copies it over. Failed checks
 * leave as a CFError through Require.
 */
#include "frame/files.h"

#include <algorithm>
#include <limits>

#include "frame/numbers.h"
#include "platform/compound_signature.h"
#include "platform/file.h"

namespace zq {
namespace {

// The host's sizes are 32 bits wide.
constexpr uint64_t kLargestPackage = std::numeric_limits<uint32_t>::max();

// A pipe tells no size. It is read in pieces that double with what has come.
GlobalBlock ReadToEnd(void* file) {
  constexpr size_t kFirstPiece = size_t{64} << 10;
  ByteVector bytes(kFirstPiece);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // Checked before doubling: 64 KiB doubled 16 times is 4 GiB, one byte over the limit, so a
      // full buffer of that size fails here instead of growing.
      Require(filled <= kLargestPackage, FilterError::BadInput);
      bytes.resize(2 * filled);
    }
    const std::optional<size_t> count = ReadSome(file, MutableByteSpan(bytes).subspan(filled));
    Require(count.has_value(), FilterError::ReadFailed);
    if (*count == 0) break;
    filled += *count;
  }
  Require(filled != 0, FilterError::BadInput);
  Require(filled <= kLargestPackage, FilterError::BadInput);

  GlobalBlock block;
  block.Allocate(filled);
  std::copy_n(bytes.begin(), filled, block.Lock().begin());
  return block;
}

}  // namespace

GlobalBlock ReadRestOfFile(void* file) {
  const std::optional<uint64_t> size = FileBytesLeft(file);
  if (!size) return ReadToEnd(file);
  Require(size != 0U, FilterError::BadInput);

  GlobalBlock block;
  // A size beyond 32 bits fails as bad input before anything is allocated.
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
