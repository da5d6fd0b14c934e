// Device-independent bitmaps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raw_bytes.h"

namespace zq {

enum class BitmapCompression : uint32_t { None = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

struct BitmapHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // negative when the top row comes first
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  BitmapCompression compression = BitmapCompression::None;
  uint32_t imageSize = 0;
  int32_t xPixelsPerMetre = 0;
  int32_t yPixelsPerMetre = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;
};
static_assert(sizeof(BitmapHeader) == 40);

struct BitmapColor {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;

  bool operator==(const BitmapColor&) const = default;
};

// Whoever makes one sees to it that the colours and the pixels are as many as the header says.
struct Bitmap {
  BitmapHeader header;
  std::vector<BitmapColor> colors;  // the colour table, or the channel masks of BitFields
  ByteVector pixels;
};

// Rows are padded to whole 32-bit words.
constexpr uint64_t BitmapRowBytes(uint32_t width, uint16_t bitCount) {
  return (uint64_t{width} * bitCount + 31) / 32 * 4;
}

// A black picture whose top row comes first.
inline Bitmap MakeTopDownBitmap(uint32_t width, uint32_t height, uint16_t bitCount,
                                std::vector<BitmapColor> colors) {
  ByteVector pixels(BitmapRowBytes(width, bitCount) * height);
  const BitmapHeader header{.width = static_cast<int32_t>(width),
                            .height = -static_cast<int32_t>(height),
                            .bitCount = bitCount,
                            .imageSize = static_cast<uint32_t>(pixels.size()),
                            .colorsUsed = static_cast<uint32_t>(colors.size())};
  return {header, std::move(colors), std::move(pixels)};
}

// `count` (at least 2) evenly spaced greys from black to white.
inline std::vector<BitmapColor> GreyRamp(uint32_t count) {
  std::vector<BitmapColor> greys(count);
  for (uint32_t i = 0; i < count; ++i) {
    const auto level = static_cast<uint8_t>(i * UINT8_MAX / (count - 1));
    greys[i] = {level, level, level};
  }
  return greys;
}

}  // namespace zq
