// The streams in which an OLE storage says what kind of object it holds, and how it looks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/raw_bytes.h"

namespace zq {

inline constexpr std::u16string_view kClassStream = u"\1CompObj";

// The data cache keeps each of its pictures in a stream of the root, numbered from this one on.
inline constexpr std::u16string_view kFirstPresentationStream = u"\2OlePres000";

// Whether the name is that of one of the cache's streams: case aside, the first name with other
// decimal digits.
bool IsPresentationStream(std::u16string_view name);

// A clipboard format is stored as one of these marks and its number, or else as a counted name.
inline constexpr uint32_t kNumberedFormat = 0xFFFFFFFF;
inline constexpr uint32_t kNumberedMacFormat = 0xFFFFFFFE;

// Empty when the stream names none.
std::u16string ParseProgId(ByteSpan stream);

// What follows the clipboard format in a presentation stream that is meant for any device; the
// picture follows it.
struct PresentationTail {
  static constexpr uint32_t kNoDevice = sizeof(uint32_t);  // the size counts itself
  static constexpr uint32_t kContentAspect = 1;
  static constexpr uint32_t kForceBuiltIn = 0x10;

  uint32_t deviceSize = kNoDevice;
  uint32_t aspect = kContentAspect;
  int32_t pageIndex = -1;
  uint32_t adviseFlags = kForceBuiltIn;
  uint32_t reserved = 0;
  int32_t width = 0;  // hundredths of a millimetre
  int32_t height = 0;
  uint32_t pictureSize = 0;
};
static_assert(sizeof(PresentationTail) == 32);

// Pictures that a cache may keep as their files, under the registered names of their clipboard
// formats. No host is expected to draw them: they are kept so that they can be written again.
enum class OlePictureFile : uint8_t { Jpeg, Gif, Png };

// The presentation stream of the object's content in such a file, for any device, of this extent in
// hundredths of a millimetre.
ByteVector NamedPresentationStream(OlePictureFile format, ByteSpan picture, int32_t width,
                                   int32_t height);

// The file of the first presentation stream of the storage's root that shows the content in one of
// these formats; nothing when there is none, or the storage cannot be read.
std::optional<ByteVector> FindNamedPresentation(ByteSpan storage);

}  // namespace zq
