#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "frame/hash.h"
#include "frame/packed.h"

namespace zq {

// Distinct records, compared by their bytes, with ids that count from 1 in the order of arrival.
template <WireRecord Record>
class InternTable {
 public:
  uint32_t Intern(const Record& record) {
    if (m_recent != 0 && Holds(m_recent, record)) return m_recent;
    if (m_records.size() * 2 >= m_slots.size()) Grow();
    const auto hash =
        static_cast<uint32_t>(HashBytes(as_bytes(std::span<const Record, 1>(&record, 1))));
    Slot& slot = SlotOf(record, hash);
    if (slot.id == 0) {
      m_records.push_back(record);
      slot = {static_cast<uint32_t>(m_records.size()), hash};
    }
    return m_recent = slot.id;
  }

  // Valid until the next Intern.
  const Record& operator[](uint32_t id) const { return m_records[id - 1]; }
  size_t Count() const { return m_records.size(); }

 private:
  static constexpr size_t kFirstSlotCount = 16;

  // The hash is kept, so that a table that grows need not hash its records again, and so that most
  // records that differ are told apart without comparing them.
  struct Slot {
    uint32_t id = 0;  // 0: free
    uint32_t hash = 0;
  };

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

  std::vector<Record> m_records;
  std::vector<Slot> m_slots;  // a power of two of them, at most half in use
  uint32_t m_recent = 0;      // neighbours mostly share their format
};

}  // namespace zq
