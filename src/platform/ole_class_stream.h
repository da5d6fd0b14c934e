// The streams in which an OLE storage says what kind of object it holds, and how it looks.
#pragma once

#include <cstdint>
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

}  // namespace zq
