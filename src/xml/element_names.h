// The element names of one read, each split and looked up once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "xml/attribute_names.h"
#include "xml/names.h"
#include "xml/namespace_scope.h"

namespace zq {

struct ResolvedElement {
  Namespace space = Namespace::None;
  Element id = Element::Unknown;
};

// A reader hands each element name over in a buffer that it reuses for the next tag, so unlike an
// attribute name, the place of an element name tells nothing and it is known by its text. A part
// has few element names and uses each of them very often: the text finds what was made of the name
// before, and its namespace and what the caller made of the two while the scope that resolved the
// prefix is unchanged.
//
// `Made` is what the caller makes of a resolved name, by `Made::Of(ResolvedElement)`.
template <class Char, class Made>
class ElementNames {
 public:
  ElementNames() = default;
  // The slots point at each other.
  ElementNames(const ElementNames&) = delete;
  ElementNames& operator=(const ElementNames&) = delete;

  // A prefix that was not declared makes the part ill-formed.
  const Made& Resolve(std::basic_string_view<Char> name, const NamespaceScope& scope) {
    Entry* const entry = EntryFor(name, scope);
    m_last = entry;
    return entry != nullptr ? MadeOf(*entry, scope) : m_unkept;
  }

  // The same for a name that ends with a NUL. Elements follow each other in much the same order
  // all through a part, so the name that came after the last one the time before is tried first,
  // letter by letter, which needs no length; only a name that it is not is measured.
  const Made& Resolve(const Char* name, const NamespaceScope& scope) {
    Entry* const guess = m_last != nullptr ? m_last->next : nullptr;
    if (guess != nullptr && guess->Spells(name)) {
      m_last = guess;
      return MadeOf(*guess, scope);
    }
    Entry* const entry = EntryFor(std::basic_string_view<Char>(name), scope);
    if (m_last != nullptr) m_last->next = entry;
    m_last = entry;
    return entry != nullptr ? MadeOf(*entry, scope) : m_unkept;
  }

 private:
  // Enough for the names of any real part.
  static constexpr size_t kSlotBits = 8;
  // Any known name under any preferred prefix; a longer one is looked up each time it comes.
  static constexpr size_t kLongestKept = kLongestPrefix + 1 + kLongestName;
  // Nearly every name in use is as long as this or shorter.
  static constexpr size_t kUnrolledLength = 16;
  static constexpr uint64_t kNoGeneration = std::numeric_limits<uint64_t>::max();

  struct Entry {
    Entry() = default;
    explicit Entry(std::basic_string_view<Char> name) : length(static_cast<uint8_t>(name.size())) {
      name.copy(text.data(), name.size());
      const QualifiedName<Char> parts(name);
      prefixLength = static_cast<uint8_t>(parts.prefix.size());
      id = FindElementName(parts.local);
    }

    bool Spells(std::basic_string_view<Char> name) const {
      return name.size() == length &&
             SameBytes(name.data(), text.data(), name.size() * sizeof(Char));
    }
    // A shorter name differs at its NUL, so nothing behind that is read: a letter is looked at
    // only once the one before it is known to be no NUL. A name of common length is compared from
    // its first letter on: the switch enters at the case of its length, and each case falls
    // through to the next letter, so no count is kept. A longer one is compared two letters a
    // turn, the NUL kept behind the text compared with the name's as one of them.
    bool Spells(const Char* name) const {
      if (length > kUnrolledLength) return SpellsLong(name);
      const Char* const nameEnd = name + length;
      const Char* const textEnd = text.data() + length;
      // The case of a length compares the letter that many places before the end; there is one
      // case for each length up to kUnrolledLength.
      static_assert(kUnrolledLength == 16);
#define ZQ_LETTER(back)                                     \
  case back:                                                \
    if (nameEnd[-(back)] != textEnd[-(back)]) return false; \
    [[fallthrough]];
      // clang-format off
      switch (length) {
        ZQ_LETTER(16) ZQ_LETTER(15) ZQ_LETTER(14) ZQ_LETTER(13) ZQ_LETTER(12) ZQ_LETTER(11)
        ZQ_LETTER(10) ZQ_LETTER(9) ZQ_LETTER(8) ZQ_LETTER(7) ZQ_LETTER(6) ZQ_LETTER(5)
        ZQ_LETTER(4) ZQ_LETTER(3) ZQ_LETTER(2) ZQ_LETTER(1)
        default: break;
      }
      // clang-format on
#undef ZQ_LETTER
      return *nameEnd == 0;
    }
    bool SpellsLong(const Char* name) const {
      size_t at = 0;
      for (; at < length; at += 2) {
        if (name[at] != text[at] || name[at + 1] != text[at + 1]) return false;
      }
      return at > length || name[at] == 0;
    }
    std::basic_string_view<Char> Prefix() const { return {text.data(), prefixLength}; }

