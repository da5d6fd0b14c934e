#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "frame/hash.h"
#include "frame/packed.h"
#include "frame/same_bytes.h"

namespace zq {

// Distinct records, compared by their bytes, with ids that count from 1 in the order of arrival.
template <WireRecord Record>
class InternTable {
 public:
  uint32_t Intern(const Record& record) {
    uint32_t hash = 0;
    if (m_fetched.valid && SameBytes(m_fetched.record, record)) {
      hash = m_fetched.hash;
    } else {
      if (m_recent != 0 && Holds(m_recent, record)) return m_recent;
      hash = HashOf(record);
    }
    if (m_count * 2 >= m_slots.size()) Grow();
    Slot& slot = SlotOf(record, hash);
    if (slot.id == 0) {
      Store(record);
      slot = {static_cast<uint32_t>(m_count), hash};
    }
    return m_recent = slot.id;
  }

  // For a caller that has its record well before it interns it: in a large table the slot that
  // Intern will look at is mostly not in the cache, and can be fetched meanwhile. Changes no id;
  // the hash is kept, so that Intern need not hash the record again.
  void Prefetch(const Record& record) {
    if (m_slots.size() < kCachedSlotCount || m_count * 2 >= m_slots.size()) return;
    if (m_recent != 0 && Holds(m_recent, record)) return;
    // Field by field, as a whole new one would be made first and then copied.
    m_fetched.record = record;
    m_fetched.hash = HashOf(record);
    m_fetched.valid = true;
    __builtin_prefetch(&m_slots[m_fetched.hash & (m_slots.size() - 1)]);
  }

  const Record& operator[](uint32_t id) const {
    const size_t at = id - 1 + kFirstBlockSize;
    const size_t block = static_cast<size_t>(std::bit_width(at)) - (kFirstBlockBits + 1);
    return m_blocks[block][at - (kFirstBlockSize << block)];
  }
  size_t Count() const { return m_count; }

 private:
  static constexpr size_t kFirstSlotCount = 16;
  // Fewer slots than these fill no more than a first-level cache, and mostly stay in the cache.
  static constexpr size_t kCachedSlotCount = 4096;
  // Each block holds twice as many records as the one before it, so that the id tells its place.
  static constexpr size_t kFirstBlockBits = 4;
  static constexpr size_t kFirstBlockSize = size_t{1} << kFirstBlockBits;

  // The hash is kept, so that a table that grows need not hash its records again, and so that most
  // records that differ are told apart without comparing them.
  struct Slot {
    uint32_t id = 0;  // 0: free
    uint32_t hash = 0;
  };

  static uint32_t HashOf(const Record& record) {
    return static_cast<uint32_t>(HashBytes(as_bytes(std::span<const Record, 1>(&record, 1))));
  }

  // A story may hold tens of thousands of formats, mostly each used once: a table that moved them
  // all whenever it grew would copy them again about as often as it took them, into fresh memory.
  void Store(const Record& record) {
    if (m_count == m_room) AddBlock();
    m_blocks.back().push_back(record);
    ++m_count;
  }

  void AddBlock() {
    const size_t size = kFirstBlockSize << m_blocks.size();
    m_blocks.emplace_back().reserve(size);
    m_room += size;
  }

  bool Holds(uint32_t id, const Record& record) const {
    return std::memcmp(&(*this)[id], &record, sizeof record) == 0;
  }

  // The slot with the record's id, or the free one where it belongs.
  Slot& SlotOf(const Record& record, uint32_t hash) {
    const size_t mask = m_slots.size() - 1;
    size_t index = hash & mask;
    while (m_slots[index].id != 0 &&
           (m_slots[index].hash != hash || !Holds(m_slots[index].id, record))) {
      index = (index + 1) & mask;
    }
    return m_slots[index];
  }

  void Grow() {
    const std::vector<Slot> old =
        std::exchange(m_slots, std::vector<Slot>(std::max(kFirstSlotCount, m_slots.size() * 2)));
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
      if (slot.id == 0) continue;
      size_t index = slot.hash & mask;
      while (m_slots[index].id != 0) index = (index + 1) & mask;
      m_slots[index] = slot;
    }
  }

  std::vector<std::vector<Record>> m_blocks;  // each filled to its size before the next begins
  size_t m_count = 0;
  size_t m_room = 0;          // records that the blocks so far can take
  std::vector<Slot> m_slots;  // a power of two of them, at most half in use
  uint32_t m_recent = 0;      // neighbours mostly share their format

  // The last record fetched ahead, and its hash: a hash depends on the bytes alone.
  struct Fetched {
    Record record{};
    uint32_t hash = 0;
    bool valid = false;
  };
  Fetched m_fetched;
};

}  // namespace zq
