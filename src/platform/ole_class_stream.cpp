/*
 * Writes and reads back presentation streams that hold a whole picture file under a named
 * clipboard format, and digs the ProgID out of a class stream. NamedPresentationStream lays down
 * what ParseNamedPresentation later accepts, so the two must change together.
 * FindNamedPresentation ties the reading side together: it walks the root's entries, filters them
 * by name and parses each candidate until one yields a picture.
 */
#include "platform/ole_class_stream.h"

#include <algorithm>
#include <optional>

#include "platform/compound_reader.h"

namespace zq {
namespace {

// A counted name is stored with its NUL.
constexpr std::string_view kPictureFileNames[] = {"JFIF", "GIF", "PNG"};

// For "GIF" the count is 4, so the tail starts at 8 and the picture at 40. A numbered format fails
// here too, since its mark equals no known name's count.
std::optional<ByteVector> ParseNamedPresentation(ByteSpan stream) {
  const std::optional<uint32_t> nameSize = StructAt<uint32_t>(stream);
  const auto isKnown = [&](std::string_view name) {
    const std::optional<ByteSpan> text = BytesAt(stream, sizeof(uint32_t), name.size() + 1);
    return nameSize == name.size() + 1 && text && text->back() == 0 &&
           std::equal(name.begin(), name.end(), text->begin());
  };
  if (!nameSize ||
      std::none_of(std::begin(kPictureFileNames), std::end(kPictureFileNames), isKnown)) {
    return std::nullopt;
  }
  // Widened to 64 bits so that the sum cannot wrap.
  const uint64_t tailStart = sizeof(uint32_t) + uint64_t{*nameSize};
  const std::optional<PresentationTail> tail = StructAt<PresentationTail>(stream, tailStart);
  if (!tail || tail->deviceSize != PresentationTail::kNoDevice ||
      tail->aspect != PresentationTail::kContentAspect) {
    return std::nullopt;
  }
  const std::optional<ByteSpan> picture =
      BytesAt(stream, tailStart + sizeof *tail, tail->pictureSize);
  if (!picture || picture->empty()) return std::nullopt;
  return ByteVector(picture->begin(), picture->end());
}

}  // namespace

bool IsPresentationStream(std::u16string_view name) {
  // The stem is 8 units long. The size is compared first, which keeps the substrings and the digit
  // range within the name.
  constexpr size_t kDigits = 3;
  constexpr size_t kStemSize = kFirstPresentationStream.size() - kDigits;
  return name.size() == kFirstPresentationStream.size() &&
         compound::CompareNames(name.substr(0, kStemSize),
                                kFirstPresentationStream.substr(0, kStemSize)) == 0 &&
         std::all_of(name.begin() + kStemSize, name.end(),
                     [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// After a fixed header the stream holds the type's name for the user, its clipboard format and its
// ProgID. Texts are counted, and end with a NUL.
std::u16string ParseProgId(ByteSpan stream) {
  constexpr uint64_t kHeaderSize = 28;
  constexpr uint32_t kMaxProgIdSize = 40;
  uint64_t offset = kHeaderSize;
  // Steps past the number even when it cannot be read, and then gives 0. With a user type of 5
  // bytes and a numbered format, the counts lie at 28, 37 and 45, and the text at 49.
  const auto nextNumber = [&] {
    offset += sizeof(uint32_t);
    return StructAt<uint32_t>(stream, offset - sizeof(uint32_t)).value_or(0);
  };
  const uint32_t userTypeSize = nextNumber();
  offset += userTypeSize;
  const uint32_t format = nextNumber();
  offset += format == kNumberedFormat || format == kNumberedMacFormat ? sizeof(uint32_t) : format;
  const uint32_t size = nextNumber();

  const std::optional<ByteSpan> text = BytesAt(stream, offset, size);
  if (!text || size > kMaxProgIdSize) return {};
  // Bytes after the first NUL are neither checked nor returned.
  const auto end = std::find(text->begin(), text->end(), 0);
  const auto isPrintable = [](uint8_t byte) { return byte >= ' ' && byte <= '~'; };
  if (!std::all_of(text->begin(), end, isPrintable)) return {};
  return {text->begin(), end};
}

ByteVector NamedPresentationStream(OlePictureFile format, ByteSpan picture, int32_t width,
                                   int32_t height) {
  // The names must stay in the order of OlePictureFile, whose value is the index.
  const std::string_view name = kPictureFileNames[static_cast<size_t>(format)];
  const PresentationTail tail{.adviseFlags = 0,
                              .width = width,
                              .height = height,
                              .pictureSize = static_cast<uint32_t>(picture.size())};
  ByteVector stream;
  AppendBytes(stream, StructBytes(static_cast<uint32_t>(name.size() + 1)));
  stream.insert(stream.end(), name.begin(), name.end());
  stream.push_back(0);
  AppendBytes(stream, StructBytes(tail));
  AppendBytes(stream, picture);
  return stream;
}

std::optional<ByteVector> FindNamedPresentation(ByteSpan storage) {
  std::optional<compound::Reader> reader = compound::Reader::Open(storage);
  if (!reader) return std::nullopt;
  // A damaged or unsuitable stream is passed over, so a later one can still supply the picture.
  for (const compound::EntryId id : reader->Entries()[compound::kRootEntry].members) {
    if (!IsPresentationStream(reader->Entries()[id].record.Name())) continue;
    const std::optional<ByteVector> stream = reader->TakeStream(id);
    if (std::optional<ByteVector> picture =
            stream ? ParseNamedPresentation(*stream) : std::nullopt) {
      return picture;
    }
  }
  return std::nullopt;
}

}  // namespace zq
