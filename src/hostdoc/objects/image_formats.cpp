#include "hostdoc/objects/image_formats.h"

#include <algorithm>
#include <array>

#include "hostdoc/objects/object_data.h"
#include "platform/metafile.h"
#include "platform/png.h"

namespace zq {
namespace {

bool StartsWith(ByteSpan image, std::span<const uint8_t> signature) {
  return image.size() >= signature.size() &&
         std::ranges::equal(image.first(signature.size()), signature);
}

bool IsEnhancedMetafile(ByteSpan image) {
  const std::optional<EmfHeader> header = StructAt<EmfHeader>(image);
  return header && header->type == EmfHeader::kType && header->signature == EmfHeader::kSignature;
}

// A bare one starts with its header: the type (1 in memory, 2 on disk), the header's size in
// words, and the version of the format.
bool IsBareMetafile(ByteSpan image) {
  struct Start {
    U16 type;
    U16 headerWords;
    U16 version;
  };
  const std::optional<Start> start = StructAt<Start>(image);
  return start && (start->type == 1 || start->type == 2) && start->headerWords == 9 &&
         (start->version == 0x100 || start->version == 0x300);
}

}  // namespace

ImageFormat FormatFromSignature(ByteSpan image) {
  constexpr std::array<uint8_t, 3> kJpeg = {0xFF, 0xD8, 0xFF};
  constexpr std::array<uint8_t, 6> kGif87 = {'G', 'I', 'F', '8', '7', 'a'};
  constexpr std::array<uint8_t, 6> kGif89 = {'G', 'I', 'F', '8', '9', 'a'};
  constexpr std::array<uint8_t, 2> kBmp = {'B', 'M'};
  constexpr std::array<uint8_t, 4> kTiffIntel = {'I', 'I', '*', 0};
  constexpr std::array<uint8_t, 4> kTiffMotorola = {'M', 'M', 0, '*'};

  if (image.size() > PngHeader::kSignature.size() && StartsWith(image, PngHeader::kSignature)) {
    return ImageFormat::Png;
  }
  if (StartsWith(image, kJpeg)) return ImageFormat::Jpeg;
  if (StartsWith(image, kGif87) || StartsWith(image, kGif89)) return ImageFormat::Gif;
  if (StartsWith(image, kBmp)) return ImageFormat::Bmp;
  if (StartsWith(image, kTiffIntel) || StartsWith(image, kTiffMotorola)) return ImageFormat::Tiff;
  if (IsEnhancedMetafile(image)) return ImageFormat::Emf;
  if (HasPlaceableHeader(image) || IsBareMetafile(image)) return ImageFormat::Wmf;
  return ImageFormat::Other;
}

ImageFormat TrueFormat(ByteSpan image, ImageFormat declared) {
  const ImageFormat fromBytes = FormatFromSignature(image);
  const bool overrides = fromBytes == ImageFormat::Png || fromBytes == ImageFormat::Bmp;
  return overrides || declared == ImageFormat::Other ? fromBytes : declared;
}

std::string_view ExtensionOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::Bmp: return "bmp";
    case ImageFormat::Gif: return "gif";
    case ImageFormat::Jpeg: return "jpg";
    case ImageFormat::Pict: return "pct";
    case ImageFormat::Png: return "png";
    case ImageFormat::Tiff: return "tif";
    case ImageFormat::Emf: return "emf";
    case ImageFormat::Wmf: return "wmf";
    case ImageFormat::Other: break;
  }
  return {};
}

bool HasPlaceableHeader(ByteSpan image) {
  const std::optional<PlaceableHeader> header = StructAt<PlaceableHeader>(image);
  return image.size() > sizeof(PlaceableHeader) && header &&
         header->signature == PlaceableHeader::kSignature;
}

}  // namespace zq
