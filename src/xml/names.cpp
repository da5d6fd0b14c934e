/*
 * Turns the known element names, attribute names and namespace URIs into numbers and back. Three
 * constant tables are filled at compile time, two from the macro lists and one from the namespace
 * rows, and in each the position of a text equals the value of its enumerator. A text is found by
 * hashing a sample of it and stepping on from slot to slot, while a number is simply an index. The
 * static assertions tie the tables to the order and the sizes that names.h promises, so a list
 * changed on one side alone stops the build. Nothing is written after that, so lookups share no
 * changing state.
 */
#include "xml/names.h"

#include <algorithm>
#include <array>
#include <bit>

#include "frame/numbers.h"

namespace zq {
namespace {

// Names in the order of their enum, with a hash index that the compiler fills.
template <size_t kCount>
class NameTable {
 public:
  // Each name goes to the first free slot at or after the one its hash gives, and Find walks the
  // same way, so both must use the same FirstSlot and NextSlot. A name must not be empty, as
  // FirstSlot reads its first and last characters.
  constexpr explicit NameTable(const std::array<std::string_view, kCount>& names) : m_names(names) {
    // Zero is the index of the first name, so unused slots have to be marked before any name is
    // placed.
    m_slots.fill(kAbsent);
    for (size_t index = 0; index < kCount; ++index) {
      size_t slot = FirstSlot(names[index]);
      while (m_slots[slot] != kAbsent) slot = NextSlot(slot);
      m_slots[slot] = static_cast<int16_t>(index);
    }
  }

  // Find does not need the order; it is checked to hold the lists to what their headers say. Equal
  // neighbours would pass.
  constexpr bool IsSorted() const { return std::is_sorted(m_names.begin(), m_names.end()); }
  constexpr size_t Longest() const {
    return std::ranges::max(m_names, {}, &std::string_view::size).size();
  }
  // An index of -1 becomes a huge size_t, for which at() throws std::out_of_range, so Unknown has
  // no text.
  std::string_view Text(int16_t index) const { return m_names.at(index); }

  template <class Char>
  int16_t Find(std::basic_string_view<Char> name) const {
    // FirstSlot would read before the start of an empty name, which thus counts as not found.
    if (name.empty()) return kAbsent;
    size_t slot = FirstSlot(name);
    while (m_slots[slot] != kAbsent && !Equal(name, m_names[m_slots[slot]])) slot = NextSlot(slot);
    // The walk ends either at the slot of the name or at an unused one, whose content is kAbsent,
    // so this one value answers both cases.
    return m_slots[slot];
  }

 private:
  // The value of Element::Unknown, Attribute::Unknown and Namespace::Foreign.
  static constexpr int16_t kAbsent = -1;
  // A power of two, so that FirstSlot can take whole bits of the product as a slot. At least three
  // quarters of the slots stay unused, which keeps walks short and makes sure that each one ends:
  // 348 elements give 1392, rounded up to 2048, and 26 namespaces give 104, rounded up to 128.
  static constexpr size_t kSlots = std::bit_ceil(kCount * 4);

  // The length and three characters tell nearly all names apart.
  template <class Char>
  static constexpr size_t FirstSlot(std::basic_string_view<Char> name) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    // Only the low byte of a UTF-16 unit is taken, so an ASCII name has the same slot in both
    // encodings. U+0170 gives the same byte as p, 0x70, and it is Equal that tells them apart.
    const auto at = [&](size_t index) { return uint32_t{static_cast<uint8_t>(name[index])}; };
    // In a name of one letter all three samples are that letter: p gives 0x70707001. For tbl it is
    // 0x74626C03. A length above 255 loses its upper bits, which costs at most a longer walk.
    const uint32_t sample = at(0) << 24 | at(name.size() / 2) << 16 | at(name.size() - 1) << 8 |
                            static_cast<uint8_t>(name.size());
    // The product wraps at 32 bits and its top bits are kept, as they depend on the whole sample.
    // With 2048 slots the shift is 32 - 11 = 21, which leaves 0 to 2047.
    return (sample * kGoldenRatio) >> (32 - std::countr_zero(kSlots));
  }

  // Wraps from the last slot to the first, so a walk that starts near the end still reaches an
  // unused slot.
  static constexpr size_t NextSlot(size_t slot) { return (slot + 1) % kSlots; }

  // Names are so short that a loop beats a call of memcmp.
  template <class Char>
  static bool Equal(std::basic_string_view<Char> name, std::string_view known) {
    // With both ends given, texts of different length are unequal, so a name that only begins like
    // a known one does not match. The known text is widened to Char rather than the name narrowed,
    // which would let a wider unit pass for an ASCII letter.
    return std::equal(name.begin(), name.end(), known.begin(), known.end(),
                      [](Char x, char y) { return x == static_cast<Char>(y); });
  }

