#include "platform/ole_class_stream.h"

#include <algorithm>
#include <optional>

#include "platform/compound_format.h"

namespace zq {

bool IsPresentationStream(std::u16string_view name) {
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
  const auto end = std::find(text->begin(), text->end(), 0);
  const auto isPrintable = [](uint8_t byte) { return byte >= ' ' && byte <= '~'; };
  if (!std::all_of(text->begin(), end, isPrintable)) return {};
  return {text->begin(), end};
}

}  // namespace zq
