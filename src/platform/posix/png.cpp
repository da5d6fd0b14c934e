/*
 * Decodes a PNG image in memory into a Bitmap by means of libpng. DecodePng makes the bitmap from
 * the header and the palette, and PngDecoder then fills in its rows. The calls must keep their
 * order: ReadUpToPixels supplies what Palette returns, and ReadPixels goes on in the data from
 * there.
 */
#include "platform/png.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace zq {
namespace {

png_voidp PngMemAlloc(png_structp /*png*/, png_alloc_size_t size) {
  // An exception must not pass through libpng's C code, which takes null as a failed allocation.
  try {
    return new uint8_t[size]();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void PngMemFree(png_structp /*png*/, png_voidp block) { delete[] static_cast<uint8_t*>(block); }

// libpng requires that its error handler does not return; this one jumps to the latest setjmp.
[[noreturn]] void PngErrorExit(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void PngReadFromMemory(png_structp png, png_bytep target, size_t size) {
  ByteSpan& unread = *static_cast<ByteSpan*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below stays within the data.
  if (size > unread.size()) png_error(png, "truncated");
  std::copy_n(unread.begin(), size, target);
  unread = unread.subspan(size);
}

// libpng leaves by a long jump when it fails, which runs no destructor: the methods that set the
// jump hold nothing that needs one.
class PngDecoder {
 public:
  explicit PngDecoder(ByteSpan png)
      : m_unread(png),
        m_png(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, PngErrorExit,
                                       IgnorePngWarning, nullptr, PngMemAlloc, PngMemFree)),
        m_info(png_create_info_struct(m_png)) {}
  // libpng holds the address of m_unread, which a copy would not share, and both copies would
  // destroy the same structs.
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;
  ~PngDecoder() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

  bool ReadUpToPixels() {
    // Covers a failure of either creation, since no info struct is made for a null m_png.
    if (!m_info) return false;
    if (setjmp(png_jmpbuf(m_png))) return false;
    png_set_read_fn(m_png, &m_unread, PngReadFromMemory);
    // Texts and colour profiles are of no use here, and may inflate to any size.
    constexpr int kAllAncillaryChunks = -1;
    png_set_keep_unknown_chunks(m_png, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllAncillaryChunks);
    png_read_info(m_png, m_info);
    return true;
  }

  std::vector<BitmapColor> Palette() const {
    // Without a palette in the image both values stay as they are, and the result is empty.
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(m_png, m_info, &entries, &count);
    std::vector<BitmapColor> palette;
    palette.reserve(count);
    for (const png_color& entry : std::span(entries, count)) {
      palette.push_back({entry.blue, entry.green, entry.red});
    }
    return palette;
  }

  bool ReadPixels(Bitmap& bitmap) {
    // The jump has to be set anew, because the one of ReadUpToPixels leads into a call that has
    // returned.
    if (setjmp(png_jmpbuf(m_png))) return false;
    ReadRows(bitmap);
    png_read_end(m_png, nullptr);
    return true;
  }

 private:
  void ReadRows(Bitmap& bitmap) {
    png_set_strip_alpha(m_png);
    png_set_strip_16(m_png);
    png_set_bgr(m_png);
    // Spreads pixels of 1, 2 or 4 bits to a byte each, as a bitmap of 8 bits needs them.
    if (bitmap.header.bitCount == 8) png_set_packing(m_png);
    const int passes = png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);

    const size_t rowBytes = BitmapRowBytes(bitmap.header.width, bitmap.header.bitCount);
    // libpng writes whole rows, so a longer one would run past its place in the bitmap. Shorter
    // ones are fine.
    if (png_get_rowbytes(m_png, m_info) > rowBytes) png_error(m_png, "unexpected row size");
    // An interlaced image arrives in several passes, each of which adds pixels to the rows left by
    // the one before.
    for (int pass = 0; pass < passes; ++pass) {
      for (size_t row = 0; row < bitmap.pixels.size(); row += rowBytes) {
        png_read_row(m_png, &bitmap.pixels[row], nullptr);
      }
    }
  }

  // The constructor relies on this order of members: m_info is made from m_png.
  ByteSpan m_unread;
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
};

}  // namespace

std::optional<Bitmap> DecodePng(ByteSpan png) {
  const std::optional<PngHeader> header = ReadPngHeader(png);
  PngDecoder decoder(png);
  if (!header || !decoder.ReadUpToPixels()) return std::nullopt;
  Bitmap bitmap = MakeBitmapForPng(*header, decoder.Palette());
  if (!decoder.ReadPixels(bitmap)) return std::nullopt;
  return bitmap;
}

}  // namespace zq