  std::array<std::string_view, kCount> m_names{};
  std::array<int16_t, kSlots> m_slots{};
};

// Takes off the underscore that keeps a C++ keyword usable as an enumerator. It must go before the
// order is checked: default sorts before defaultTabStop, but default_ would sort after it, as an
// underscore is greater than T.
constexpr std::string_view Spelling(std::string_view enumerator) {
  if (enumerator.ends_with('_')) enumerator.remove_suffix(1);
  return enumerator;
}

#define ZQ_SPELLING(name) Spelling(#name),
// The array gets its size from the list, and the table accepts only one of kElementCount names, so
// a count in names.h that does not fit the list is a compile error.
constexpr NameTable<kElementCount> kElementNameTable(
    std::to_array({ZQ_ELEMENT_NAMES(ZQ_SPELLING)}));
constexpr NameTable<kAttributeCount> kAttributeNameTable(
    std::to_array({ZQ_ATTRIBUTE_NAMES(ZQ_SPELLING)}));
#undef ZQ_SPELLING

struct NamespaceRow {
  std::string_view uri;
  std::string_view prefix;
};

// A row belongs to the Namespace enumerator whose value is its position: Word is 17 and has the
// eighteenth row. A new namespace needs its row and its enumerator at the same place. An empty
// prefix means that none is preferred.
constexpr auto kNamespaces = std::to_array<NamespaceRow>({
    {"http://purl.org/dc/dcmitype/", "dcmitype"},
    {"http://purl.org/dc/elements/1.1/", "dc"},
    {"http://purl.org/dc/terms/", "dcterms"},
    {"http://schemas.openxmlformats.org/drawingml/2006/main", "a"},
    {"http://schemas.openxmlformats.org/drawingml/2006/picture", "pic"},
    {"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", "wp"},
    {"http://schemas.openxmlformats.org/markup-compatibility/2006", ""},
    {"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes", "vt"},
    {"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties", ""},
    {"http://schemas.openxmlformats.org/officeDocument/2006/math", ""},
    {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", "r"},
    {"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes", "s"},
    {"http://schemas.openxmlformats.org/package/2006/content-types", ""},
    {"http://schemas.openxmlformats.org/package/2006/digital-signature", ""},
    {"http://schemas.openxmlformats.org/package/2006/metadata/core-properties", "cp"},
    {"http://schemas.openxmlformats.org/package/2006/relationships", ""},
    {"http://schemas.openxmlformats.org/schemaLibrary/2006/main", ""},
    {"http://schemas.openxmlformats.org/wordprocessingml/2006/main", "w"},
    {"http://www.w3.org/2000/xmlns/", ""},
    {"http://www.w3.org/2001/XMLSchema-instance", "xsi"},
    {"http://www.w3.org/XML/1998/namespace", "xml"},
    {"urn:schemas-microsoft-com:office:excel", ""},
    {"urn:schemas-microsoft-com:office:office", "o"},
    {"urn:schemas-microsoft-com:office:powerpoint", ""},
    {"urn:schemas-microsoft-com:office:word", "w10"},
    {"urn:schemas-microsoft-com:vml", "v"},
});

// Only the URIs are indexed; prefixes are read from kNamespaces by the same number. The array has
// one entry for each row, so it fits the table only if there are as many rows as enumerators from
// 0 to Vml.
constexpr NameTable<ToIndex(Namespace::Vml) + 1> kNamespaceTable([] {
  std::array<std::string_view, kNamespaces.size()> uris{};
  std::transform(kNamespaces.begin(), kNamespaces.end(), uris.begin(),
                 [](const NamespaceRow& row) { return row.uri; });
  return uris;
}());

static_assert(kElementNameTable.IsSorted() && kAttributeNameTable.IsSorted() &&
              kNamespaceTable.IsSorted());
// ElementNames sizes the text of its entries by these two lengths. The test is for equality, so
// the constants must also shrink when the longest name or prefix goes.
static_assert(std::max(kElementNameTable.Longest(), kAttributeNameTable.Longest()) == kLongestName);
static_assert(std::ranges::max(kNamespaces, {}, [](const NamespaceRow& row) {
                return row.prefix.size();
              }).prefix.size() == kLongestPrefix);

}  // namespace

std::string_view NameOf(Element name) { return kElementNameTable.Text(ToIndex(name)); }

std::string_view NameOf(Attribute name) { return kAttributeNameTable.Text(ToIndex(name)); }

std::string_view UriOf(Namespace space) {
  // Foreign is -1 and None is -2, so this one comparison keeps both away from the table.
  return space > Namespace::Foreign ? kNamespaceTable.Text(ToIndex(space)) : "";
}

std::string_view PrefixOf(Namespace space) {
  // An empty result may thus stand for no known namespace or for a known one without a preferred
  // prefix, such as Math.
  return space > Namespace::Foreign ? kNamespaces.at(ToIndex(space)).prefix : "";
}

template <class Char>
Element FindElementName(std::basic_string_view<Char> localName) {
  // The enum has int16_t beneath it, so the index is the enumerator, and the -1 of a failed search
  // is Unknown.
  return Element{kElementNameTable.Find(localName)};
}

template <class Char>
Attribute FindAttributeName(std::basic_string_view<Char> localName) {
  return Attribute{kAttributeNameTable.Find(localName)};
}

template <class Char>
Namespace FindNamespace(std::basic_string_view<Char> uri) {
  // The URI must match in full, letter case included. An empty one gives Foreign, and None never
  // comes from here, as Find gives nothing below -1.
  return Namespace{kNamespaceTable.Find(uri)};
}

// The templates are defined only in this file, so other files can link just to the character types
// named here. A reader with another one needs its own three lines.
template Element FindElementName(std::string_view);
template Element FindElementName(std::u16string_view);
template Attribute FindAttributeName(std::string_view);
template Attribute FindAttributeName(std::u16string_view);
template Namespace FindNamespace(std::string_view);
template Namespace FindNamespace(std::u16string_view);

}  // namespace zq
