// Owners for what GDI hands out.
#pragma once

#include <optional>

#include "platform/raw_bytes.h"
#include "platform/windows/owners.h"

namespace zq {

inline void ReleaseScreenDc(HDC screen) { ReleaseDC(nullptr, screen); }

using UniqueScreenDc = UniqueHandle<HDC, ReleaseScreenDc>;
using UniqueMetafile = UniqueHandle<HMETAFILE, DeleteMetaFile>;

inline std::optional<ByteVector> MetafileBytes(HMETAFILE metafile) {
  const UINT size = metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0;
  ByteVector bytes(size);
  if (size == 0 || GetMetaFileBitsEx(metafile, size, bytes.data()) != size) return std::nullopt;
  return bytes;
}

}  // namespace zq
