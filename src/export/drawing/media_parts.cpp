/*
 * Writes the pictures and embedded objects of a document as parts of the package and gives each
 * one the relationship ids that refer to them. ExportPicture chooses between an external link, a
 * placeholder and the image itself; ExportOleStorage writes a preview and the storage as a pair.
 * Image and object numbers come from two counters that live as long as the MediaParts object,
 * which keeps the names apart from call to call.
 */
#include "export/drawing/media_parts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "export/property_values.h"
#include "hostdoc/objects/image_formats.h"
#include "hostdoc/objects/object_reader.h"
#include "hostdoc/objects/pictures.h"
#include "platform/ole_storage.h"

namespace zq {
namespace {

using fltexp::FE_OBJECT;
using fltexp::FE_OLEOBJECT;
using fltexp::FE_PICTURE;

// The host's spelling is what is looked up, and the other one goes into the part name, so "jpeg"
// is written as "jpg" and "tiff" as "tif".
struct ImageType {
  std::u16string_view hostExtension;
  std::u16string_view extension;
  ContentType type{};
};

constexpr ImageType kImageTypes[] = {
    {u"bmp", u"bmp", ContentType::XBmp}, {u"emf", u"emf", ContentType::Emf},
    {u"gif", u"gif", ContentType::Gif},  {u"jpeg", u"jpg", ContentType::Jpeg},
    {u"jpg", u"jpg", ContentType::Jpeg}, {u"png", u"png", ContentType::Png},
    {u"tif", u"tif", ContentType::Tiff}, {u"tiff", u"tif", ContentType::Tiff},
    {u"wmf", u"wmf", ContentType::Wmf},
};

// The match is exact, including case. The result points into the constant table and stays valid;
// null means an unknown extension.
const ImageType* ImageTypeFromExtension(std::u16string_view extension) {
  const auto* found = std::ranges::find(kImageTypes, extension, &ImageType::hostExtension);
  return found == std::end(kImageTypes) ? nullptr : found;
}

const ImageType* ImageTypeFromBytes(ByteSpan image) {
  return ImageTypeFromExtension(WidenBytes(ExtensionOf(FormatFromSignature(image))));
}

// A picture whose extension says nothing is known by its first bytes.
const ImageType* ImageTypeOf(const HostPicture& picture) {
  // The extension wins if the table has it, even where the bytes would say otherwise.
  if (const ImageType* type = ImageTypeFromExtension(picture.extension)) return type;
  return ImageTypeFromBytes(picture.image);
}

PartName NumberedName(std::u16string_view start, uint32_t number, std::u16string_view extension) {
  return PartName(
      std::u16string(start).append(PartNumberText(number)).append(u".").append(extension));
}

ByteVector PlaceholderFor(const FE_OBJECT& head) {
  const auto extent = [](int32_t twips) {
    // The placeholder takes 16-bit extents, so a larger object is clamped instead of wrapping
    // round to a small one.
    return Saturate<uint16_t>(TwipsToHundredthsOfMm(twips));
  };
  return WritePlaceholderWmf(extent(head.Width()), extent(head.Height()));
}

// The default type of a Preview. It has static storage, so the pointer to it outlives the function
// that returns the preview.
constexpr ImageType kMetafile = {u"wmf", u"wmf", ContentType::Wmf};

struct Preview {
  ByteVector bytes;
  const ImageType* type = &kMetafile;
};

// A picture that the cache keeps as its file is written as that.
Preview PreviewOf(OleDescription& object, const FE_OBJECT& head) {
  // May move the picture out of `object`, which should not be read for it afterwards. An empty
  // metafile fails the export, whereas a bitmap that cannot be converted, or a file of unknown
  // type, falls through to the placeholder.
  if (object.presentation == OlePresentation::Metafile) {
    Require(!object.picture.empty(), FilterError::WriteFailed);
    return {std::move(object.picture)};
  }
  if (object.presentation == OlePresentation::Bitmap) {
    if (std::optional<ByteVector> wmf = DibToMetafile(object.picture)) return {std::move(*wmf)};
  }
  if (object.presentation == OlePresentation::File) {
    if (const ImageType* type = ImageTypeFromBytes(object.picture)) {
      return {std::move(object.picture), type};
    }
  }
  return {PlaceholderFor(head)};
}

}  // namespace

// Gives nothing for an image of unknown type. That is decided before a part is added or an id
// drawn, so such a picture leaves no gap in either numbering.
std::optional<FE_PICTURE> MediaParts::ExportPicture(const FE_OBJECT& head, ByteSpan data) {
  HostPicture source = ReadPictureData(data);
  FE_PICTURE picture;
  if (!source.linkPath.empty()) {
    // The target has to be made first, because the next line moves the path away.
    picture.target = PartName(source.linkPath, TargetMode::External);
    picture.linkPath = std::move(source.linkPath);
  } else if (source.image.empty()) {
    ExportPart& part = AddImagePart(ContentType::Wmf, u"wmf");
    part.SetBuffer(SharedBuffer(PlaceholderFor(head)));
    picture.target = part.Name();
  } else {
    const ImageType* image = ImageTypeOf(source);
    if (!image) return std::nullopt;
    ExportPart& part = AddImagePart(image->type, image->extension);
    part.SetData(source.image);
    picture.target = part.Name();
  }
  picture.relationship.SetId(0, NextRelationshipId());
  return picture;
}

FE_OLEOBJECT MediaParts::ExportOleStorage(const FE_OBJECT& head, ByteSpan data) {
  FE_OLEOBJECT object;
  const ByteSpan storage = IsZqobjItemData(data);
  // With no storage found, the object goes back without ids, and the counter stays as it was.
  if (storage.empty()) return object;
  std::optional<OleDescription> description = DescribeOleStorage(storage);
  // Data that has a storage but cannot be described fails the whole export, unlike the case above.
  if (!description) ThrowFilterError(FilterError::WriteFailed);
  object.progId = std::move(description->progId);
  // One number names both parts of the object, so preview and storage can be matched by it.
  ++m_oleCount;

  // Comes before the name, whose extension depends on the type of preview that was chosen.
  Preview preview = PreviewOf(*description, head);
  object.preview = NumberedName(u"/word/media/OLEImage", m_oleCount, preview.type->extension);
  m_package.AddPart(object.preview, preview.type->type)
      .SetBuffer(SharedBuffer(std::move(preview.bytes)));
  object.relationships.SetId(FE_OLEOBJECT::kPreview, NextRelationshipId());

  object.storage = NumberedName(u"/word/embeddings/OLEObject", m_oleCount, u"bin");
  m_package.AddPart(object.storage, ContentType::OleObject).SetData(storage);
  object.relationships.SetId(FE_OLEOBJECT::kStorage, NextRelationshipId());
  return object;
}

ExportPart& MediaParts::AddImagePart(ContentType type, std::u16string_view extension) {
  // The count is raised first, so numbering starts at 1. All image types share it, so two images
  // never have the same number, even with different extensions.
  return m_package.AddPart(NumberedName(u"/word/media/image", ++m_imageCount, extension), type);
}

}  // namespace zq
