#include "platform/ole_storage.h"

#include <algorithm>

#include "platform/compound_reader.h"
#include "platform/ole_class_stream.h"
#include "platform/posix/compound_writer.h"
#include "platform/wmf_records.h"

namespace zq {
namespace {

using compound::EntryId;

// The cache numbers its streams; the last three digits vary.
constexpr std::u16string_view kFirstPresentationStream = u"\2OlePres000";
constexpr size_t kPresentationDigits = 3;

enum class ClipboardFormat : uint32_t { Metafile = 3, Bitmap = 8 };

// How a presentation stream starts when its format is numbered and it is meant for any device.
struct PresentationHeader {
  static constexpr uint32_t kNoDevice = sizeof(uint32_t);  // the size counts itself
  static constexpr uint32_t kContentAspect = 1;
  static constexpr uint32_t kForceBuiltIn = 0x10;

  uint32_t formatMark = kNumberedFormat;
  ClipboardFormat format = ClipboardFormat::Metafile;
  uint32_t deviceSize = kNoDevice;
  uint32_t aspect = kContentAspect;
  int32_t pageIndex = -1;
  uint32_t adviseFlags = kForceBuiltIn;
  uint32_t reserved = 0;
  OleExtent extent;
  uint32_t pictureSize = 0;
};
static_assert(sizeof(PresentationHeader) == 40);

std::optional<EntryId> FindInRoot(const compound::Directory& entries, std::u16string_view name) {
  for (const EntryId id : entries[compound::kRootEntry].members) {
    if (compound::CompareNames(entries[id].record.Name(), name) == 0) return id;
  }
  return std::nullopt;
}

// The root's stream of that name, added if need be; null when a storage has the name.
compound::Entry* OpenRootStream(compound::Directory& entries, std::u16string_view name) {
  if (const std::optional<EntryId> id = FindInRoot(entries, name)) {
    return entries[*id].record.type == compound::EntryType::Stream ? &entries[*id] : nullptr;
  }
  entries[compound::kRootEntry].members.push_back(static_cast<EntryId>(entries.size()));
  compound::Entry& stream = entries.emplace_back();
  stream.record.SetName(name);
  stream.record.type = compound::EntryType::Stream;
  return &stream;
}

std::u16string ReadProgId(compound::Reader& reader) {
  const std::optional<EntryId> id = FindInRoot(reader.Entries(), kClassStream);
  const std::optional<ByteVector> stream = id ? reader.TakeStream(*id) : std::nullopt;
  return stream ? ParseProgId(*stream) : std::u16string();
}

bool IsPresentationStreamName(std::u16string_view name) {
  constexpr size_t kStemSize = kFirstPresentationStream.size() - kPresentationDigits;
  return name.size() == kFirstPresentationStream.size() &&
         compound::CompareNames(name.substr(0, kStemSize),
                                kFirstPresentationStream.substr(0, kStemSize)) == 0 &&
         std::all_of(name.begin() + kStemSize, name.end(),
                     [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// In the order of their numbers. A name whose number has other characters is not the cache's, and
// could sort in front of the stream that we write.
std::vector<EntryId> FindPresentationStreams(const compound::Directory& entries) {
  const auto nameOf = [&](EntryId id) { return entries[id].record.Name(); };
  std::vector<EntryId> streams = entries[compound::kRootEntry].members;
  std::erase_if(streams, [&](EntryId id) { return !IsPresentationStreamName(nameOf(id)); });
  std::sort(streams.begin(), streams.end(),
            [&](EntryId a, EntryId b) { return compound::CompareNames(nameOf(a), nameOf(b)) < 0; });
  return streams;
}

// Takes the stream's picture if it shows the content and is better than the one found so far.
void ConsiderPresentation(ByteSpan stream, OleDescription& object) {
  const std::optional<PresentationHeader> header = StructAt<PresentationHeader>(stream);
  if (!header || header->formatMark != kNumberedFormat ||
      header->deviceSize != PresentationHeader::kNoDevice ||
      header->aspect != PresentationHeader::kContentAspect) {
    return;
  }
  const std::optional<ByteSpan> picture = BytesAt(stream, sizeof *header, header->pictureSize);
  if (!picture || picture->empty()) return;

  if (header->format == ClipboardFormat::Metafile) {
    std::optional<ByteVector> wmf = CopyWmf(*picture);
    if (!wmf) return;
    object.presentation = OlePresentation::Metafile;
    object.picture = std::move(*wmf);
  } else if (header->format == ClipboardFormat::Bitmap && object.picture.empty()) {
    object.presentation = OlePresentation::Bitmap;
    object.picture.assign(picture->begin(), picture->end());
  }
}

}  // namespace

std::optional<ByteVector> StoreOlePresentation(ByteSpan storage, ByteSpan wmf, OleExtent extent) {
  std::optional<compound::Reader> reader = compound::Reader::Open(storage);
  if (!reader) return std::nullopt;
  std::optional<compound::Directory> entries = std::move(*reader).TakeAll();
  if (!entries) return std::nullopt;
  compound::Entry* stream = OpenRootStream(*entries, kFirstPresentationStream);
  if (!stream) return std::nullopt;

  const PresentationHeader header{.extent = extent,
                                  .pictureSize = static_cast<uint32_t>(wmf.size())};
  stream->content.clear();
  AppendBytes(stream->content, StructBytes(header));
  AppendBytes(stream->content, wmf);
  return compound::Write(std::move(*entries));
}

std::optional<OleDescription> DescribeOleStorage(ByteSpan storage) {
  std::optional<compound::Reader> reader = compound::Reader::Open(storage);
  if (!reader) return std::nullopt;
  OleDescription object;
  object.progId = ReadProgId(*reader);
  for (const EntryId id : FindPresentationStreams(reader->Entries())) {
    if (const auto stream = reader->TakeStream(id)) ConsiderPresentation(*stream, object);
    if (object.presentation == OlePresentation::Metafile) break;
  }
  return object;
}

}  // namespace zq
