// Text as a block stores it: UTF-16 at any address, lists with a NUL after each string, and names
// in 8 bits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.h"

namespace zq {

// Half a unit at the end is left out.
std::u16string AlignedText(ByteSpan bytes);

// All of the text when it has no NUL.
std::u16string TextUpToNul(ByteSpan bytes);
// The same into `text`, whose room serves again.
void CopyTextUpToNul(ByteSpan bytes, std::u16string& text);

// From the ANSI code page, or byte by byte when that does not convert.
std::u16string AnsiText(std::string_view bytes);

std::vector<std::u16string> ReadStrings(ByteReader& reader, size_t count);
void WriteStringList(std::span<const std::u16string_view> strings, ByteWriter& out);

}  // namespace zq
