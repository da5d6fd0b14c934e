// The attribute names of one read, each split and looked up once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "xml/names.h"
#include "xml/namespace_scope.h"

namespace zq {

template <class Char>
struct QualifiedName {
  explicit QualifiedName(std::basic_string_view<Char> name) : local(name) {
    // The colon is near the front, where a loop finds it sooner than memchr.
    for (size_t at = 0; at < name.size(); ++at) {
      if (name[at] != ':') continue;
      prefix = name.substr(0, at);
      local = name.substr(at + 1);
      break;
    }
  }

  std::basic_string_view<Char> prefix;
  std::basic_string_view<Char> local;
};

struct ResolvedAttribute {
  Namespace space = Namespace::None;
  Attribute id = Attribute::Unknown;
};

// A part has few attribute names and uses each of them very often. When the reader keeps every
// name at one address for the whole of a read, the address finds what was made of the name
// before: its namespace, and what the caller made of the two, for as long as the namespace stays
// the same. Any other reader has each name split and looked up again.
//
// `Made` is what the caller makes of a resolved name, by `Made::Of(ResolvedAttribute)`.
template <class Char, class Made>
class AttributeNames {
 public:
  explicit AttributeNames(bool namesKeepTheirPlace) : m_namesKeepTheirPlace(namesKeepTheirPlace) {
    if (namesKeepTheirPlace) m_slots.resize(size_t{1} << kSlotBits);
  }

  // `key` is where the name stands, and `spell` gives the name, which is asked for only when it is
  // new. An attribute without a prefix is in the namespace of its element. A prefix that was not
  // declared makes the part ill-formed.
  template <class Spell>
  const Made& Resolve(const Char* key, const Spell& spell, Namespace elementSpace,
                      const NamespaceScope& scope) {
    Entry& entry = EntryFor(key, spell);
    if (entry.prefix.empty()) {
      // The element's namespace is never a foreign one, which an entry begins with.
      if (entry.space != elementSpace) entry.Resolved(elementSpace);
    } else if (entry.generation != scope.Generation()) {
      entry.Resolved(scope.Resolve(entry.prefix));
      entry.generation = scope.Generation();
    }
    return entry.made;
  }

 private:
  // Enough for the names of any real part; two names that meet in a slot take turns in it.
  static constexpr size_t kSlotBits = 8;
  static constexpr uint64_t kNoGeneration = std::numeric_limits<uint64_t>::max();

  struct Entry {
    Entry() = default;
    Entry(const Char* place, std::basic_string_view<Char> name) : key(place) {
      const QualifiedName<Char> parts(name);
      prefix = parts.prefix;
      id = FindAttributeName(parts.local);
    }

    void Resolved(Namespace resolved) {
      space = resolved;
      made = Made::Of({space, id});
    }

    const Char* key = nullptr;
    std::basic_string_view<Char> prefix;
    Attribute id = Attribute::Unknown;
    // Of the prefix in the scope of `generation`, or else of the element it was last found on.
    Namespace space = Namespace::Foreign;
    uint64_t generation = kNoGeneration;
    Made made;  // of `space` and `id`
  };

  template <class Spell>
  Entry& EntryFor(const Char* key, const Spell& spell) {
    if (!m_namesKeepTheirPlace) return m_scratch = Entry(key, spell());
    Entry& entry = m_slots[SlotOf(key)];
    if (entry.key != key) entry = Entry(key, spell());
    return entry;
  }

  static size_t SlotOf(const Char* key) {
    constexpr uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    return static_cast<size_t>(reinterpret_cast<uintptr_t>(key) * kGoldenRatio >>
                               (std::numeric_limits<uint64_t>::digits - kSlotBits));
  }

  bool m_namesKeepTheirPlace = false;
  std::vector<Entry> m_slots;  // by the address of the name, when that tells names apart
  Entry m_scratch;             // the name in hand, when addresses tell nothing
};

}  // namespace zq
