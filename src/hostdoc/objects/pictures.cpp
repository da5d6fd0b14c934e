/*
 * Makes Windows metafiles from PNG, enhanced metafile and DIB pictures, copies existing ones and
 * draws a placeholder. The conversions run inside TryConversion, so their helpers may throw on bad
 * input and the caller just sees an empty result. PNG and DIB both become a Bitmap that
 * DrawBitmapMetafile draws, and their claimed size is checked before pixels are decoded or copied.
 * The placeholder and the palettes are built outside that guard.
 */
#include "hostdoc/objects/pictures.h"

#include <cstdlib>
#include <new>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "platform/png.h"
#include "platform/wmf_records.h"

namespace zq {
namespace {

// 254 millimetres are ten inches, which keeps the factor whole where 25.4 would not be.
constexpr int32_t kMillimetresPerTenInches = 254;
constexpr int32_t kMillimetresPerMetre = 1000;
// The frame in an enhanced metafile's header is in hundredths of a millimetre.
constexpr int32_t kFrameUnitsPerMillimetre = 100;

// An object can do without its picture, so not even a lack of memory fails the call.
template <class Conversion>
std::optional<ByteVector> TryConversion(Conversion convert) {
  // Just these two kinds of exception become an empty result; any other passes on to the caller.
  try {
    return convert();
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const CFError&) {
    return std::nullopt;
  }
}

bool IsDrawableSize(int64_t width, int64_t height) {
  const auto fits = [](int64_t side) { return side >= 1 && side <= kMaxMetafileExtent; };
  // The sides are tested first, so the product is formed only from lengths within the limit.
  return fits(width) && fits(height) &&
         std::cmp_less_equal(width * height, limits::kMaxPreviewPixels);
}

// Whether a file of this size could hold even one sample for each of the pixels it claims.
bool CanHoldPixels(const PngHeader& header, size_t fileSize) {
  // A picture of 1000 x 1000 pixels with 8-bit samples claims at least 1,000,000 bytes. Channels
  // are not counted, so this is a lower bound. DrawPng calls it after IsDrawableSize, which keeps
  // the product small.
  const uint64_t bits = uint64_t{header.width.Get()} * header.height.Get() * header.sampleBits;
  return bits / 8 <= fileSize * limits::kMaxInflateRatio;
}

// Laid over the file's bytes, so the order and the sizes of the fields must stay. FindPngDensity
// also accepts a chunk only if its data has exactly this size.
struct PngDensity {
  enum class Unit : uint8_t { Unknown = 0, Metre = 1 };

