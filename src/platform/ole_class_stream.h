// The stream in which an OLE storage says what kind of object it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/raw_bytes.h"

namespace zq {

inline constexpr std::u16string_view kClassStream = u"\1CompObj";

// A clipboard format is stored as one of these marks and its number, or else as a counted name.
inline constexpr uint32_t kNumberedFormat = 0xFFFFFFFF;
inline constexpr uint32_t kNumberedMacFormat = 0xFFFFFFFE;

// Empty when the stream names none.
std::u16string ParseProgId(ByteSpan stream);

}  // namespace zq