    std::array<Char, kLongestKept + 1> text{};  // and a NUL
    uint8_t length = 0;                         // never that of a name, while the slot is unused
    uint8_t prefixLength = 0;
    Element id = Element::Unknown;
    Made made;  // of `id` and the namespace of the prefix, in the scope of `generation`
    uint64_t generation = kNoGeneration;
    // The slot of the name that came next the last time, which it may no longer hold.
    Entry* next = nullptr;
  };

  // Null for a name too long to be kept, which is then made into `m_unkept`.
  Entry* EntryFor(std::basic_string_view<Char> name, const NamespaceScope& scope) {
    if (name.empty() || name.size() > kLongestKept) {
      m_unkept = Made::Of(LookUp(QualifiedName<Char>(name), scope));
      return nullptr;
    }
    if (m_slots.empty()) m_slots.resize(size_t{1} << kSlotBits);
    const size_t slot = SlotOf(name);
    Entry& entry = m_slots[slot];
    return entry.Spells(name) ? &entry : Place(name, slot);
  }

  // Two names that meet in a slot may take turns all through a part, as a start and an end
  // marker do, so the one that was there moves to the slot beside it while that is unused. The
  // newer name takes the slot, for the older is often one that came only once.
  [[gnu::noinline]] Entry* Place(std::basic_string_view<Char> name, size_t slot) {
    Entry& beside = m_slots[slot ^ 1];
    if (beside.Spells(name)) return &beside;
    Entry& home = m_slots[slot];
    if (beside.length == 0) beside = home;
    home = Entry(name);
    return &home;
  }

  static const Made& MadeOf(Entry& entry, const NamespaceScope& scope) {
    if (entry.generation != scope.Generation()) {
      entry.made = Made::Of({scope.Resolve(entry.Prefix()), entry.id});
      entry.generation = scope.Generation();
    }
    return entry.made;
  }

  // Names are so short that a word compared at each end, the two overlapping, beats a call of
  // memcmp; only a long name takes more words.
  static bool SameBytes(const void* left, const void* right, size_t size) {
    const auto same = [&]<class Word>(Word /*type*/, size_t at) {
      Word x{};
      Word y{};
      std::memcpy(&x, static_cast<const char*>(left) + at, sizeof x);
      std::memcpy(&y, static_cast<const char*>(right) + at, sizeof y);
      return x == y;
    };
    const auto ends = [&]<class Word>(Word word) {
      return same(word, 0) && same(word, size - sizeof word);
    };
    // Most names take four to seven bytes, so that is asked first.
    if (size >= sizeof(uint32_t) && size < sizeof(uint64_t)) return ends(uint32_t{});
    if (size < sizeof(uint16_t)) return size == 0 || same(uint8_t{}, 0);
    if (size < sizeof(uint32_t)) return ends(uint16_t{});
    for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
      if (!same(uint64_t{}, at)) return false;
    }
    return same(uint64_t{}, size - sizeof(uint64_t));
  }

  static ResolvedElement LookUp(const QualifiedName<Char>& name, const NamespaceScope& scope) {
    const Namespace space = scope.Resolve(name.prefix);
    return {space, FindElementName(name.local)};
  }

  // The length and three characters tell the names of a part apart.
  static size_t SlotOf(std::basic_string_view<Char> name) {
    constexpr uint32_t kGoldenRatio = 0x9E37'79B1;
    const auto at = [&](size_t index) { return uint32_t{static_cast<uint8_t>(name[index])}; };
    const uint32_t sample = at(0) << 24 | at(name.size() / 2) << 16 | at(name.size() - 1) << 8 |
                            static_cast<uint8_t>(name.size());
    return (sample * kGoldenRatio) >> (std::numeric_limits<uint32_t>::digits - kSlotBits);
  }

  std::vector<Entry> m_slots;  // by a sample of the name's text, once the first is looked up
  Made m_unkept;               // of the last name too long to be kept
  Entry* m_last = nullptr;     // of the name last resolved, unless it was not kept
};

}  // namespace zq
