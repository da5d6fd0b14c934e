/*
 * Reads and replaces the presentation streams in the storage of an OLE object, which hold pictures
 * of its content. The two Store functions build the bytes of one stream, and
 * StorePresentationStream writes the whole storage anew around it. DescribeOleStorage goes the
 * other way: it reads the ProgID, then looks for the best picture, where a metafile beats a bitmap
 * and a named presentation serves only when there is neither.
 */
#include "platform/ole_storage.h"

#include <algorithm>

#include "platform/compound_reader.h"
#include "platform/ole_class_stream.h"
#include "platform/posix/compound_writer.h"
#include "platform/wmf_records.h"

namespace zq {
namespace {

using compound::EntryId;

// The numbers are those of the Windows clipboard formats for metafile pictures and
// device-independent bitmaps.
enum class ClipboardFormat : uint32_t { Metafile = 3, Bitmap = 8 };

// How a presentation stream starts when its format is numbered.
struct PresentationHeader {
  uint32_t formatMark = kNumberedFormat;
  ClipboardFormat format = ClipboardFormat::Metafile;
  PresentationTail tail;
};
// The struct is copied to and from the stream just as it lies in memory, so padding would shift
// the fields.
static_assert(sizeof(PresentationHeader) == 40);

// Looks at direct members of the root only, not at what lies in storages below it.
std::optional<EntryId> FindInRoot(const compound::Directory& entries, std::u16string_view name) {
  for (const EntryId id : entries[compound::kRootEntry].members) {
    if (compound::CompareNames(entries[id].record.Name(), name) == 0) return id;
  }
  return std::nullopt;
}

// A new cache replaces the old one's streams with its own first stream. Null when a storage of the
// root has a presentation's name.
compound::Entry* ReplacePresentationStreams(compound::Directory& entries) {
  std::vector<EntryId>& members = entries[compound::kRootEntry].members;
  const auto isPresentation = [&](EntryId id) {
    return IsPresentationStream(entries[id].record.Name());
  };
  for (const EntryId id : members) {
    if (!isPresentation(id)) continue;
    // Some entries may have been cleared by now, so the directory is of no use after a null
    // result; StorePresentationStream drops it.
    if (entries[id].record.type != compound::EntryType::Stream) return nullptr;
    // The entry is cleared but keeps its place, because ids are places in the directory and
    // erasing it would shift all later ones.
    entries[id] = {};  // unused
  }
  // Goes by the type, as the names of the cleared entries are gone.
  std::erase_if(members,
                [&](EntryId id) { return entries[id].record.type == compound::EntryType::Unused; });

  // The size is the id of the entry added next, so this has to come before emplace_back. That call
  // may also move the entries, after which `members` must not be used.
  members.push_back(static_cast<EntryId>(entries.size()));
  compound::Entry& stream = entries.emplace_back();
  stream.record.SetName(kFirstPresentationStream);
  stream.record.type = compound::EntryType::Stream;
  return &stream;
}

// A missing or unreadable class stream gives an empty text, not a failure.
std::u16string ReadProgId(compound::Reader& reader) {
  const std::optional<EntryId> id = FindInRoot(reader.Entries(), kClassStream);
  const std::optional<ByteVector> stream = id ? reader.TakeStream(*id) : std::nullopt;
  return stream ? ParseProgId(*stream) : std::u16string();
}

// In the order of their numbers.
std::vector<EntryId> FindPresentationStreams(const compound::Directory& entries) {
  const auto nameOf = [&](EntryId id) { return entries[id].record.Name(); };
  // A copy, so that filtering and sorting leave the root's own list as it is.
  std::vector<EntryId> streams = entries[compound::kRootEntry].members;
  std::erase_if(streams, [&](EntryId id) { return !IsPresentationStream(nameOf(id)); });
  std::sort(streams.begin(), streams.end(),
            [&](EntryId a, EntryId b) { return compound::CompareNames(nameOf(a), nameOf(b)) < 0; });
  return streams;
}

// Takes the stream's picture if it shows the content and is better than the one found so far.
void ConsiderPresentation(ByteSpan stream, OleDescription& object) {
  const std::optional<PresentationHeader> header = StructAt<PresentationHeader>(stream);
  // The mark is tested first, since the other fields have their meaning only when the format is
  // numbered.
  if (!header || header->formatMark != kNumberedFormat ||
      header->tail.deviceSize != PresentationTail::kNoDevice ||
      header->tail.aspect != PresentationTail::kContentAspect) {
    return;
  }
  const std::optional<ByteSpan> picture = BytesAt(stream, sizeof *header, header->tail.pictureSize);
  if (!picture || picture->empty()) return;

  if (header->format == ClipboardFormat::Metafile) {
    // A metafile replaces a bitmap found earlier, but one that CopyWmf turns down leaves that
    // bitmap in place.
    std::optional<ByteVector> wmf = CopyWmf(*picture);
    if (!wmf) return;
    object.presentation = OlePresentation::Metafile;
    object.picture = std::move(*wmf);
  } else if (header->format == ClipboardFormat::Bitmap && object.picture.empty()) {
    object.presentation = OlePresentation::Bitmap;
    object.picture.assign(picture->begin(), picture->end());
  }
}

// The same storage with `presentation` as its cache's only stream.
std::optional<ByteVector> StorePresentationStream(ByteSpan storage, ByteVector presentation) {
  std::optional<compound::Reader> reader = compound::Reader::Open(storage);
  if (!reader) return std::nullopt;
  std::optional<compound::Directory> entries = std::move(*reader).TakeAll();
  if (!entries) return std::nullopt;
  // The pointer leads into the directory, so no entry may be added before the content is set.
  compound::Entry* stream = ReplacePresentationStreams(*entries);
  if (!stream) return std::nullopt;
  stream->content = std::move(presentation);
  return compound::Write(std::move(*entries));
}

}  // namespace

std::optional<ByteVector> StoreOlePresentation(ByteSpan storage, ByteSpan wmf, OleExtent extent) {
  // The mark and the format keep their defaults, which describe a numbered metafile.
  // ConsiderPresentation reads the same layout back: the header, then pictureSize bytes.
  const PresentationHeader header{.tail = {.width = extent.width,
                                           .height = extent.height,
                                           .pictureSize = static_cast<uint32_t>(wmf.size())}};
  ByteVector presentation;
  AppendBytes(presentation, StructBytes(header));
  AppendBytes(presentation, wmf);
  return StorePresentationStream(storage, std::move(presentation));
}

std::optional<ByteVector> StoreOlePictureFile(ByteSpan storage, OlePictureFile format,
                                              ByteSpan picture, OleExtent extent) {
  return StorePresentationStream(
      storage, NamedPresentationStream(format, picture, extent.width, extent.height));
}

std::optional<OleDescription> DescribeOleStorage(ByteSpan storage) {
  std::optional<compound::Reader> reader = compound::Reader::Open(storage);
  if (!reader) return std::nullopt;
  OleDescription object;
  object.progId = ReadProgId(*reader);
  for (const EntryId id : FindPresentationStreams(reader->Entries())) {
    // A stream that cannot be read is passed over, and the search goes on with the next.
    if (const auto stream = reader->TakeStream(id)) ConsiderPresentation(*stream, object);
    // Nothing beats a metafile, so later streams need not be read; after a bitmap the search
    // continues.
    if (object.presentation == OlePresentation::Metafile) break;
  }
  if (object.presentation != OlePresentation::None) return object;
  if (std::optional<ByteVector> file = FindNamedPresentation(storage)) {
    object.presentation = OlePresentation::File;
    object.picture = std::move(*file);
  }
  // An object without any picture is still a result, with its presentation left at None. Only a
  // storage that cannot be opened gives nothing.
  return object;
}

}  // namespace zq
