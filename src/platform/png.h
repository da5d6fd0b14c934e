// Decoding PNG pictures.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/bitmap.h"

namespace zq {

// Numbers in a PNG have their high byte first.
struct PngNumber {
  std::array<uint8_t, 4> bytes{};

  constexpr uint32_t Get() const {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
  }
};

// The chunk's data follows, and then a PngNumber with its checksum.
struct PngChunkHeader {
  using Name = std::array<char, 4>;

  PngNumber dataSize;
  Name name{};
};

enum class PngColorType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, RgbAlpha = 6 };

// How every PNG starts: the signature and the whole of its first chunk.
struct PngHeader {
  static constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
  static constexpr PngChunkHeader::Name kChunkName = {'I', 'H', 'D', 'R'};

  std::array<uint8_t, 8> signature{};
  PngChunkHeader chunk;
  PngNumber width;
  PngNumber height;
  uint8_t sampleBits = 0;
  PngColorType colorType = PngColorType::Grey;
  uint8_t compression = 0;
  uint8_t filter = 0;
  uint8_t interlace = 0;
  PngNumber checksum;

  bool IsRgb() const {
    return colorType == PngColorType::Rgb || colorType == PngColorType::RgbAlpha;
  }
};
static_assert(sizeof(PngHeader) == 33);

inline std::optional<PngHeader> ReadPngHeader(ByteSpan png) {
  const std::optional<PngHeader> header = StructAt<PngHeader>(png);
  if (!header || header->signature != PngHeader::kSignature) return std::nullopt;
  return header->chunk.name == PngHeader::kChunkName ? header : std::nullopt;
}

inline uint16_t BitmapBitsForPng(const PngHeader& png) {
  constexpr uint16_t kColourBits = 24;
  if (png.IsRgb()) return kColourBits;
  // Bitmaps of 2 bits per pixel do not exist.
  const uint16_t sampleBits = std::min<uint16_t>(png.sampleBits, 8);
  return sampleBits == 2 ? 8 : sampleBits;
}

// What the pixels of a PNG with this header take once decoded.
inline uint64_t BitmapBytesForPng(const PngHeader& png) {
  return BitmapRowBytes(png.width.Get(), BitmapBitsForPng(png)) * png.height.Get();
}

// The black bitmap that a PNG with this header, found valid by a decoder, is decoded into.
inline Bitmap MakeBitmapForPng(const PngHeader& png, std::vector<BitmapColor> palette) {
  const uint32_t width = png.width.Get();
  const uint32_t height = png.height.Get();
  if (png.IsRgb()) return MakeTopDownBitmap(width, height, BitmapBitsForPng(png), {});

  const uint32_t levels = 1U << std::min<uint16_t>(png.sampleBits, 8);
  if (png.colorType != PngColorType::Palette) palette = GreyRamp(levels);
  if (palette.size() > levels) palette.resize(levels);
  return MakeTopDownBitmap(width, height, BitmapBitsForPng(png), std::move(palette));
}

// The picture, top row first, without its alpha channel and with at most 8 bits per sample: colour
// has 24 bits per pixel, and palette and grey have a colour table and keep their depth, except that
// 2 bits become 8. The resolution is left 0. Nothing for a damaged picture.
//
// The size that the picture states is allocated: bound it first.
std::optional<Bitmap> DecodePng(ByteSpan png);

}  // namespace zq
