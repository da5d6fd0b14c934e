// The numbers behind the "rId" texts of an export. 0 stands for none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/error.h"

namespace zq {

// Never 0, and unique across the exports of the process until the counter wraps.
uint32_t NextRelationshipId();

// "rId" and at least five digits.
std::string FormatRelId(uint32_t id);

// The ids of something that is related to once or several times, all 0 at first.
class CFRIdOwner {
 public:
  // Both are internal errors.
  struct ErrBadIDCount : CFError {};
  struct ErrBadIDIndex : CFError {};

  explicit CFRIdOwner(size_t count = 1);

  uint32_t Id(size_t index = 0) const { return m_ids[Checked(index)]; }
  void SetId(size_t index, uint32_t id) { m_ids[Checked(index)] = id; }
  std::string IdText(size_t index = 0) const { return FormatRelId(Id(index)); }

 private:
  size_t Checked(size_t index) const;

  std::vector<uint32_t> m_ids;
};

}  // namespace zq
