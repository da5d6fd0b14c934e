#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "frame/packed.h"
#include "xml/names.h"
#include "xml/tape.h"
#include "xml/value_lists.h"

namespace zq {

// The value stays valid while its part is being parsed.
struct XmlAttribute {
  Attribute id = Attribute::Unknown;
  Namespace space = Namespace::None;  // the element's when the attribute has none of its own
  std::u16string_view value;
};

enum class TableLook : uint32_t {
  FirstRow = 0x20,
  LastRow = 0x40,
  FirstColumn = 0x80,
  LastColumn = 0x100,
  NoHorizontalBands = 0x200,
  NoVerticalBands = 0x400,
};

// "0", "false", "off" and "1", "on", "true".
std::optional<bool> ParseOnOff(std::u16string_view text);

// The cursor over the attributes of the element in hand. It only moves forward, and it passes over
// declarations, markup-compatibility attributes, foreign namespaces and unknown names.
//
//   for (const XmlAttribute& attribute : m_sax.Attributes()) switch (attribute.id) ...
class AttrIter {
 public:
  class Iterator {
   public:
    explicit Iterator(AttrIter& cursor) : m_cursor(cursor), m_valid(cursor.NextAttribute()) {}
    const XmlAttribute& operator*() const { return m_cursor.m_current; }
    void operator++() { m_valid = m_cursor.NextAttribute(); }
    bool operator==(std::default_sentinel_t /*end*/) const { return !m_valid; }

   private:
    AttrIter& m_cursor;
    bool m_valid = false;
  };

  void Init(TapeRecord element) { Init(element, element.Next()); }
  // `behind` is where the element's records end.
  void Init(TapeRecord element, TapeRecord behind) {
    m_next = element.FirstInside();
    m_end = behind;
  }
  // No attributes until the cursor is bound again.
  void Clear() { m_next = m_end; }

  Iterator begin() { return Iterator(*this); }
  static std::default_sentinel_t end() { return {}; }

  bool NextAttribute() {
    RecordHead head;
    const char16_t* value = nullptr;
    if (!Step(head, value)) return false;
    m_current = {Attribute{head.name}, Namespace{head.space}, {value, head.length}};
    return true;
  }

  std::optional<std::u16string_view> FindAttribute(Attribute id);

  // The readers of "val".
  std::optional<std::u16string_view> ReadVal() { return FindAttribute(Attribute::val); }
  std::optional<int32_t> ReadValInt();
  bool ReadValOnOff();                     // on unless it says off
  std::optional<uint32_t> ReadValColor();  // 0x00BBGGRR
  Flags<TableLook> ReadTblLook();

 private:
  // Moves past the next attribute, if there is one, and gives its head and where its value starts.
  bool Step(RecordHead& head, const char16_t*& value) {
    if (m_next == m_end) return false;
    head = m_next.Head();
    if (head.kind != RecordKind::Attribute) return false;
    value = m_next.FirstInside().Start();
    m_next = TapeRecord(value + head.length);
    return true;
  }

  TapeRecord m_next;
  TapeRecord m_end;
  XmlAttribute m_current;
};

}  // namespace zq
