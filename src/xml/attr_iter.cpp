/*
 * Finds attributes by name and turns their values into numbers, switches, colours and table looks.
 * All of it moves the one forward-only cursor through Step, so a lookup sees only what earlier
 * ones left, and one that finds nothing uses up the rest.
 */
#include "xml/attr_iter.h"

#include "frame/numbers.h"
#include "frame/strings.h"

namespace zq {
namespace {

Flags<TableLook> LookOf(Attribute id) {
  switch (id) {
    case Attribute::firstRow: return TableLook::FirstRow;
    case Attribute::lastRow: return TableLook::LastRow;
    case Attribute::firstColumn: return TableLook::FirstColumn;
    case Attribute::lastColumn: return TableLook::LastColumn;
    case Attribute::noHBand: return TableLook::NoHorizontalBands;
    case Attribute::noVBand: return TableLook::NoVerticalBands;
    // An empty set, so that setting it leaves the look unchanged.
    default: return {};
  }
}

}  // namespace

std::optional<bool> ParseOnOff(std::u16string_view text) {
  if (text == u"1" || text == u"true" || text == u"on") return true;
  if (text == u"0" || text == u"false" || text == u"off") return false;
  return std::nullopt;
}

// The attributes passed over are not made current: no iterator can see them.
std::optional<std::u16string_view> AttrIter::FindAttribute(Attribute id) {
  RecordHead head;
  const char16_t* value = nullptr;
  while (Step(head, value)) {
    if (Attribute{head.name} == id) return std::u16string_view(value, head.length);
  }
  return std::nullopt;
}

std::optional<int32_t> AttrIter::ReadValInt() {
  const std::optional<std::u16string_view> text = ReadVal();
  return text ? std::optional(ParseInt32(*text)) : std::nullopt;
}

bool AttrIter::ReadValOnOff() {
  const std::optional<std::u16string_view> text = ReadVal();
  // A missing value and an unrecognised word both count as on.
  return !text || ParseOnOff(*text).value_or(true);
}

std::optional<uint32_t> AttrIter::ReadValColor() {
  constexpr size_t kColorDigits = 6;
  const std::optional<uint32_t> rgb = ParseHexDigits(ReadVal().value_or(u""), kColorDigits);
  return rgb ? std::optional(SwapRedAndBlue(*rgb)) : std::nullopt;
}

Flags<TableLook> AttrIter::ReadTblLook() {
  constexpr size_t kMaskDigits = 4;
  Flags<TableLook> look;
  for (const XmlAttribute& attribute : *this) {
    if (attribute.id == Attribute::val) {
      // The mask replaces whatever single attributes before it have set, and those after it are
      // not read. "04A0" is 0x400 + 0x80 + 0x20: no vertical bands, first column, first row.
      return Flags<TableLook>::FromBits(ParseHexDigits(attribute.value, kMaskDigits).value_or(0));
    }
    if (ParseOnOff(attribute.value).value_or(true)) look.Set(LookOf(attribute.id));
  }
  return look;
}

}  // namespace zq
