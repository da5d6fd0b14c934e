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

struct EmfRectangle {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;  // inside the rectangle, like the bottom
  int32_t bottom = 0;
};

struct EmfSize {
  int32_t x = 0;
  int32_t y = 0;
};

// The first record of an enhanced metafile.
struct EmfHeader {
  static constexpr uint32_t kType = 1;
  static constexpr uint32_t kSignature = 0x464D4520;  // " EMF"

  uint32_t type = kType;
  uint32_t recordSize = 88;
  EmfRectangle bounds;  // device units
  EmfRectangle frame;   // hundredths of a millimetre
  uint32_t signature = kSignature;
  uint32_t version = 0x10000;
  uint32_t fileSize = 0;
  uint32_t recordCount = 0;
  uint16_t handleCount = 1;
  uint16_t reserved = 0;
  uint32_t descriptionLength = 0;
  uint32_t descriptionOffset = 0;
  uint32_t paletteSize = 0;
  EmfSize devicePixels;
  EmfSize deviceMillimetres;
};
static_assert(sizeof(EmfHeader) == 88);

// A metafile that draws the bitmap over a window of the bitmap's size, with the palette selected
// unless it is empty. Neither side may exceed kMaxMetafileExtent.
std::optional<ByteVector> DrawBitmapMetafile(const Bitmap& bitmap,
                                             std::span<const PaletteEntry> palette);

// A metafile for anisotropic mapping that carries the enhanced metafile in its comment records.
// `emf` is exactly as long as its header says.
std::optional<ByteVector> ConvertEnhancedMetafile(ByteSpan emf);

}  // namespace zq
