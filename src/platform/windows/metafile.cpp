#include "platform/metafile.h"

#include <cstdlib>

#include "platform/windows/gdi.h"

namespace zq {
namespace {

void DiscardRecording(HDC recording) { const UniqueMetafile discarded(CloseMetaFile(recording)); }

using UniqueRecording = UniqueHandle<HDC, DiscardRecording>;
using UniquePalette = UniqueHandle<HPALETTE, DeleteObject>;
using UniqueEnhancedMetafile = UniqueHandle<HENHMETAFILE, DeleteEnhMetaFile>;

// Null for no entries.
UniquePalette MakePalette(std::span<const PaletteEntry> entries) {
  constexpr WORD kPaletteVersion = 0x0300;
  if (entries.empty()) return nullptr;
  ByteVector description;
  AppendBytes(description, StructBytes(kPaletteVersion));
  AppendBytes(description, StructBytes(static_cast<WORD>(entries.size())));
  for (const PaletteEntry& entry : entries) AppendBytes(description, StructBytes(entry));
  return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(description.data())));
}

bool FillWindowWithBitmap(HDC recording, const Bitmap& bitmap) {
  ByteVector info;
  AppendBytes(info, StructBytes(bitmap.header));
  AppendBytes(info, ArrayBytes(bitmap.colors));
  const int width = bitmap.header.width;
  const int height = std::abs(bitmap.header.height);
  SetWindowOrgEx(recording, 0, 0, nullptr);
  SetWindowExtEx(recording, width, height, nullptr);
  return StretchDIBits(recording, 0, 0, width, height, 0, 0, width, height, bitmap.pixels.data(),
                       reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                       SRCCOPY) != 0;
}

}  // namespace

std::optional<ByteVector> DrawBitmapMetafile(const Bitmap& bitmap,
                                             std::span<const PaletteEntry> palette) {
  UniquePalette selected = MakePalette(palette);
  UniqueRecording recording(CreateMetaFileA(nullptr));
  if (!recording) return std::nullopt;

  SetStretchBltMode(recording.get(), COLORONCOLOR);
  if (selected) {
    SelectPalette(recording.get(), selected.get(), TRUE);
    RealizePalette(recording.get());
  }
  if (!FillWindowWithBitmap(recording.get(), bitmap)) return std::nullopt;
  if (selected) {
    SelectPalette(recording.get(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    selected.reset();
  }

  const HDC finished = recording.release();
  const UniqueMetafile metafile(CloseMetaFile(finished));
  if (!metafile) DeleteDC(finished);
  return MetafileBytes(metafile.get());
}

std::optional<ByteVector> ConvertEnhancedMetafile(ByteSpan emf) {
  const UniqueEnhancedMetafile source(
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data()));
  const UniqueScreenDc screen(GetDC(nullptr));
  if (!source || !screen) return std::nullopt;

  const auto convert = [&](UINT size, BYTE* target) {
    return GetWinMetaFileBits(source.get(), size, target, MM_ANISOTROPIC, screen.get());
  };
  const UINT size = convert(0, nullptr);
  ByteVector wmf(size);
  if (size == 0 || convert(size, wmf.data()) != size) return std::nullopt;
  return wmf;
}

}  // namespace zq
