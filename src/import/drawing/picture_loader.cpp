/*
 * Turns the relationship ids in a drawing's attributes into something the host can use: a part
 * number, a link name, a hyperlink target or an OLE index. Each id goes through Find, which
 * filters out rows of the wrong kind, so the callers only have to look at the mode. Pictures take
 * two steps: ResolveImageRel or SetLink first gives the object a part path or a link name, then
 * LoadImagePart measures the part and settles which of the two stays.
 */
#include "import/drawing/picture_loader.h"

#include "frame/numbers.h"
#include "hostdoc/objects/image_formats.h"

namespace zq {
namespace {

constexpr std::u16string_view kUnknownFormat = u"Unknown Format";

ImageFormat FormatOf(ContentType type) {
  switch (type) {
    case ContentType::Bmp: return ImageFormat::Bmp;
    case ContentType::Gif: return ImageFormat::Gif;
    case ContentType::Jpeg: return ImageFormat::Jpeg;
    case ContentType::Pict: return ImageFormat::Pict;
    case ContentType::Png: return ImageFormat::Png;
    case ContentType::Tiff: return ImageFormat::Tiff;
    case ContentType::Emf: return ImageFormat::Emf;
    case ContentType::Wmf: return ImageFormat::Wmf;
    default: return ImageFormat::Other;
  }
}

// The host shows a placeholder for a link of this name.
void MarkUnknownFormat(DrawObject& object) { object.m_linkName = kUnknownFormat; }

}  // namespace

const RelationshipRow* PictureLoader::Find(const XmlAttribute& attribute,
                                           RelationshipType type) const {
  if (attribute.space != Namespace::Relationships) return nullptr;
  // A row that is returned has a mode and a target that is not empty, so callers use both
  // unchecked.
  const RelationshipRow* row = m_story.m_partRels.FindPartRelById(attribute.value);
  if (!row || row->type != type || !row->mode || row->target.empty()) return nullptr;
  return row;
}

bool PictureLoader::ResolveImageRel(const XmlAttribute& attribute, std::optional<TargetMode> mode,
                                    DrawObject& object) {
  const RelationshipRow* row = Find(attribute, RelationshipType::Image);
  if (!row || (mode && mode != row->mode)) return false;
  if (row->mode == TargetMode::External) {
    SetLink(row->target, object);
    return true;
  }
  object.m_partPath = m_story.m_partRels.ResolvePartTarget(row->target);
  const std::optional<ContentType> type = m_package.ContentTypeOf(object.m_partPath);
  // Path and format are set before the verdict, so they stay on the object even when the result is
  // false.
  object.m_format = type ? FormatOf(*type) : ImageFormat::Other;
  return type && IsImage(*type);
}

void PictureLoader::SetLink(std::u16string_view target, DrawObject& object) {
  // An export writes the name with its space escaped.
  const bool isPlaceholder = target == kUnknownFormat || target == u"Unknown%20Format";
  object.m_linkName = isPlaceholder ? std::u16string(kUnknownFormat)
                                    : m_links.ResolveLinkTarget(target, LinkOption::FileOnly);
}

// A size of 0 stands for every failure: no part, no known size or no bytes. Afterwards the object
// has either a part path and number or a link name, not both. A size other than 0 implies that
// `part` is not null, which NumberOf relies on.
void PictureLoader::LoadImagePart(DrawObject& object) {
  const Part* part = m_package.FindPart(object.m_partPath);
  object.m_dataSize = part ? Narrow<uint32_t>(ExamineImagePart(*part, object)) : 0;
  object.m_partNumber = object.m_dataSize != 0 ? m_parts.NumberOf(*part) : 0;
  if (object.m_dataSize != 0) return object.m_linkName.clear();
  object.m_partPath.clear();
  if (object.m_linkName.empty()) MarkUnknownFormat(object);
}

// Gives its size; 0 when it is of no use.
size_t PictureLoader::ExamineImagePart(const Part& part, DrawObject& object) {
  // Only a possible metafile has its bytes read; for other pictures the stored size is enough.
  if (!MayBeMetafile(object)) return part.DataSize().value_or(0);
  const SharedBuffer* bytes = m_parts.Read(part);
  const ByteSpan image = bytes ? bytes->Bytes() : ByteSpan();
  if (HasPlaceableHeader(image)) {
    // The header outweighs the declared type, so a picture of format Other becomes Wmf here.
    object.m_format = ImageFormat::Wmf;
    object.m_flags.Set(DrawFlag::HasPlaceableHeader);
  }
  return image.size();
}

bool PictureLoader::MayBeMetafile(const DrawObject& object) const {
  // Other covers each type that FormatOf does not list, so the declared type is looked up again.
  if (object.m_format != ImageFormat::Other) return object.m_format == ImageFormat::Wmf;
  return m_package.ContentTypeOf(object.m_partPath) == ContentType::UnknownImage;
}

std::u16string PictureLoader::ResolveHyperlink(const XmlAttribute& attribute) {
  const RelationshipRow* row = Find(attribute, RelationshipType::Hyperlink);
  if (!row || row->mode != TargetMode::External) return {};
  return m_links.ResolveLinkTarget(row->target, LinkOption::Decode);
}

uint32_t PictureLoader::ResolveOleObject(const XmlAttribute& attribute) {
  const RelationshipRow* row = Find(attribute, RelationshipType::OleObject);
  if (!row || row->mode != TargetMode::Internal) return 0;
  const std::u16string name = m_story.m_partRels.ResolvePartTarget(row->target);
  const Part* part = m_package.FindPart(name);
  if (!part || m_package.ContentTypeOf(name) != ContentType::OleObject) return 0;
  // The object is numbered last, so a rejected one takes no index.
  return m_parts.AddOleObject(*part);
}

}  // namespace zq
