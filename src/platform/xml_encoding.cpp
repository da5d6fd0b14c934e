/*
 * Tells the form of a document from its first bytes, then applies the one check that form needs:
 * surrogate pairing for UTF-16, the declared encoding for UTF-8 with a mark. Bytes without a mark
 * pass unchecked.
 */
#include "platform/xml_encoding.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zq {
namespace {

enum class Form { Bytes, Utf8Marked, LittleEndian, BigEndian };

// As a parser tells them apart: by a byte order mark, or by how '<' begins the document.
Form FormOf(ByteSpan xml) {
  const auto startsWith = [xml](std::initializer_list<uint8_t> bytes) {
    return xml.size() >= bytes.size() && std::ranges::equal(xml.first(bytes.size()), bytes);
  };
  if (startsWith({0xEF, 0xBB, 0xBF})) return Form::Utf8Marked;
  if (startsWith({0xFF, 0xFE}) || startsWith({'<', 0})) return Form::LittleEndian;
  if (startsWith({0xFE, 0xFF}) || startsWith({0, '<'})) return Form::BigEndian;
  return Form::Bytes;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool HasWholePairs(ByteSpan xml, Form form) {
  const size_t high = form == Form::LittleEndian ? 1 : 0;
  bool pairOpen = false;
  for (size_t at = 0; at + 1 < xml.size(); at += 2) {
    const auto unit = static_cast<char16_t>(xml[at + high] << 8 | xml[at + 1 - high]);
    // One comparison catches both a high half with no low one after it and a low half with none
    // before. D83D DE00 opens a pair and closes it; D83D 0041 fails at 0041, and a high half at
    // the very end fails after the loop.
    if (pairOpen != IsLowSurrogate(unit)) return false;
    pairOpen = IsHighSurrogate(unit);
  }
  return !pairOpen;
}

// The value of the declaration's encoding, in lower case; empty when it names none.
std::string DeclaredEncoding(std::string_view text) {
  constexpr std::string_view kStart = "<?xml";
  constexpr std::string_view kName = "encoding";
  constexpr std::string_view kBlanks = " \t\r\n";
  // The blank keeps "<?xml-stylesheet" from passing as a declaration.
  const bool isDeclaration = text.starts_with(kStart) && text.size() > kStart.size() &&
                             kBlanks.find(text[kStart.size()]) != std::string_view::npos;
  if (!isDeclaration) return {};
  // Cut here, or the word "encoding" in the document's own text could be found.
  text = text.substr(0, text.find("?>"));
  const size_t name = text.find(kName);
  if (name == std::string_view::npos) return {};
  const size_t quote = text.find_first_of("'\"", name + kName.size());
  if (quote == std::string_view::npos) return {};

  // The value ends at the same kind of quote that opened it; with no closing quote, the count is
  // so large that substr takes the rest.
  std::string value(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
  for (char& letter : value) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return value;
}

// Call it only once the mark has been matched: with fewer than three bytes the size below would
// wrap around.
bool AgreesWithMark(ByteSpan xml) {
  constexpr size_t kMarkSize = 3;
  const std::string declared = DeclaredEncoding(
      {reinterpret_cast<const char*>(xml.data()) + kMarkSize, xml.size() - kMarkSize});
  return declared.empty() || declared == "utf-8";
}

}  // namespace

bool HasSoundEncoding(ByteSpan xml) {
  const Form form = FormOf(xml);
  switch (form) {
    case Form::Bytes: return true;
    case Form::Utf8Marked: return AgreesWithMark(xml);
    case Form::LittleEndian:
    case Form::BigEndian: return HasWholePairs(xml, form);
  }
  return true;
}

}  // namespace zq
