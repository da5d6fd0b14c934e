#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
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
    uint32_t& slot = SlotOf(record);
    if (slot == 0) {
      m_records.push_back(record);
      slot = static_cast<uint32_t>(m_records.size());
    }
    return m_recent = slot;
  }

  // Valid until the next Intern.
  const Record& operator[](uint32_t id) const { return m_records[id - 1]; }
  size_t Count() const { return m_records.size(); }

 private:
  static constexpr size_t kFirstSlotCount = 16;

  bool Holds(uint32_t id, const Record& record) const {
    return std::memcmp(&(*this)[id], &record, sizeof record) == 0;
  }

  // The slot with the record's id, or the free one where it belongs.
  uint32_t& SlotOf(const Record& record) {
    const size_t mask = m_slots.size() - 1;
    size_t index = HashBytes(as_bytes(std::span(&record, 1))) & mask;
    while (m_slots[index] != 0 && !Holds(m_slots[index], record)) index = (index + 1) & mask;
    return m_slots[index];
  }

  void Grow() {
    m_slots.assign(std::max(kFirstSlotCount, m_slots.size() * 2), 0);
    for (uint32_t id = 1; id <= m_records.size(); ++id) SlotOf((*this)[id]) = id;
  }

  std::vector<Record> m_records;
  std::vector<uint32_t> m_slots;  // ids; a power of two of them, at most half in use
  uint32_t m_recent = 0;          // neighbours mostly share their format
};

}  // namespace zq
