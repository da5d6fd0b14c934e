/*
 * Turns draw objects into the records of a chunk. MakeBody tries the embedded object first and
 * falls back to a linked or an embedded picture; its callers then fill the header from the body it
 * returns and from the object. An embedded picture's data holds just what stands before the image,
 * whose bytes are shared through ObjectPictures. MapObjectNames comes last, because it finds each
 * inline record by the position of its object.
 */
#include "hostdoc/objects/object_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "frame/numbers.h"
#include "hostdoc/objects/image_formats.h"
#include "hostdoc/objects/object_data.h"

namespace zq {
namespace {

// Joins the pieces of a record's data, so that its size is whatever was written.
ByteVector Concatenate(std::initializer_list<ByteSpan> pieces) {
  size_t size = 0;
  for (const ByteSpan piece : pieces) size += piece.size();
  ByteVector data;
  data.reserve(Narrow<uint32_t>(size, FilterError::OutOfMemory));
  for (const ByteSpan piece : pieces) data.insert(data.end(), piece.begin(), piece.end());
  return data;
}

// An embedded picture's own bytes, `pictureSize` of them, follow what this gives.
// Every picture has one, so the descriptor is written once, with its final sizes, and not
// patched after the joining.
ByteVector PictureData(HostPictureDescriptor descriptor, std::string_view linkName, ByteSpan head,
                       ByteSpan rest, size_t pictureSize = 0) {
  // An embedded PNG of 1000 bytes gives 24 + 2 = 26 bytes here, yet dataSize says 1026, because
  // the image that follows the data counts too.
  const size_t size = sizeof descriptor + linkName.size() + sizeof(U16) + head.size() + rest.size();
  descriptor.linkNameSize = Narrow<uint16_t>(linkName.size());
  descriptor.dataSize = Narrow<uint32_t>(size + pictureSize, FilterError::OutOfMemory);
  ByteVector data(Narrow<uint32_t>(size, FilterError::OutOfMemory));
  ByteWriter out(data);
  out.Write(descriptor);
  out.WriteBytes(BytesOf(linkName));
  out.Write(U16{0});
  out.WriteBytes(head);
  out.WriteBytes(rest);
  return data;
}

// Without two positive sides the picture gets 192 units at 96 to the inch, a square of two inches.
// Otherwise the sides are in twips, limited to what 16 signed bits hold.
PlaceableHeader MakePlaceableHeader(const DrawObject& object) {
  constexpr int16_t kFallbackSide = 192;
  constexpr uint16_t kFallbackUnitsPerInch = 96;
  const bool hasSize = object.m_width > 0 && object.m_height > 0;

  PlaceableHeader header;
  header.bounds.right = hasSize ? Saturate<int16_t>(object.m_width) : kFallbackSide;
  header.bounds.bottom = hasSize ? Saturate<int16_t>(object.m_height) : kFallbackSide;
  header.unitsPerInch = hasSize ? uint16_t{kTwipsPerInch} : kFallbackUnitsPerInch;
  uint16_t checksum = 0;
  // The loop also runs over the checksum's own word, which leaves the XOR unchanged as long as it
  // is zero. So the field may be set only after the loop, and after all others.
  for (const uint16_t word : std::bit_cast<std::array<U16, sizeof header / sizeof(U16)>>(header)) {
    checksum ^= word;
  }
  header.checksum = checksum;
  return header;
}

}  // namespace

std::vector<ChunkDraft::InlineObject> ObjectRecordWriter::WriteObjectRecords(
    std::span<const DrawObject> objects) {
  std::vector<ChunkDraft::InlineObject> records;
  records.reserve(objects.size());
  for (const DrawObject& object : objects) {
    ChunkDraft::InlineObject& record = records.emplace_back();
    const Body body = MakeBody(object, record.data, record.pictures);
    record.header.kind = ToIndex(body.kind);
    record.header.flags = body.flags;
    record.header.scaleX = object.m_scaleX;
    record.header.scaleY = object.m_scaleY;
    // These fields have 16 bits: a width of 70000 twips is stored as 65535.
    record.header.width = Saturate<uint16_t>(object.m_width);
    record.header.height = Saturate<uint16_t>(object.m_height);
  }
  return records;
}

ChunkDraft::AnchoredObject ObjectRecordWriter::WriteAnchoredRecord(const DrawObject& object,
                                                                   HostObjectHeader header) {
  ChunkDraft::AnchoredObject record{header, {}, {}};
  const Body body = MakeBody(object, record.data, record.pictures);
  record.header.kind = body.kind;
  // Added to the flags of the placement, where an inline record takes those of the body alone.
  // Width and height also stay as the caller set them.
  record.header.flags.Set(body.flags);
  record.header.scaleX = object.m_scaleX;
  record.header.scaleY = object.m_scaleY;
  return record;
}

ObjectRecordWriter::Body ObjectRecordWriter::MakeBody(const DrawObject& object, ByteVector& data,
                                                      ObjectPictures& pictures) {
  // An index of 0 means no embedded object. When the import gives nothing, data and pictures are
  // still untouched, so the object can go on as a picture.
  if (object.m_oleIndex != 0) {
    if (const std::optional<ByteVector> storage = m_source.ImportOleObject(object)) {
      data = OleData(object, *storage);
      // Hidden is the one flag of an embedded object; NoMove and NoResize are passed on for
      // pictures alone.
      return {HostObjectKind::OleObject, ObjectFlag::Hidden};
    }
  }
  Body body;
  body.flags.Set(ObjectFlag::NoMove, object.m_flags.Has(DrawFlag::NoMove));
  body.flags.Set(ObjectFlag::NoResize, object.m_flags.Has(DrawFlag::NoResize));
  if (object.m_linkName.empty()) {
    AddEmbeddedPicture(object, data, pictures);
  } else {
    data = LinkedPictureData(object);
  }
  return body;
}

ByteVector ObjectRecordWriter::OleData(const DrawObject& object, ByteSpan storage) {
  HostOlePrefix prefix;
  prefix.itemSize = Narrow<uint32_t>(sizeof prefix + storage.size(), FilterError::OutOfMemory);
  // Counted up before use, so the first item is 1. An object whose import gave nothing never gets
  // here and uses up no number.
  prefix.itemNumber = ++m_oleItems;
  // The plain cast loses nothing, because the larger itemSize has already been narrowed with a
  // check.
  prefix.storageSize = static_cast<uint32_t>(storage.size());
  HostOleTrailer trailer;
  // The trailer wants pixels: 1440 twips at 96 dots per inch become 96.
  trailer.width = MulDiv(object.m_width, m_dpi.x, kTwipsPerInch);
  trailer.height = MulDiv(object.m_height, m_dpi.y, kTwipsPerInch);
  return Concatenate({BytesOf(prefix), storage, BytesOf(trailer)});
}

ByteVector ObjectRecordWriter::LinkedPictureData(const DrawObject& object) const {
  // Its length is a 16-bit field; the UTF-16 copy stays whole.
  std::string ansiName = WideToMultiByte(object.m_linkName, m_codePage);
  ansiName.resize(Saturate<uint16_t>(ansiName.size()));

  HostWideLinkHead head;
  head.nameSize = Narrow<uint32_t>(StringBytes(object.m_linkName));
  // Filled with zeros at once, so the bytes behind the written name already form the trailer.
  ByteVector wideName(head.nameSize + HostWideLinkHead::kTrailerSize, 0);
  ByteWriter(wideName).WriteString(object.m_linkName);

  HostPictureDescriptor descriptor;
  descriptor.scaleX = object.m_scaleX;
  return PictureData(descriptor, ansiName, BytesOf(head), wideName);
}

// The bytes are not copied here but where the chunk is written.
void ObjectRecordWriter::AddEmbeddedPicture(const DrawObject& object, ByteVector& data,
                                            ObjectPictures& pictures) {
  SharedBuffer zeros;  // in place of a missing part
  // An object without data does not ask the source at all. If the source has no such part, zeros
  // of the promised size stand in, so the sizes in the record still agree.
  const SharedBuffer* part = object.m_dataSize == 0 ? &zeros : m_source.ReadPicture(object);
  if (!part) {
    zeros.SetSize(object.m_dataSize);
    part = &zeros;
  }
  const ByteSpan image = part->Bytes();
  // The size the object states and the bytes to be shared must be the same, or the call fails.
  Require(image.size() == object.m_dataSize, FilterError::Internal);

  const ImageFormat format = TrueFormat(image, object.m_format);
  HostPictureDescriptor descriptor;
  descriptor.scaleX = object.m_scaleX;
  // Three letters leave the fourth byte NUL, and an unknown format leaves all four NUL.
  ExtensionOf(format).copy(descriptor.extension.data(), descriptor.extension.size());

  const bool hasHeader =
      object.m_flags.Has(DrawFlag::HasPlaceableHeader) || HasPlaceableHeader(image);
  // A second placeable header would spoil the metafile, so one is made only if neither the flag
  // nor the bytes tell of one.
  const bool isBareMetafile = format == ImageFormat::Wmf && !image.empty() && !hasHeader;
  // Made only for the metafile that needs it, since every picture would otherwise pay for it.
  std::optional<PlaceableHeader> header;
  if (isBareMetafile) header = MakePlaceableHeader(object);
  data = PictureData(descriptor, {}, header ? BytesOf(*header) : ByteSpan(), {}, image.size());
  // The picture is added at the offset where the data ends, so the data must be complete by now.
  // Sharing also has to happen before the next ReadPicture, which may end the life of the part.
  if (!image.empty()) pictures.Add(data.size()).bytes.Share(*part);
}

void MapObjectNames(std::span<const DrawObject> objects, const StringPool& names,
                    ChunkDraft& chunk) {
  // A chunk may hold hundreds of names, nearly all of them different.
  const auto named =
      std::ranges::count_if(objects, [](const DrawObject& object) { return object.m_nameId != 0; });
  chunk.strings.Reserve(chunk.strings.Count() + static_cast<size_t>(named));
  // Objects and inline records are matched by index, so the records must already be there, one for
  // each object and in the same order.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].m_nameId == 0) continue;
    // The id counts in the document's pool; the chunk has its own, so the record needs the id that
    // the name gets there.
    const uint32_t id = chunk.strings.InternFrom(names, objects[i].m_nameId);
    chunk.inlineObjects[i].nameId = Narrow<uint16_t>(id);
    // Set only once a name is found, so a chunk without names does not announce the block.
    chunk.blocks.Set(ChunkBlock::ObjectTails);
  }
}

}  // namespace zq
