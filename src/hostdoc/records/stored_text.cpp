/*
 * Turns stored bytes into UTF-16 strings, cut at the first NUL or converted from 8 bits where
 * asked, and passes lists of strings through a reader or a writer.
 */
#include "hostdoc/records/stored_text.h"

#include <algorithm>

#include "frame/lanes.h"
#include "frame/strings.h"
#include "platform/code_pages.h"

namespace zq {

std::u16string AlignedText(ByteSpan bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  // Copied as bytes, since the source may start at an odd address. The length comes from the text,
  // so that an odd last byte is not written past its end: 7 bytes make 3 units, and 6 are copied.
  std::copy_n(bytes.begin(), text.size() * sizeof(char16_t),
              reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

std::u16string TextUpToNul(ByteSpan bytes) {
  std::u16string text;
  CopyTextUpToNul(bytes, text);
  return text;
}

void CopyTextUpToNul(ByteSpan bytes, std::u16string& text) {
  text.resize(bytes.size() / sizeof(char16_t));
  std::copy_n(bytes.begin(), text.size() * sizeof(char16_t),
              reinterpret_cast<uint8_t*>(text.data()));
  // Most texts hold no NUL, and are looked through a vector of units at a time.
  const auto nuls = [](UnitLanes units) { return units == uint16_t{0}; };
  text.resize(FindFirstUnit(text, nuls));
}

std::u16string AnsiText(std::string_view bytes) {
  return MultiByteToWide(bytes, AnsiCodePage()).value_or(WidenBytes(bytes));
}

std::vector<std::u16string> ReadStrings(ByteReader& reader, size_t count) {
  std::vector<std::u16string> strings;
  while (strings.size() < count) strings.push_back(reader.ReadString());
  return strings;
}

void WriteStringList(std::span<const std::u16string_view> strings, ByteWriter& out) {
  for (const std::u16string_view text : strings) out.WriteString(text);
}

}  // namespace zq
