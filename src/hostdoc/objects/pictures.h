// The host and the OLE cache take an embedded object's picture only as a Windows metafile. These
// conversions make one, without a placeable header. Those that can fail never throw: they give
// nothing for a damaged or oversized picture, and when memory runs out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/bytes.h"
#include "platform/metafile.h"

namespace zq {

struct PngPictureInfo {
  uint32_t width = 0;  // pixels
  uint32_t height = 0;
  uint32_t xResolution = 0;  // tenths of a dot per inch
  uint32_t yResolution = 0;
};

struct EmfPictureInfo {
  int32_t left = 0;  // device units; right and bottom lie just outside the picture
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint32_t unitsX = 0;  // device units per ten inches
  uint32_t unitsY = 0;
};

// After a failure `info` holds what was learned before it.
template <class Info>
struct ConvertedPicture {
  std::optional<ByteVector> wmf;
  Info info;
};

ConvertedPicture<PngPictureInfo> PngToMetafile(ByteSpan png);

ConvertedPicture<EmfPictureInfo> EmfToWmf(ByteSpan emf);

// `dib` starts with its bitmap header.
std::optional<ByteVector> DibToMetafile(ByteSpan dib);

// A copy of `wmf` whose header states its true size; nothing unless it is a bare Windows metafile.
std::optional<ByteVector> LoadWmf(ByteSpan wmf);

// An empty rectangle, for an object without a picture. A larger side than a metafile can hold is
// limited.
ByteVector WritePlaceholderWmf(uint16_t width, uint16_t height);

// 20 greys, the 6 x 6 x 6 colour cube and 20 times black.
std::vector<PaletteEntry> BuildHalftonePalette();

std::vector<PaletteEntry> BuildPngPalette(std::span<const BitmapColor> colors);

}  // namespace zq
