#include "import/drawing/object_parts.h"

#include <utility>

#include "frame/files.h"
#include "frame/numbers.h"
#include "hostdoc/objects/image_formats.h"
#include "hostdoc/objects/object_data.h"
#include "hostdoc/objects/pictures.h"
#include "platform/ole_storage.h"
#include "platform/png.h"

namespace zq {
namespace {

std::optional<ByteVector> ToMetafile(ByteSpan picture, ImageFormat format) {
  // A bitmap file is a device-independent bitmap behind a header of its own.
  constexpr size_t kBitmapFileHeaderSize = 14;
  switch (format) {
    case ImageFormat::Png: return PngToMetafile(picture).wmf;
    case ImageFormat::Emf: return EmfToWmf(picture).wmf;
    case ImageFormat::Wmf:
      return LoadWmf(picture.subspan(HasPlaceableHeader(picture) ? sizeof(PlaceableHeader) : 0));
    case ImageFormat::Bmp:
      if (picture.size() <= kBitmapFileHeaderSize) return std::nullopt;
      return DibToMetafile(picture.subspan(kBitmapFileHeaderSize));
    default: return std::nullopt;
  }
}

// What a conversion holds at least, as far as is known before it is made.
uint64_t MetafileSizeOf(ByteSpan picture) {
  const std::optional<PngHeader> png = ReadPngHeader(picture);
  return png ? BitmapBytesForPng(*png) : picture.size();
}

std::optional<OlePictureFile> KeptFileOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return OlePictureFile::Jpeg;
    case ImageFormat::Gif: return OlePictureFile::Gif;
    case ImageFormat::Png: return OlePictureFile::Png;
    default: return std::nullopt;
  }
}

// A picture that the platform cannot draw is kept as it is, if its bytes show what it is.
std::optional<ObjectParts::Preview> MakePreview(ByteSpan picture, ImageFormat declared) {
  if (std::optional<ByteVector> wmf = ToMetafile(picture, TrueFormat(picture, declared))) {
    return ObjectParts::Preview{std::move(*wmf), std::nullopt};
  }
  const std::optional<OlePictureFile> file = KeptFileOf(FormatFromSignature(picture));
  if (!file) return std::nullopt;
  return ObjectParts::Preview{ByteVector(picture.begin(), picture.end()), file};
}

// A slab holds dozens of small pictures. A larger part has an allocation of its own, so that a
// slice does not keep much of a slab alive after the others are gone.
constexpr size_t kSlabSize = size_t{64} << 10;
constexpr size_t kLargestSliced = size_t{4} << 10;

}  // namespace

void ObjectParts::Unpack(const Part& part, std::optional<SharedBuffer>& into) {
  into.reset();
  const size_t size = part.DataSize().value_or(0);
  if (size == 0 || size > kLargestSliced) {
    if (!part.GetData(into.emplace().SetSize(size))) into.reset();
    return;
  }
  if (m_slabRoom.size() < size) {
    m_slab.Release();
    m_slabRoom = m_slab.SetSize(kSlabSize);
  }
  // Room that a damaged part was unpacked into is taken by the next.
  const MutableByteSpan room = m_slabRoom.first(size);
  if (!part.GetData(room)) return;
  m_slabRoom = m_slabRoom.subspan(size);
  into.emplace(m_slab.Slice(room));
}

const SharedBuffer* ObjectParts::Read(const Part& part) { return Read(part, StateOf(part)); }

uint32_t ObjectParts::NumberOf(const Part& part) {
  if (m_partNumbers.empty()) m_partNumbers.resize(m_package.PartCount());
  uint32_t& number = m_partNumbers.at(part.Ordinal());
  if (number == 0) {
    m_parts.emplace_back().part = &part;
    number = Narrow<uint32_t>(m_parts.size());
  }
  return number;
}

const SharedBuffer* ObjectParts::Read(const Part& part, PartState& state) {
  ++state.reads;
  if (state.reads == 2) {
    m_kept.emplace_back();
    state.kept = Narrow<uint32_t>(m_kept.size());
  }
  std::optional<SharedBuffer>& data = state.reads == 1 ? m_lastRead : m_kept[state.kept - 1];
  if (state.reads == 2 && m_lastReadPart == &part) {
    // Bytes still at hand are neither unpacked again nor held twice.
    data = std::exchange(m_lastRead, std::nullopt);
    m_lastReadPart = nullptr;
  } else if (state.reads <= 2) {
    Unpack(part, data);
    if (state.reads == 1) m_lastReadPart = &part;
  }
  return data ? &*data : nullptr;
}

uint32_t ObjectParts::AddOleObject(const Part& storage) {
  m_oleObjects.push_back(&storage);
  return Narrow<uint32_t>(m_oleObjects.size());
}

// Each use beyond the first is charged here, before the chunk that holds it makes its copy.
const SharedBuffer* ObjectParts::ReadPicture(const DrawObject& object) {
  if (object.m_partNumber == 0) return nullptr;
  PartState& state = m_parts.at(object.m_partNumber - 1);
  if (std::exchange(state.written, true)) m_budget.Charge(object.m_dataSize);
  const SharedBuffer* picture = Read(*state.part, state);
  Require(picture != nullptr, FilterError::ReadFailed);
  return picture;
}

std::optional<ByteVector> ObjectParts::ImportOleObject(const DrawObject& object) {
  const SharedBuffer* bytes = Read(*m_oleObjects[object.m_oleIndex - 1]);
  if (!bytes || !IsCompoundFile(bytes->Bytes())) return std::nullopt;
  m_budget.Charge(bytes->Size());
  ByteVector storage(bytes->Bytes().begin(), bytes->Bytes().end());

  const Preview* preview = PreviewOf(object);
  if (!preview) return storage;
  const OleExtent extent{TwipsToHundredthsOfMm(object.m_width),
                         TwipsToHundredthsOfMm(object.m_height)};
  if (preview->file) return StoreOlePictureFile(storage, *preview->file, preview->bytes, extent);
  return StoreOlePresentation(storage, preview->bytes, extent);
}

const ObjectParts::Preview* ObjectParts::PreviewOf(const DrawObject& object) {
  const Part* part = m_package.FindPart(object.m_partPath);
  if (!part) return nullptr;
  PartState& state = StateOf(*part);
  if (!std::exchange(state.converted, true)) {
    // Kept for the whole import, the preview is worth making only if an object can hold a copy.
    const SharedBuffer* picture = Read(*part, state);
    const uint64_t held = picture ? MetafileSizeOf(picture->Bytes()) : 0;
    std::optional<Preview> preview;
    if (picture && m_budget.CanAfford(2 * held) && m_budget.TryCharge(held)) {
      preview = MakePreview(picture->Bytes(), object.m_format);
    }
    if (preview) {
      m_previews.push_back(std::move(*preview));
      state.preview = Narrow<uint32_t>(m_previews.size());
    }
  }
  // Without it, the object shows what its storage holds, as when its preview cannot be converted.
  if (state.preview == 0) return nullptr;
  const Preview& preview = m_previews[state.preview - 1];
  return m_budget.TryCharge(preview.bytes.size()) ? &preview : nullptr;
}

}  // namespace zq
