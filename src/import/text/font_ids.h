// The ids of a story's fonts by the choices that they were made from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/same_bytes.h"
#include "import/styles/char_format.h"

namespace zq {

// Interning a font record hashes and compares all of its bytes, for every run; its choice is a
// tenth of that. Each choice has one place here, and a choice that is not in its place, because
// it is new or another took the place, is interned as a record again, which gives the same id.
class FontIds {
 public:
  // 0 when the choice is not here.
  uint32_t Find(const FontChoice& choice) const {
    const Entry& entry = m_entries[PlaceOf(choice)];
    return SameBytes(entry.choice, choice) ? entry.id : 0;
  }

  void Add(const FontChoice& choice, uint32_t id) { m_entries[PlaceOf(choice)] = {choice, id}; }

  // For a story that has lost its fonts.
  void Clear() { m_entries.fill({}); }

 private:
  // Enough for a document that takes turns among many sizes of a few faces.
  static constexpr size_t kPlaceBits = 8;

  struct Entry {
    FontChoice choice;
    uint32_t id = 0;  // 0: free
  };

  static size_t PlaceOf(const FontChoice& choice) {
    uint64_t head = 0;
    uint32_t tail = 0;
    static_assert(sizeof head + sizeof tail == sizeof choice, "every byte of the choice counts");
    std::memcpy(&head, &choice, sizeof head);
    std::memcpy(&tail, reinterpret_cast<const std::byte*>(&choice) + sizeof head, sizeof tail);
    // The tail goes over the middle of the head, so that the multiplication carries it into the
    // top bits, which give the place.
    constexpr int kTailShift = 29;
    constexpr uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
    return static_cast<size_t>(((head ^ uint64_t{tail} << kTailShift) * kGoldenRatio) >>
                               (64 - kPlaceBits));
  }

  std::array<Entry, size_t{1} << kPlaceBits> m_entries{};
};

}  // namespace zq
