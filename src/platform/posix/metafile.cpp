/*
 * Builds Windows metafiles as sequences of records. DrawBitmapMetafile stretches a bitmap over the
 * window, with the bitmap's palette selected while it is drawn. ConvertEnhancedMetafile instead
 * carries an enhanced metafile along in comment records, cut into pieces, and sets their checksum
 * once all other bytes are final.
 */
#include "platform/metafile.h"

#include <cstddef>
#include <cstdlib>

#include "platform/screen.h"
#include "platform/wmf_records.h"

namespace zq {
namespace {

// The colours that every display reserves.
constexpr PaletteEntry kDefaultPalette[] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

// A metafile numbers its objects in the order in which it creates them.
constexpr int32_t kPicturePaletteObject = 0;
// The number holds only while the picture's palette is created first and this one second, as
// DrawBitmapMetafile does.
constexpr int32_t kDefaultPaletteObject = 1;

// The caller passes as `object` the number that the new palette will get by the order of creation.
void SelectNewPalette(WmfWriter& writer, std::span<const PaletteEntry> palette, int32_t object) {
  constexpr int32_t kPaletteVersion = 0x0300;
  const ByteSpan entries(reinterpret_cast<const uint8_t*>(palette.data()), palette.size_bytes());
  writer.Add(WmfFunction::CreatePalette, {kPaletteVersion, static_cast<int32_t>(palette.size())},
             {entries});
  writer.Add(WmfFunction::SelectPalette, {object});
}

void FillWindowWithBitmap(WmfWriter& writer, const Bitmap& bitmap) {
  // The raster operation 0x00CC0020 is split into words, low word first. The record lists the
  // parameters of the drawing call from last to first, so heights stand before widths and y before
  // x.
  constexpr int32_t kSourceCopyLow = 0x0020;
  constexpr int32_t kSourceCopyHigh = 0x00CC;
  constexpr int32_t kRgbColors = 0;
  const int32_t width = bitmap.header.width;
  // A bitmap stored from the top down has a negative height, but the window needs its extent.
  const int32_t height = std::abs(bitmap.header.height);
  writer.SetWindow(0, 0, width, height);
  writer.Add(
      WmfFunction::StretchDib,
      {kSourceCopyLow, kSourceCopyHigh, kRgbColors, height, width, 0, 0, height, width, 0, 0},
      {StructBytes(bitmap.header), ArrayBytes(bitmap.colors), bitmap.pixels});
}

// What precedes each piece of an enhanced metafile in its comment record.
#pragma pack(push, 2)
struct EmfCommentHeader {
  uint32_t identifier = 0x43464D57;  // "WMFC"
  uint32_t commentType = 1;
  uint32_t version = 0x10000;
  // Has to be 0 while the words are summed; SetEmfChecksum then fills it in the first comment
  // only.
  uint16_t checksum = 0;
  // Without the packing, two bytes of padding would come before this field and the header would
  // take 36 bytes.
  uint32_t flags = 0;
  uint32_t pieceCount = 0;
  uint32_t pieceSize = 0;
  uint32_t remainingSize = 0;
  uint32_t totalSize = 0;
};
#pragma pack(pop)
static_assert(sizeof(EmfCommentHeader) == 34);

constexpr size_t kEmfPieceSize = 8192;
// The two words after the record's header are the parameters: the escape's number and the count of
// bytes that follow.
constexpr size_t kEscapeHeaderSize = sizeof(WmfRecordHeader) + 2 * sizeof(uint16_t);

size_t CountPieces(ByteSpan emf) { return (emf.size() + kEmfPieceSize - 1) / kEmfPieceSize; }

void AddEmfComments(WmfWriter& writer, ByteSpan emf) {
  constexpr int32_t kCommentEscape = 15;
  EmfCommentHeader header{.pieceCount = static_cast<uint32_t>(CountPieces(emf)),
                          .totalSize = static_cast<uint32_t>(emf.size())};
  // An enhanced metafile of 20000 bytes gives 3 pieces of 8192, 8192 and 3616 bytes, with 11808,
  // 3616 and 0 remaining. Piece count and total size are the same in each header.
  while (!emf.empty()) {
    const ByteSpan piece = emf.first(std::min(emf.size(), kEmfPieceSize));
    emf = emf.subspan(piece.size());
    header.pieceSize = static_cast<uint32_t>(piece.size());
    header.remainingSize = static_cast<uint32_t>(emf.size());
    writer.Add(WmfFunction::Escape,
               {kCommentEscape, static_cast<int32_t>(sizeof header + piece.size())},
               {StructBytes(header), piece});
  }
}

// The window is the picture's frame in pixels of the screen.
void SetWindowToFrame(WmfWriter& writer, const EmfRectangle& frame) {
  constexpr int32_t kAnisotropic = 8;
  constexpr int64_t kFrameUnitsPerInch = 2540;
  // The frame is measured in hundredths of a millimetre, 2540 to the inch. Adding half of that
  // rounds to the nearest: a length of 1000 at 96 dpi gives 97270 / 2540, which is 38 pixels.
  const auto pixels = [](int64_t length, int32_t dpi, int64_t least) {
    const int64_t rounded = (length * dpi + kFrameUnitsPerInch / 2) / kFrameUnitsPerInch;
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, least, kMaxMetafileExtent));
  };
  const ScreenDpi dpi = GetScreenDpi();
  writer.Add(WmfFunction::SetMapMode, {kAnisotropic});
  // The corner may be negative, but width and height are at least 1, so that an empty or reversed
  // frame still gives a window. Subtracting in 64 bits keeps extreme frames from overflowing.
  writer.SetWindow(pixels(frame.left, dpi.x, -kMaxMetafileExtent),
                   pixels(frame.top, dpi.y, -kMaxMetafileExtent),
                   pixels(int64_t{frame.right} - frame.left, dpi.x, 1),
                   pixels(int64_t{frame.bottom} - frame.top, dpi.y, 1));
}

