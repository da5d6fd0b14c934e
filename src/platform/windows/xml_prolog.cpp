/*
 * Scans a document's units from the start until the root element's '<', or something not allowed
 * before it, settles the answer. StartOf picks the unit size and byte order, and HasPlainProlog
 * moves that one cursor forward, a construct at a time.
 */
#include "platform/windows/xml_prolog.h"

#include <string_view>

namespace zq {
namespace {

enum class Units { Bytes, LittleEndian, BigEndian };

// Walks over the units of a text, which it compares with ASCII.
class Cursor {
 public:
  Cursor(ByteSpan text, Units units) : m_text(text), m_units(units) {}

  // 0 past the end.
  char16_t Peek(size_t ahead = 0) const {
    const size_t at = m_position + ahead;
    if (m_units == Units::Bytes) return at < m_text.size() ? m_text[at] : 0;
    if (at >= m_text.size() / 2) return 0;
    const size_t high = m_units == Units::LittleEndian ? 1 : 0;
    return static_cast<char16_t>(m_text[2 * at + high] << 8 | m_text[2 * at + 1 - high]);
  }

  bool Take(std::u16string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
      if (Peek(i) != word[i]) return false;
    }
    m_position += word.size();
    return true;
  }

  // A NUL unit stops this just as the end does; after an unclosed comment the caller then finds no
  // '<' and answers false.
  void SkipPast(std::u16string_view word) {
    while (Peek() != 0 && !Take(word)) ++m_position;
  }

 private:
  ByteSpan m_text;
  Units m_units = Units::Bytes;
  size_t m_position = 0;
};

// Placed behind the byte order mark, if there is one.
Cursor StartOf(ByteSpan xml) {
  // ASCII "<a" reads as 0x613C or 0x3C61 here, neither of them '<', so it falls through to single
  // bytes.
  for (const Units units : {Units::LittleEndian, Units::BigEndian}) {
    Cursor cursor(xml, units);
    if (cursor.Take(u"\uFEFF") || cursor.Peek() == '<') return cursor;
  }
  Cursor cursor(xml, Units::Bytes);
  cursor.Take(u"\xEF\xBB\xBF");
  return cursor;
}

}  // namespace

bool HasPlainProlog(ByteSpan xml) {
  Cursor cursor = StartOf(xml);
  for (;;) {
    if (cursor.Take(u"<?")) {
      cursor.SkipPast(u"?>");
    } else if (cursor.Take(u"<!--")) {
      cursor.SkipPast(u"-->");
    } else if (!cursor.Take(u" ") && !cursor.Take(u"\t") && !cursor.Take(u"\r") &&
               !cursor.Take(u"\n")) {
      // Comments are already consumed, so "<!" here opens a declaration such as a DOCTYPE.
      return cursor.Take(u"<") && cursor.Peek() != '!' && cursor.Peek() != 0;
    }
  }
}

}  // namespace zq
