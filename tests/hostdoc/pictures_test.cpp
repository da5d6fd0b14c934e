/*
 * Converts small made-up PNG, bitmap and EMF pictures to WMF and inspects the records that come
 * out. ParametersOf finds the first record of a function, and DrawnBitmap takes the bitmap out of
 * the drawing record, so the tests compare what is drawn and not just that something is. Sizes in
 * these records stand with the height before the width. Input that is cut short, inconsistent or
 * too large must give no metafile.
 */
#include "hostdoc/objects/pictures.h"

#include <gtest/gtest.h>

#include "support/media.h"

namespace zq {
namespace {

constexpr uint16_t kCreatePalette = 0x00F7;
constexpr uint16_t kSetWindowExtent = 0x020C;
constexpr uint16_t kStretchDib = 0x0F43;

// Those of the first record with this function.
ByteVector ParametersOf(const std::optional<ByteVector>& wmf, uint16_t function) {
  for (const WmfRecord& record : WmfRecords(wmf.value())) {
    if (record.function == function) return record.parameters;
  }
  return {};
}

// Before the bitmap stand 22 bytes: four for the raster operation, two for the colour usage and
// eight words for the source and target rectangles. If the record is missing, at() throws.
ByteVector DrawnBitmap(const std::optional<ByteVector>& wmf) {
  const ByteVector parameters = ParametersOf(wmf, kStretchDib);
  return {&parameters.at(22), parameters.data() + parameters.size()};
}

ByteVector Dib(const BitmapHeader& header, size_t bytesAfterHeader) {
  return JoinBytes({StructBytes(header), NoiseBytes(bytesAfterHeader)});
}

TEST(Pictures, PngGivesItsSizeAndResolution) {
  const struct {
    ByteVector density;
    uint32_t x;
    uint32_t y;
  } cases[] = {
      {{}, 960, 960},
      {{0, 0, 0x2E, 0x23, 0, 0, 0x0B, 0x13, 1}, 3000, 720},  // 11811 and 2835 per metre
      {{0, 0, 0, 0, 0, 0, 0x0B, 0x13, 1}, 720, 720},
      {{0, 0, 0x2E, 0x23, 0, 0, 0, 0, 1}, 960, 960},
      {{0, 0, 0, 2, 0, 0, 0, 1, 0}, 960, 960},  // only a ratio
  };
  // Resolutions are in tenths per inch: 11811 per metre is 300 per inch and gives 3000. A missing
  // horizontal value takes the vertical one, but a missing vertical value sends both to the
  // default of 960.
  for (const auto& [density, x, y] : cases) {
    const ByteVector chunk = density.empty() ? ByteVector() : PngChunk("pHYs", density);
    const auto [wmf, info] = PngToMetafile(MakePng({.chunksBeforePixels = chunk}));
    EXPECT_EQ(ParametersOf(wmf, kSetWindowExtent), Words({2, 3}));
    EXPECT_EQ(std::tuple(info.width, info.height, info.xResolution, info.yResolution),
              std::tuple(3u, 2u, x, y));
  }
}

TEST(Pictures, PngIsDrawnWithItsOwnPaletteOrTheHalftones) {
  const ByteVector indexed = MakePng({.colorType = PngColorType::Palette, .sampleBits = 1});
  EXPECT_EQ(ParametersOf(PngToMetafile(indexed).wmf, kCreatePalette),
            Dwords({0x00020300, 0x07FF00, 0x07FE01}));

  const auto halftones =
      ArrayFrom<uint32_t>(ParametersOf(PngToMetafile(MakePng()).wmf, kCreatePalette));
  ASSERT_EQ(halftones.size(), 1u + 256);
  const std::pair<size_t, uint32_t> entries[] = {{1, 0x0D0D0D},   {19, 0xFFFFFF}, {20, 0},
                                                 {21, 0x330000},  {26, 0x003300}, {56, 0x000033},
                                                 {235, 0xFFFFFF}, {236, 0}};
  // Index 0 holds the version and count, hence the 1. Entries 20 to 235 are a cube of 6 x 6 x 6
  // colours in steps of 0x33: blue changes with each entry, green after 6 (26) and red after 36
  // (56).
  for (const auto& [index, color] : entries) EXPECT_EQ(halftones[1 + index], color) << index;
}

TEST(Pictures, PngBeyondTheLimitsIsNotConverted) {
  const auto claiming = [](uint8_t widthHigh, uint8_t heightHigh) {
    const ByteVector header = {0, 0, widthHigh, 0, 0, 0, heightHigh, 0, 8, 2, 0, 0, 0};
    const ByteVector png = MakePng();
    // The signature takes 8 bytes and the original header chunk 25, so the rest of the picture
    // starts at 33.
    return JoinBytes({ByteSpan(png).first(8), PngChunk("IHDR", header), ByteSpan(png).subspan(33)});
  };
  const auto [wmf, info] = PngToMetafile(claiming(0x7F, 0x70));
  EXPECT_FALSE(wmf);
  EXPECT_EQ(std::tuple(info.width, info.height, info.xResolution),
            std::tuple(0x7F00u, 0x7000u, 0u));
  // 4096 by 4096 is refused although both sides are far below the 32767 that a side may have.
  EXPECT_FALSE(PngToMetafile(claiming(0x10, 0x10)).wmf);

  EXPECT_TRUE(PngToMetafile(MakePng({32767, 1, PngColorType::Grey, 1})).wmf);
  EXPECT_FALSE(PngToMetafile(MakePng({32768, 1, PngColorType::Grey, 1})).wmf);
}

TEST(Pictures, BitmapIsDrawnWithExactlyItsColorsAndPixels) {
  using enum BitmapCompression;
  const ByteVector cases[] = {
      Dib({40, 3, 2, 1, 24, None, 24}, 24),
      Dib({40, 3, -2, 1, 24, None, 24}, 24),
      Dib({40, 3, 2, 1, 8, None, 8, 0, 0, 5}, 5 * 4 + 8),
      Dib({40, 3, 2, 1, 16, BitFields, 16}, 3 * 4 + 16),
      Dib({40, 3, 2, 1, 4, RunLength4, 6, 0, 0, 16}, 16 * 4 + 6),
  };
  for (const ByteVector& dib : cases) {
    // The ten surplus bytes must not be drawn, and a bitmap one byte short is refused. Rows are
    // padded to four bytes: three pixels of 24 bits take 9, padded to 12, so two rows make 24.
    const std::optional<ByteVector> wmf = DibToMetafile(JoinBytes({dib, NoiseBytes(10)}));
    EXPECT_EQ(DrawnBitmap(wmf), dib);
    EXPECT_EQ(ParametersOf(wmf, kSetWindowExtent), Words({2, 3}));
    EXPECT_FALSE(DibToMetafile(ByteSpan(dib).first(dib.size() - 1)));
  }

  // A longer header, and neither the colours nor the pixels counted.
  const ByteVector rest = NoiseBytes(2 * 4 + 8);
  // The 108-byte header is shortened to 40, and the counts left at 0 are filled in: 8 bytes for
  // two padded rows and 2 colours for one bit.
  EXPECT_EQ(DrawnBitmap(DibToMetafile(JoinBytes({Dib({108, 3, 2, 1, 1}, 68), rest}))),
            JoinBytes({Dib({40, 3, 2, 1, 1, None, 8, 0, 0, 2}, 0), rest}));

  // Among these, INT32_MIN has no positive counterpart as a height, and the last claims 900
  // million pixels from two bytes of compressed data.
  const BitmapHeader unsound[] = {{12, 3, 2, 1, 24},
                                  {40, 0, 2, 1, 24},
                                  {40, 3, 0, 1, 24},
                                  {40, 3, INT32_MIN, 1, 24},
                                  {40, 3, 2, 1, 0},
                                  {UINT32_MAX, 3, 2, 1, 24},
                                  {40, 30000, 30000, 1, 8, RunLength8, 2}};
  for (const BitmapHeader& header : unsound) EXPECT_FALSE(DibToMetafile(Dib(header, 2000)));
}

TEST(Pictures, EmfGivesItsBoundsAndUnits) {
  ByteVector emf = MakeEmf();
  const auto [wmf, info] = EmfToWmf(JoinBytes({emf, NoiseBytes(3)}));
  EXPECT_TRUE(wmf);
  EXPECT_EQ(std::tuple(info.left, info.top, info.right, info.bottom, info.unitsX, info.unitsY),
            std::tuple(10, 20, 210, 120, 1000u, 2000u));

  // A frame twice as wide, and without height: there the device decides.
  PutStruct(emf, offsetof(EmfHeader, frame), EmfRectangle{0, 0, 10160, 0});
  PutStruct(emf, offsetof(EmfHeader, devicePixels), EmfSize{1000, 600});
  // 10160 hundredths of a millimetre are 4 inches. The bounds span 200 units, which makes 50 to
  // the inch, given in tenths as 500.
  EXPECT_EQ(EmfToWmf(emf).info.unitsX, 500u);
  EXPECT_EQ(EmfToWmf(emf).info.unitsY, 1200u);

  emf.pop_back();
  EXPECT_FALSE(EmfToWmf(emf).wmf);
  EXPECT_FALSE(EmfToWmf(NoiseBytes(200)).wmf);
}

TEST(Pictures, OnlyABareWmfIsLoaded) {
  ByteVector untidy = JoinBytes({MakeWmf(), ByteVector(1)});
  // Offset 6 holds the file's size in words. It must be worked out anew from the records, and the
  // surplus byte dropped, to match the clean file.
  PutStruct(untidy, 6, UINT32_MAX);
  EXPECT_EQ(LoadWmf(untidy), MakeWmf());
  EXPECT_FALSE(LoadWmf(MakePlaceableWmf()));
  EXPECT_FALSE(LoadWmf(MakeEmf()));
}

TEST(Pictures, PlaceholderIsOneRectangle) {
  // The size is in words: 9 for the header and 5, 5, 7 and 3 for the records make 29, and the
  // largest record has 7.
  EXPECT_EQ(WritePlaceholderWmf(100, 50),
            JoinBytes({Words({1, 9, 0x0300, 29, 0, 0, 7, 0, 0}), Words({5, 0, 0x020B, 0, 0}),
                       Words({5, 0, 0x020C, 50, 100}), Words({7, 0, 0x041B, 50, 100, 0, 0}),
                       Words({3, 0, 0})}));
  // Extents are signed sixteen-bit numbers, so a width of 40000 is held at 32767.
  EXPECT_EQ(ParametersOf(WritePlaceholderWmf(40000, 1), kSetWindowExtent), Words({1, 32767}));
}

}  // namespace
}  // namespace zq
