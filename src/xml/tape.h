// How a part is kept once it has been read: records in document order in one array of UTF-16 units.
// A record is a head and then its content. An attribute contains its characters, and a text its
// UTF-8, two bytes to a unit, since most text is never asked for; an element contains the records
// of its attributes and then those of its children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace zq {

enum class RecordKind : uint8_t { Element, Attribute, Text };

// The name and the namespace stand side by side as in an ElementId, so that an element's id is read
// in one go.
struct RecordHead {
  int16_t name = 0;  // an Element or an Attribute; of a text, 1 when its last unit holds one byte
  int8_t space = 0;  // a Namespace
  RecordKind kind = RecordKind::Text;
  uint32_t length = 0;  // of the content, in units
};

inline constexpr size_t kRecordHeadUnits = sizeof(RecordHead) / sizeof(char16_t);

// A place on a tape. Records hold no positions, so a copy of an element is a tape of its own.
class TapeRecord {
 public:
  TapeRecord() = default;
  explicit TapeRecord(const char16_t* start) : m_start(start) {}

  RecordHead Head() const {
    RecordHead head;
    std::memcpy(static_cast<void*>(&head), m_start, sizeof head);
    return head;
  }

  // Of an attribute, or all units of an element.
  std::u16string_view Content() const { return {m_start + kRecordHeadUnits, Head().length}; }

  // Of a text.
  std::string_view Utf8() const {
    const RecordHead head = Head();
    return {reinterpret_cast<const char*>(m_start + kRecordHeadUnits),
            size_t{head.length} * 2 - head.name};
  }
  TapeRecord FirstInside() const { return TapeRecord(m_start + kRecordHeadUnits); }
  TapeRecord Next() const { return TapeRecord(m_start + kRecordHeadUnits + Head().length); }
  const char16_t* Start() const { return m_start; }

  bool operator==(const TapeRecord&) const = default;

 private:
  const char16_t* m_start = nullptr;
};

// Appends records to a tape. Places are offsets, because the tape moves if it has to grow.
class TapeWriter {
 public:
  // Room that stays unused is never touched, so a generous guess costs only addresses.
  explicit TapeWriter(size_t expectedUnits) { Grow(expectedUnits); }

  // Returns the place of the record; all that follows is its content until it is closed.
  size_t Open(RecordHead head) {
    // Held while the head is written, after which the size would otherwise be read again.
    const size_t place = m_size;
    std::memcpy(Room(kRecordHeadUnits), &head, sizeof head);
    m_size = place + kRecordHeadUnits;
    m_oddByte = false;
    return place;
  }

  // The last record may be given more content and be closed again.
  void Close(size_t place) {
    const auto length = static_cast<uint32_t>(m_size - place - kRecordHeadUnits);
    std::memcpy(&m_units[place + offsetof(RecordHead, length) / sizeof(char16_t)], &length,
                sizeof length);
  }

  // An attribute's record, its value widened: one that ends with a NUL, or one of UTF-16.
  void AppendAttribute(RecordHead head, const char* validUtf8);
  void AppendAttribute(RecordHead head, std::u16string_view value);

  // Widened.
  void Append(std::string_view validUtf8);
  void Append(std::u16string_view text);

  // As they are, for a text, which is closed by CloseText.
  void AppendBytes(std::string_view bytes);
  void CloseText(size_t place);

  // Null when nothing was written.
  std::unique_ptr<char16_t[]> Finish() &&;

 private:
  char16_t* Room(size_t units) {
    if (units > m_capacity - m_size) Grow(units);
    return m_units.get() + m_size;
  }

  void Grow(size_t units);

  // Of a record whose content ends here.
  void WriteHead(size_t place, RecordHead head);

  std::unique_ptr<char16_t[]> m_units;
  size_t m_size = 0;
  size_t m_capacity = 0;
  bool m_oddByte = false;  // whether the last unit holds only one byte of a text
};

// Widens valid UTF-8 into `out`, which has room for a unit per byte; returns the end.
char16_t* Widen(std::string_view validUtf8, char16_t* out);

}  // namespace zq
