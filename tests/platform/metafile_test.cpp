/*
 * Checks the two ways of making a Windows metafile, from a bitmap and from an enhanced metafile,
 * by splitting the result into records and comparing their parameters byte for byte.
 */
#include "platform/metafile.h"

#include <gmock/gmock.h>

#include <numeric>

#include "support/media.h"

namespace zq {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::Not;

constexpr uint16_t kCreatePalette = 0x00F7;

auto IsRecord(uint16_t function, const ByteVector& parameters) {
  return AllOf(Field(&WmfRecord::function, function), Field(&WmfRecord::parameters, parameters));
}

TEST(Metafile, DrawsABitmapOverItsWindow) {
  // Rows of five bytes are padded to eight, so index 9 is the second pixel of the second row.
  Bitmap bitmap = MakeTopDownBitmap(5, 3, 8, {{1, 2, 3}, {4, 5, 6}});
  bitmap.pixels[9] = 1;
  const PaletteEntry palette[] = {{3, 2, 1}, {6, 5, 4}};
  const std::vector<WmfRecord> records = WmfRecords(DrawBitmapMetafile(bitmap, palette).value());

  // Colours in the bitmap have the reverse byte order of the palette entries, so {3, 2, 1} appears
  // here as 1, 2, 3, 0.
  const ByteVector drawing =
      JoinBytes({Dwords({0x00CC0020}), Words({0, 3, 5, 0, 0, 3, 5, 0, 0}),
                 StructBytes(bitmap.header), ByteVector{1, 2, 3, 0, 4, 5, 6, 0}, bitmap.pixels});
  EXPECT_THAT(records, Contains(IsRecord(0x0F43, drawing)));
  EXPECT_THAT(records, Contains(IsRecord(0x020B, Words({0, 0}))));
  EXPECT_THAT(records, Contains(IsRecord(0x020C, Words({3, 5}))));
  EXPECT_THAT(records, Contains(IsRecord(kCreatePalette, {0, 3, 2, 0, 3, 2, 1, 0, 6, 5, 4, 0})));
  EXPECT_EQ(records.front().function, 0x0107);
  EXPECT_EQ(records.back().function, 0);

  // Without a palette no palette record may be written.
  EXPECT_THAT(WmfRecords(DrawBitmapMetafile(bitmap, {}).value()),
              Not(Contains(Field(&WmfRecord::function, kCreatePalette))));
}

TEST(Metafile, CarriesAnEnhancedMetafileInComments) {
  const ByteVector emf = MakeEmf(800);
  const ByteVector wmf = ConvertEnhancedMetafile(emf).value();

  ByteVector carried;
  for (const auto& [function, parameters] : WmfRecords(wmf)) {
    // Other records, and escapes without this identifier, carry no piece.
    if (function != 0x0626 || StructAt<uint32_t>(parameters, 4) != 0x43464D57u) continue;
    const ByteSpan piece = ByteSpan(parameters).subspan(38);
    AppendBytes(carried, piece);
    const auto size = static_cast<uint32_t>(piece.size());
    const auto total = static_cast<uint32_t>(emf.size());
    EXPECT_EQ(ByteVector(&parameters[0], &parameters[4]), Words({15, 34 + int32_t(size)}));
    // The third value is what remains after this piece, which is why carried is extended first.
    EXPECT_EQ(ByteVector(&parameters[22], &parameters[38]),
              Dwords({3, size, total - uint32_t(carried.size()), total}));
  }
  EXPECT_EQ(carried, emf);

  // The 16-bit words of the whole file must add up to zero modulo 0x10000.
  const std::vector<uint16_t> words = ArrayFrom<uint16_t>(wmf);
  EXPECT_EQ(std::accumulate(words.begin(), words.end(), 0u) % 0x10000, 0u);
}

}  // namespace
}  // namespace zq
