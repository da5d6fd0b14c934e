// Making Windows metafiles. All of them are bare: they have no placeable header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace zq {

// Coordinates in a Windows metafile have 16 bits.
inline constexpr int32_t kMaxMetafileExtent = INT16_MAX;

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;

  bool operator==(const PaletteEntry&) const = default;
};

// A metafile that draws the bitmap over a window of the bitmap's size, with the palette selected
// unless it is empty. Neither side may exceed kMaxMetafileExtent.
std::optional<ByteVector> DrawBitmapMetafile(const Bitmap& bitmap,
                                             std::span<const PaletteEntry> palette);

// A metafile for anisotropic mapping that carries the enhanced metafile in its comment records.
// `emf` is exactly as long as its header says.
std::optional<ByteVector> ConvertEnhancedMetafile(ByteSpan emf);

}  // namespace zq
