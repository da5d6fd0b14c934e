/*
 * Decodes a PNG into a Bitmap with the system's imaging component. DecodePng reads the header,
 * opens the first frame and makes the bitmap from the header and the frame's palette; that settles
 * the bit count which ReadPixels needs. ReadPixels then fetches the whole picture in the decoder's
 * own pixel format, and ConvertRow rewrites each row as blue, green and red bytes or as packed
 * colour indexes. A pixel format outside kPixelLayouts makes the decoding fail.
 */
#include "platform/png.h"

#include "platform/windows/owners.h"

// After the system's main header.
#include <wincodec.h>

namespace zq {
namespace {

// How the decoder lays out a pixel. Its own converters are not used: they apply gamma.
struct PixelLayout {
  const GUID* format = nullptr;
  uint16_t bits = 0;
  // In a pixel of more than a byte, where the high byte of each sample is.
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
};

// Samples of 16 bits are little-endian, so their high byte is the second. In 48bppRGB red takes
// bytes 0 and 1, green 2 and 3, blue 4 and 5, which gives the offsets 5, 3, 1 for blue, green,
// red. Alpha has no offset, as it is never copied.
const PixelLayout kPixelLayouts[] = {
    {&GUID_WICPixelFormatBlackWhite, 1},
    {&GUID_WICPixelFormat1bppIndexed, 1},
    {&GUID_WICPixelFormat2bppGray, 2},
    {&GUID_WICPixelFormat2bppIndexed, 2},
    {&GUID_WICPixelFormat4bppGray, 4},
    {&GUID_WICPixelFormat4bppIndexed, 4},
    {&GUID_WICPixelFormat8bppGray, 8},
    {&GUID_WICPixelFormat8bppIndexed, 8},
    {&GUID_WICPixelFormat16bppGray, 16, 1, 1, 1},
    {&GUID_WICPixelFormat24bppBGR, 24, 0, 1, 2},
    {&GUID_WICPixelFormat24bppRGB, 24, 2, 1, 0},
    {&GUID_WICPixelFormat32bppBGR, 32, 0, 1, 2},
    {&GUID_WICPixelFormat32bppBGRA, 32, 0, 1, 2},
    {&GUID_WICPixelFormat32bppRGBA, 32, 2, 1, 0},
    {&GUID_WICPixelFormat48bppRGB, 48, 5, 3, 1},
    {&GUID_WICPixelFormat64bppRGBA, 64, 5, 3, 1},
};

const PixelLayout* FindLayout(IWICBitmapSource& frame) {
  WICPixelFormatGUID format{};
  if (!Succeeded(frame.GetPixelFormat(&format))) return nullptr;
  for (const PixelLayout& layout : kPixelLayouts) {
    if (*layout.format == format) return &layout;
  }
  return nullptr;
}

ComPtr<IWICBitmapFrameDecode> OpenFrame(IWICImagingFactory& factory, ByteSpan png) {
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  // The stream is only ever read.
  BYTE* bytes = const_cast<BYTE*>(png.data());
  // The stream must have its bytes before the decoder is initialised with it. It refers to the
  // caller's memory without a copy, so png has to outlive the frame.
  const bool opened =
      Succeeded(factory.CreateStream(stream.Receive())) &&
      Succeeded(stream->InitializeFromMemory(bytes, static_cast<DWORD>(png.size()))) &&
      Succeeded(CoCreateInstance(CLSID_WICPngDecoder, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICBitmapDecoder, decoder.ReceiveVoid())) &&
      Succeeded(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
      Succeeded(decoder->GetFrame(0, frame.Receive()));
  if (!opened) return {};
  return frame;
}

// Empty when the picture has none.
std::vector<BitmapColor> ReadPalette(IWICImagingFactory& factory, IWICBitmapSource& frame) {
  constexpr UINT kMaxColors = 256;
  ComPtr<IWICPalette> palette;
  std::vector<WICColor> colors(kMaxColors);
  UINT count = 0;
  const bool read = Succeeded(factory.CreatePalette(palette.Receive())) &&
                    Succeeded(frame.CopyPalette(palette.Get())) &&
                    Succeeded(palette->GetColors(kMaxColors, colors.data(), &count));
  // CopyPalette fails for a frame without a palette, and the table is then empty.
  colors.resize(read ? count : 0);
  std::vector<BitmapColor> table = ArrayFrom<BitmapColor>(ArrayBytes(colors));
  // A WICColor is 0xAARRGGBB, in memory blue, green, red, alpha. Its alpha lands in the reserved
  // byte, which is cleared.
  for (BitmapColor& color : table) color.reserved = 0;
  return table;
}

// Small samples fill a byte from its top.
uint32_t SampleShift(size_t x, uint32_t bits) { return 8 - bits - x * bits % 8; }

// The pixel's place in the colour table. A grey picture with transparency is decoded as colour.
uint32_t ColorIndex(ByteSpan row, size_t x, const PixelLayout& layout, const PngHeader& png) {
  const size_t start = x * layout.bits / 8;
  const uint32_t indexBits = std::min<uint32_t>(png.sampleBits, 8);
  // Here the decoder has widened the sample, or it has 16 bits. Grey has equal channels, so green
  // serves for all, and its top bits are the index: a 2-bit sample of 2 becomes 170 in 8 bits, and
  // 170 >> 6 is 2 again.
  if (layout.bits > indexBits) return row[start + layout.green] >> (8 - indexBits);
  // For x = 5 with 2 bits, the pixel is in byte 1 and the shift is 8 - 2 - 2 = 4; the mask 3 then
  // removes its neighbours.
  return row[start] >> SampleShift(x, layout.bits) & ((1U << layout.bits) - 1);
}

// Indexes are combined with OR, since several pixels may share a byte, so the target row has to be
// zero on entry. With 4 bits, pixel 3 goes to the low half of byte 1.
void ConvertRow(ByteSpan source, const PixelLayout& layout, const PngHeader& png, uint16_t bitCount,
                MutableByteSpan target) {
  const size_t width = png.width.Get();
  for (size_t x = 0; x < width; ++x) {
    uint8_t* pixel = &target[x * bitCount / 8];
    if (png.IsRgb()) {
      const uint8_t* samples = &source[x * layout.bits / 8];
      for (const uint8_t sample : {layout.blue, layout.green, layout.red}) {
        *pixel++ = samples[sample];
      }
    } else {
      *pixel |=
          static_cast<uint8_t>(ColorIndex(source, x, layout, png) << SampleShift(x, bitCount));
    }
  }
}

bool ReadPixels(IWICBitmapSource& frame, const PngHeader& png, Bitmap& bitmap) {
  const PixelLayout* layout = FindLayout(frame);
  if (!layout) return false;
  const size_t height = png.height.Get();
  // The two rows differ in length when the decoder's format has another depth than the bitmap, so
  // each has its own stride.
  const size_t sourceRow = BitmapRowBytes(png.width.Get(), layout->bits);
  const size_t targetRow = BitmapRowBytes(png.width.Get(), bitmap.header.bitCount);
  // In one call: row by row, an interlaced picture would be decoded over and over.
  ByteVector decoded(sourceRow * height);
  if (!Succeeded(frame.CopyPixels(nullptr, static_cast<UINT>(sourceRow),
                                  static_cast<UINT>(decoded.size()), decoded.data()))) {
    return false;
  }
  for (size_t y = 0; y < height; ++y) {
    ConvertRow(ByteSpan(decoded).subspan(y * sourceRow, sourceRow), *layout, png,
               bitmap.header.bitCount, std::span(bitmap.pixels).subspan(y * targetRow, targetRow));
  }
  return true;
}

}  // namespace

std::optional<Bitmap> DecodePng(ByteSpan png) {
  const std::optional<PngHeader> header = ReadPngHeader(png);
  if (!header) return std::nullopt;
  const ComScope com;
  ComPtr<IWICImagingFactory> factory;
  if (!Succeeded(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory, factory.ReceiveVoid()))) {
    return std::nullopt;
  }
  const ComPtr<IWICBitmapFrameDecode> frame = OpenFrame(*factory.Get(), png);
  if (!frame) return std::nullopt;

  Bitmap bitmap = MakeBitmapForPng(*header, ReadPalette(*factory.Get(), *frame.Get()));
  // Indexes would have no colours to refer to.
  if (!header->IsRgb() && bitmap.colors.empty()) return std::nullopt;
  if (!ReadPixels(*frame.Get(), *header, bitmap)) return std::nullopt;
  return bitmap;
}

}  // namespace zq