  PngNumber x;
  PngNumber y;
  Unit unit = Unit::Unknown;
};

std::optional<PngDensity> FindPngDensity(ByteSpan png) {
  constexpr PngChunkHeader::Name kDensity = {'p', 'H', 'Y', 's'};
  constexpr PngChunkHeader::Name kImageData = {'I', 'D', 'A', 'T'};
  // With 64 bits a chunk size near the 32-bit limit cannot wrap the offset back, so each round
  // moves forward and the walk ends at the latest with the data.
  uint64_t offset = sizeof(PngHeader);
  while (const auto chunk = StructAt<PngChunkHeader>(png, offset)) {
    // The density has to stand before the image data, so the search can stop here.
    if (chunk->name == kImageData) break;
    offset += sizeof(PngChunkHeader);
    if (chunk->name == kDensity && chunk->dataSize.Get() == sizeof(PngDensity)) {
      return StructAt<PngDensity>(png, offset);
    }
    // The chunk's header is already skipped; its data and the checksum after it remain.
    offset += uint64_t{chunk->dataSize.Get()} + sizeof(PngNumber);
  }
  return std::nullopt;
}

void SetResolution(ByteSpan png, BitmapHeader& header) {
  constexpr int32_t kPixelsPerMetreAt96Dpi = 3780;
  // 96 dots per inch are 96 / 0.0254, about 3780 per metre. This stays unless the file states a
  // density in metres with a vertical value; a missing horizontal one is taken from the vertical.
  header.xPixelsPerMetre = header.yPixelsPerMetre = kPixelsPerMetreAt96Dpi;

  const std::optional<PngDensity> density = FindPngDensity(png);
  if (!density || density->unit != PngDensity::Unit::Metre || density->y.Get() == 0) return;
  const PngNumber x = density->x.Get() != 0 ? density->x : density->y;
  header.xPixelsPerMetre = Saturate<int32_t>(x.Get());
  header.yPixelsPerMetre = Saturate<int32_t>(density->y.Get());
}

std::optional<ByteVector> DrawPng(ByteSpan png, PngPictureInfo& info) {
  const std::optional<PngHeader> header = ReadPngHeader(png);
  if (!header) return std::nullopt;
  info.width = header->width.Get();
  info.height = header->height.Get();
  if (!IsDrawableSize(info.width, info.height)) return std::nullopt;
  if (!CanHoldPixels(*header, png.size())) return std::nullopt;

  std::optional<Bitmap> bitmap = DecodePng(png);
  if (!bitmap) return std::nullopt;
  SetResolution(png, bitmap->header);
  // Tenths of a dot per inch: 3780 x 254 / 1000 gives 960, which is 96.0.
  info.xResolution =
      MulDiv(bitmap->header.xPixelsPerMetre, kMillimetresPerTenInches, kMillimetresPerMetre);
  info.yResolution =
      MulDiv(bitmap->header.yPixelsPerMetre, kMillimetresPerTenInches, kMillimetresPerMetre);

  // A bitmap with a colour table brings its own palette; one with no table, or a single entry,
  // gets the general one.
  return DrawBitmapMetafile(*bitmap, bitmap->colors.size() > 1 ? BuildPngPalette(bitmap->colors)
                                                               : BuildHalftonePalette());
}

bool IsKnownPixelFormat(const BitmapHeader& header) {
  const uint16_t bits = header.bitCount;
  switch (header.compression) {
    case BitmapCompression::None:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BitmapCompression::RunLength8: return bits == 8;
    case BitmapCompression::RunLength4: return bits == 4;
    case BitmapCompression::BitFields: return bits == 16 || bits == 32;
  }
  // The value comes from the file and may be none of the enumerators.
  return false;
}

// Reads from the end of the first 40 header bytes up to the pixels.
std::vector<BitmapColor> ReadDibColors(ByteReader& reader, const BitmapHeader& header) {
  // The channel masks come first, whether or not the header's size counts them.
  constexpr size_t kMaskBytes = 3 * sizeof(uint32_t);
  const bool hasMasks = header.compression == BitmapCompression::BitFields;
  // ReadDib has checked that the size is at least 40, or this would wrap. With bit fields a
  // 40-byte header has a rest of 0 and the 12 mask bytes are taken after it; a 124-byte header has
  // a rest of 84 that starts with them.
  const size_t headerRest = header.size - sizeof header;
  const ByteSpan extension = reader.Take(hasMasks ? std::max(headerRest, kMaskBytes) : headerRest);

  const uint32_t fullTable = header.bitCount <= 8 ? 1U << header.bitCount : 0;
  const uint32_t count = header.colorsUsed != 0 ? header.colorsUsed : fullTable;
  // The whole stated table is skipped to reach the pixels, but only usable entries are kept: of
  // 300 colours at 8 bits 256 remain, and at 24 bits none.
  const ByteSpan table = reader.Take(count * sizeof(BitmapColor));
  if (hasMasks) return ArrayFrom<BitmapColor>(extension.first(kMaskBytes));
  return ArrayFrom<BitmapColor>(table.first(std::min(count, fullTable) * sizeof(BitmapColor)));
}

Bitmap ReadDib(ByteSpan dib) {
  ByteReader reader(dib);
  BitmapHeader header = reader.Read<Packed<BitmapHeader>>();
  // Rows stored from the top down have a negative height. It is widened first, because the lowest
  // 32-bit value has no positive counterpart.
  const int64_t height = std::abs(int64_t{header.height});
  Require(header.size >= sizeof header && IsKnownPixelFormat(header) &&
              IsDrawableSize(header.width, height),
          FilterError::BadInput);

  std::vector<BitmapColor> colors = ReadDibColors(reader, header);
  const bool hasMasks = header.compression == BitmapCompression::BitFields;
  if (hasMasks || header.compression == BitmapCompression::None) {
    // Files may leave this size 0 when the pixels are not run-length coded, so it is computed.
    // Run-length data has no size that follows from its dimensions, so the stated one is used.
    header.imageSize = Narrow<uint32_t>(BitmapRowBytes(header.width, header.bitCount) * height);
  }
  const ByteSpan pixels = reader.Take(header.imageSize);

  // Any longer header was dropped in ReadDibColors, so the size must say 40 again. Masks travel in
  // the colour vector but are no palette, hence the count of 0.
  header.size = sizeof header;
  header.colorsUsed = hasMasks ? 0 : Narrow<uint32_t>(colors.size());
  return {header, std::move(colors), ByteVector(pixels.begin(), pixels.end())};
}

std::optional<EmfHeader> ReadEmfHeader(ByteSpan emf) {
  const std::optional<EmfHeader> header = StructAt<EmfHeader>(emf);
  // Bytes after the stated size are allowed. That it lies within the data is what lets EmfToWmf
  // cut the span there.
  const bool valid = header && header->type == EmfHeader::kType &&
                     header->signature == EmfHeader::kSignature &&
                     header->fileSize >= sizeof(EmfHeader) && header->fileSize <= emf.size() &&
                     header->fileSize % sizeof(uint32_t) == 0;
  return valid ? header : std::nullopt;
}

// Along one axis. The picture's own frame is a better measure than the device it was made for.
uint32_t UnitsPerTenInches(int64_t boundsLength, int64_t frameLength, int32_t devicePixels,
                           int32_t deviceMillimetres) {
  // 1000 units across a frame of 12700, which is five inches, give 25400 x 1000 / 12700 = 2000
  // units per ten inches.
  if (frameLength > 0) {
    return Saturate<uint32_t>(MulDiv(kMillimetresPerTenInches * kFrameUnitsPerMillimetre,
                                     Saturate<int32_t>(boundsLength),
                                     Saturate<int32_t>(frameLength)));
  }
  // Without a usable frame the device decides: 1920 pixels on 508 millimetres give 960. A result
  // of 0 means that the scale is unknown, and the test also prevents a division by zero.
  if (devicePixels <= 0 || deviceMillimetres <= 0) return 0;
  return MulDiv(kMillimetresPerTenInches, devicePixels, deviceMillimetres);
}

EmfPictureInfo MeasureEmf(const EmfHeader& header) {
  const EmfRectangle& bounds = header.bounds;
  const EmfRectangle& frame = header.frame;
  // The bounds include their last unit, so 0 to 99 is a length of 100. The sum is made in 64 bits,
  // because the edge may already be the largest 32-bit value.
  const int64_t right = int64_t{bounds.right} + 1;
  const int64_t bottom = int64_t{bounds.bottom} + 1;
  return {.left = bounds.left,
          .top = bounds.top,
          .right = Saturate<int32_t>(right),
          .bottom = Saturate<int32_t>(bottom),
          .unitsX = UnitsPerTenInches(right - bounds.left, int64_t{frame.right} - frame.left,
                                      header.devicePixels.x, header.deviceMillimetres.x),
          .unitsY = UnitsPerTenInches(bottom - bounds.top, int64_t{frame.bottom} - frame.top,
                                      header.devicePixels.y, header.deviceMillimetres.y)};
}

}  // namespace

ConvertedPicture<PngPictureInfo> PngToMetafile(ByteSpan png) {
  ConvertedPicture<PngPictureInfo> picture;
  // DrawPng fills the info by reference, so the size it has read survives a failed conversion.
  picture.wmf = TryConversion([&] { return DrawPng(png, picture.info); });
  return picture;
}

ConvertedPicture<EmfPictureInfo> EmfToWmf(ByteSpan emf) {
  const std::optional<EmfHeader> header = ReadEmfHeader(emf);
  if (!header) return {};
  // Only the bytes that the header claims are converted. The measures come from the header alone
  // and are given even if the conversion fails.
  return {TryConversion([&] { return ConvertEnhancedMetafile(emf.first(header->fileSize)); }),
          MeasureEmf(*header)};
}

std::optional<ByteVector> DibToMetafile(ByteSpan dib) {
  // The DIB is read inside the lambda, so that its failures are caught as well.
  return TryConversion([&] { return DrawBitmapMetafile(ReadDib(dib), {}); });
}

std::optional<ByteVector> LoadWmf(ByteSpan wmf) {
  return TryConversion([&] { return CopyWmf(wmf); });
}

ByteVector WritePlaceholderWmf(uint16_t width, uint16_t height) {
  const auto right = Saturate<int16_t>(width);
  const auto bottom = Saturate<int16_t>(height);
  WmfWriter writer;
  writer.SetWindow(0, 0, right, bottom);
  // A metafile record stores its parameters in reverse order: bottom, right, top, left.
  writer.Add(WmfFunction::Rectangle, {bottom, right, 0, 0});
  return std::move(writer).Finish();
}

std::vector<PaletteEntry> BuildHalftonePalette() {
  constexpr uint32_t kGreys = 20;
  constexpr size_t kEntries = 256;
  constexpr uint8_t kCubeLevels[] = {0, 51, 102, 153, 204, 255};

  std::vector<PaletteEntry> palette = BuildPngPalette(GreyRamp(kGreys));
  for (const uint8_t red : kCubeLevels) {
    for (const uint8_t green : kCubeLevels) {
      for (const uint8_t blue : kCubeLevels) palette.push_back({red, green, blue});
    }
  }
  // 20 greys and 216 cube colours make 236 entries; the 20 added here are value-initialized.
  palette.resize(kEntries);
  return palette;
}

std::vector<PaletteEntry> BuildPngPalette(std::span<const BitmapColor> colors) {
  std::vector<PaletteEntry> palette;
  palette.reserve(colors.size());
  // Order and duplicates are kept, so a pixel's index still finds its colour.
  for (const BitmapColor& color : colors) palette.push_back({color.red, color.green, color.blue});
  return palette;
}

}  // namespace zq
