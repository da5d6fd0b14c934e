/*
 * Decodes PNGs built in memory and compares each pixel of the bitmap with a colour worked out from
 * PngSample. ExpectDecodes checks the header first, because PixelAt relies on its bit count to
 * find a pixel, and then sets PixelAt against ExpectedPixel. One test runs this over a table of
 * colour types and depths, the other feeds input that must give no bitmap.
 */
#include "platform/png.h"

#include <gtest/gtest.h>

#include "support/media.h"

namespace zq {
namespace {

using enum PngColorType;

BitmapColor PixelAt(const Bitmap& bitmap, uint32_t x, uint32_t y) {
  const uint16_t bits = bitmap.header.bitCount;
  const size_t at = y * BitmapRowBytes(bitmap.header.width, bits) + x * bits / 8;
  if (bits == 24) return {bitmap.pixels.at(at), bitmap.pixels.at(at + 1), bitmap.pixels.at(at + 2)};
  // The leftmost pixel sits in the highest bits. With 4 bits and x = 3 the byte is 1 and the shift
  // 8 - 4 - 12 % 8 = 0, so the low half is the palette index.
  return bitmap.colors.at(bitmap.pixels.at(at) >> (8 - bits - x * bits % 8) & ((1 << bits) - 1));
}

BitmapColor ExpectedPixel(const TestPng& png, uint32_t x, uint32_t y) {
  const auto level = [&](uint32_t channel) {
    const uint16_t sample = PngSample(x, y, channel, png.sampleBits);
    // 16-bit samples keep their high byte and smaller ones are stretched to 0..255: a 2-bit 2
    // gives 2 * 255 / 3 = 170.
    return static_cast<uint8_t>(png.sampleBits == 16 ? sample >> 8
                                                     : sample * 255 / ((1 << png.sampleBits) - 1));
  };
  if (png.colorType == Rgb || png.colorType == RgbAlpha) return {level(2), level(1), level(0)};
  if (png.colorType != Palette) return {level(0), level(0), level(0)};
  const auto index = static_cast<uint8_t>(PngSample(x, y, 0, png.sampleBits));
  return {7, static_cast<uint8_t>(255 - index), index};
}

void ExpectDecodes(const TestPng& png, uint16_t bitCount, size_t colors) {
  const std::optional<Bitmap> bitmap = DecodePng(MakePng(png));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->header.width, 11);
  // A negative height means rows run from the top down, so PixelAt need not flip y.
  EXPECT_EQ(bitmap->header.height, -9);
  ASSERT_EQ(bitmap->header.bitCount, bitCount);
  EXPECT_EQ(bitmap->colors.size(), colors);
  EXPECT_EQ(bitmap->header.colorsUsed, colors);
  for (uint32_t y = 0; y < png.height; ++y) {
    for (uint32_t x = 0; x < png.width; ++x) {
      ASSERT_EQ(PixelAt(*bitmap, x, y), ExpectedPixel(png, x, y)) << "at " << x << ", " << y;
    }
  }
}

TEST(Png, DecodesEveryColorTypeAndDepth) {
  const struct {
    PngColorType type;
    uint8_t sampleBits;
    uint16_t bitCount;
    // Bitmaps have no 2-bit form here, so those samples widen to 8 bits but keep 4 colours.
    size_t colors;
  } cases[] = {{Grey, 1, 1, 2},        {Grey, 2, 8, 4},         {Grey, 4, 4, 16},
               {Grey, 8, 8, 256},      {Grey, 16, 8, 256},      {Palette, 1, 1, 2},
               {Palette, 2, 8, 4},     {Palette, 4, 4, 16},     {Palette, 8, 8, 256},
               {GreyAlpha, 8, 8, 256}, {GreyAlpha, 16, 8, 256}, {Rgb, 8, 24, 0},
               {Rgb, 16, 24, 0},       {RgbAlpha, 8, 24, 0},    {RgbAlpha, 16, 24, 0}};
  for (const auto& [type, sampleBits, bitCount, colors] : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(type) << ", bits " << int(sampleBits));
    ExpectDecodes({11, 9, type, sampleBits}, bitCount, colors);
    ExpectDecodes({11, 9, type, sampleBits, true}, bitCount, colors);

    if (type == GreyAlpha || type == RgbAlpha) continue;
    SCOPED_TRACE("with a transparent colour");
    // Six bytes hold three 16-bit samples, two hold one grey sample or the alpha of two palette
    // entries. The expected colours stay the same.
    const ByteVector transparent(type == Rgb ? 6 : 2);
    ExpectDecodes({11, 9, type, sampleBits, false, PngChunk("tRNS", transparent)}, bitCount,
                  colors);
  }
}

TEST(Png, RefusesWhatIsNotAWholePicture) {
  const ByteVector png = MakePng({.width = 40, .height = 40});
  for (const size_t size : {size_t{0}, size_t{7}, sizeof(PngHeader), png.size() / 2}) {
    EXPECT_FALSE(DecodePng(ByteSpan(png).first(size))) << size;
  }
  EXPECT_FALSE(DecodePng(MakeEmf()));
  EXPECT_FALSE(DecodePng(MakePng({.sampleBits = 3})));
}

}  // namespace
}  // namespace zq
