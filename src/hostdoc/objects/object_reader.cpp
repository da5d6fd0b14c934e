/*
 * Takes apart the data of a picture and of an embedded object. Image and storage come back as
 * views of the caller's bytes, which must outlive them, while link path and extension are strings
 * of their own. Data too short for its fixed head gives an empty result.
 */
#include "hostdoc/objects/object_reader.h"

#include <string_view>

#include "frame/strings.h"
#include "hostdoc/objects/object_data.h"
#include "hostdoc/records/stored_text.h"

namespace zq {
namespace {

// The zero bytes that follow a link's name, also one of no length.
constexpr size_t kLinkNameEnd = 2;

std::string_view BytesUpToNul(std::span<const char> bytes) {
  const std::string_view text(bytes.data(), bytes.size());
  return text.substr(0, text.find('\0'));
}

// Empty when what follows the 8-bit name is no copy of it in UTF-16.
std::u16string WideLinkName(ByteSpan afterName) {
  if (afterName.size() < kLinkNameEnd + sizeof(HostWideLinkHead)) return {};
  ByteReader reader(afterName.subspan(kLinkNameEnd));
  const auto& head = reader.Read<HostWideLinkHead>();
  // The size is checked before the name is taken, so that a damaged UTF-16 copy is dropped and
  // ReadLinkPath falls back to the 8-bit name.
  if (head.version != HostWideLinkHead{}.version || head.nameSize > reader.Rest().size()) return {};
  return TextUpToNul(reader.Take(head.nameSize));
}

std::u16string ReadLinkPath(ByteReader& reader, size_t nameSize) {
  const std::string_view name = BytesUpToNul(reader.ReadArray<char>(nameSize));
  std::u16string path = WideLinkName(reader.Rest());
  return path.empty() ? AnsiText(name) : path;
}

}  // namespace

HostPicture ReadPictureData(ByteSpan data) {
  HostPicture picture;
  if (data.size() < sizeof(HostPictureDescriptor)) return picture;
  ByteReader reader(data);
  const auto& descriptor = reader.Read<HostPictureDescriptor>();
  // Data of 26 bytes, the 24 of the descriptor and two zeros, leaves no image, so the picture is
  // neither linked nor embedded.
  if (descriptor.linkNameSize != 0) {
    picture.linkPath = ReadLinkPath(reader, descriptor.linkNameSize);
  } else if (reader.Rest().size() > kLinkNameEnd) {
    picture.image = reader.Rest().subspan(kLinkNameEnd);
    picture.extension = AsciiLowerText(WidenBytes(BytesUpToNul(descriptor.extension)));
  }
  return picture;
}

// For 100 bytes of storage ObjectRecordWriter::OleData writes 158 bytes with an itemSize of 142,
// which matches the form without the trailer; the other form would state 154.
ByteSpan IsZqobjItemData(ByteSpan data) {
  if (data.size() <= sizeof(HostOlePrefix)) return {};
  ByteReader reader(data);
  const auto& prefix = reader.Read<HostOlePrefix>();
  // The host counts all that follows the size itself; the import leaves out its trailer.
  const bool sizeAgrees = prefix.itemSize == data.size() - sizeof prefix.itemSize ||
                          prefix.itemSize == data.size() - sizeof(HostOleTrailer);
  const bool classAgrees = prefix.classNameLength == HostOlePrefix::kClassName.size() &&
                           prefix.className == HostOlePrefix::kClassName;
  const bool storageFits =
      prefix.storageSize < prefix.itemSize && prefix.storageSize <= reader.Rest().size();
  return sizeAgrees && classAgrees && storageFits ? reader.Take(prefix.storageSize) : ByteSpan();
}

}  // namespace zq
