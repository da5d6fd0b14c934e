#include "import/drawing/object_parts.h"

#include <utility>

#include "frame/files.h"
#include "frame/numbers.h"
#include "hostdoc/image_formats.h"
#include "hostdoc/object_data.h"
#include "hostdoc/pictures.h"
#include "platform/ole_storage.h"
#include "platform/png.h"

namespace zq {
namespace {

// A preview whose content type names no format is known by its bytes.
std::optional<ByteVector> ToMetafile(ByteSpan picture, ImageFormat declared) {
  switch (declared == ImageFormat::Other ? FormatFromSignature(picture) : declared) {
    case ImageFormat::Png: return PngToMetafile(picture).wmf;
    case ImageFormat::Emf: return EmfToWmf(picture).wmf;
    case ImageFormat::Wmf:
      return LoadWmf(picture.subspan(HasPlaceableHeader(picture) ? sizeof(PlaceableHeader) : 0));
    default: return std::nullopt;
  }
}

// What a conversion holds at least, as far as is known before it is made.
uint64_t MetafileSizeOf(ByteSpan picture) {
  const std::optional<PngHeader> png = ReadPngHeader(picture);
  return png ? BitmapBytesForPng(*png) : picture.size();
}

}  // namespace

std::optional<ByteSpan> ObjectParts::Read(const Part& part) {
  PartState& state = m_parts[&part];
  ++state.reads;
  std::optional<ByteVector>& data = state.reads == 1 ? m_lastRead : state.kept;
  if (state.reads <= 2) data = part.GetData();
  return data ? std::optional<ByteSpan>(*data) : std::nullopt;
}

uint32_t ObjectParts::AddOleObject(const Part& storage) {
  m_oleObjects.push_back(&storage);
  return Narrow<uint32_t>(m_oleObjects.size());
}

std::optional<ByteSpan> ObjectParts::ReadPicture(const DrawObject& object) {
  const Part* part = m_package.FindPart(object.m_partPath);
  if (!part) return std::nullopt;
  if (std::exchange(m_parts[part].written, true)) m_budget.Charge(object.m_dataSize);
  const std::optional<ByteSpan> picture = Read(*part);
  Require(picture.has_value(), FilterError::ReadFailed);
  return picture;
}

std::optional<ByteVector> ObjectParts::ImportOleObject(const DrawObject& object) {
  const std::optional<ByteSpan> bytes = Read(*m_oleObjects[object.m_oleIndex - 1]);
  if (!bytes || !IsCompoundFile(*bytes)) return std::nullopt;
  m_budget.Charge(bytes->size());
  ByteVector storage(bytes->begin(), bytes->end());

  const std::optional<ByteSpan> preview = PreviewOf(object);
  if (!preview) return storage;
  return StoreOlePresentation(
      storage, *preview,
      {TwipsToHundredthsOfMm(object.m_width), TwipsToHundredthsOfMm(object.m_height)});
}

std::optional<ByteSpan> ObjectParts::PreviewOf(const DrawObject& object) {
  const Part* part = m_package.FindPart(object.m_partPath);
  if (!part) return std::nullopt;
  PartState& state = m_parts[part];
  if (!std::exchange(state.converted, true)) {
    // Kept for the whole import, the metafile is worth making only if an object can hold a copy.
    const std::optional<ByteSpan> picture = Read(*part);
    const uint64_t held = picture ? MetafileSizeOf(*picture) : 0;
    if (picture && m_budget.CanAfford(2 * held) && m_budget.TryCharge(held)) {
      state.preview = ToMetafile(*picture, object.m_format);
    }
  }
  // Without it, the object shows what its storage holds, as when its preview cannot be converted.
  if (!state.preview || !m_budget.TryCharge(state.preview->size())) return std::nullopt;
  return *state.preview;
}

}  // namespace zq
