// The results of a costly function for the last few different arguments that it was given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zq {

// Formats mostly take turns among a few: the runs of a paragraph and its mark, or the levels of a
// list. Remembering only the last one would miss at nearly every turn. The entry that was used
// last is looked at first, and the one unused for longest makes room for a new one, so that a
// format that keeps coming back stays among many that come once.
template <typename Key, typename Value, size_t kCount>
class RecentResults {
 public:
  static_assert(kCount > 0);

  // Null when `key` is not among them. It may be anything that compares with a key, so that a
  // costly key need not be made to look for it.
  template <typename Probe>
  const Value* Find(const Probe& key) {
    if (Holds(m_last, key)) return &*m_entries[m_last].value;
    for (size_t index = 0; index < kCount; ++index) {
      if (index != m_last && Holds(index, key)) return &*Use(index).value;
    }
    return nullptr;
  }

  // A probe that is assigned to a key saves making a key only to copy it.
  template <typename Probe>
  const Value& Add(const Probe& key, const Value& value) {
    size_t oldest = 0;
    for (size_t index = 1; index < kCount; ++index) {
      if (m_entries[index].used < m_entries[oldest].used) oldest = index;
    }
    Entry& entry = Use(oldest);
    entry.key = key;
    return entry.value.emplace(value);
  }

  void Clear() {
    for (Entry& entry : m_entries) entry = {};
  }

 private:
  struct Entry {
    Key key{};
    std::optional<Value> value;
    uint64_t used = 0;  // 0 for a free entry
  };

  template <typename Probe>
  bool Holds(size_t index, const Probe& key) const {
    const Entry& entry = m_entries[index];
    return entry.value && key == entry.key;
  }

  Entry& Use(size_t index) {
    m_last = index;
    Entry& entry = m_entries[index];
    entry.used = ++m_clock;
    return entry;
  }

  std::array<Entry, kCount> m_entries{};
  size_t m_last = 0;
  uint64_t m_clock = 0;
};

}  // namespace zq