// Readers trust the comments only while all words of the metafile add up to 0.
void SetEmfChecksum(ByteVector& wmf) {
  // Subtracting modulo 65536 gives what is missing to 0: words that add up to 0x2345 need 0xDCBB.
  uint16_t checksum = 0;
  for (size_t offset = 0; const auto word = StructAt<uint16_t>(wmf, offset);
       offset += sizeof *word) {
    checksum = static_cast<uint16_t>(checksum - *word);
  }
  // This is the place of the checksum in the very first record, so the comments must be added
  // before any other record.
  PutStruct(wmf, sizeof(WmfHeader) + kEscapeHeaderSize + offsetof(EmfCommentHeader, checksum),
            checksum);
}

}  // namespace

std::optional<ByteVector> DrawBitmapMetafile(const Bitmap& bitmap,
                                             std::span<const PaletteEntry> palette) {
  constexpr int32_t kColorOnColor = 3;
  WmfWriter writer(bitmap.pixels.size());
  writer.Add(WmfFunction::SetStretchMode, {kColorOnColor});
  if (!palette.empty()) {
    SelectNewPalette(writer, palette, kPicturePaletteObject);
    writer.Add(WmfFunction::RealizePalette);
  }
  FillWindowWithBitmap(writer, bitmap);
  if (!palette.empty()) {
    // A palette that is still selected cannot be deleted, so the default one takes its place
    // first.
    SelectNewPalette(writer, kDefaultPalette, kDefaultPaletteObject);
    writer.Add(WmfFunction::DeleteObject, {kPicturePaletteObject});
  }
  return std::move(writer).Finish();
}

std::optional<ByteVector> ConvertEnhancedMetafile(ByteSpan emf) {
  const std::optional<EmfHeader> header = StructAt<EmfHeader>(emf);
  // This also turns away empty input, so there is at least one comment for the checksum to go
  // into.
  if (!header) return std::nullopt;
  WmfWriter writer(emf.size() + CountPieces(emf) * (kEscapeHeaderSize + sizeof(EmfCommentHeader)));
  AddEmfComments(writer, emf);
  SetWindowToFrame(writer, header->frame);
  ByteVector wmf = std::move(writer).Finish();
  SetEmfChecksum(wmf);
  return wmf;
}

}  // namespace zq
