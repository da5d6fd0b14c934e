#pragma once

#include <cstdint>
#include <utility>

#include "import/tables/table_props.h"

namespace zq {

// Counts rows, or the cells of a row, off into bands of two alternating kinds.
class Banding {
 public:
  Banding(TableStylePart first, TableStylePart second) : m_band(first), m_other(second) {}

  // Puts the next row or cell into its band. A size of 0 makes no bands.
  void Advance(uint32_t size, CnfMask& cnf) {
    if (size == 0) return;
    if (++m_count > size) {
      std::swap(m_band, m_other);
      m_count = 1;
    }
    cnf.Set(m_band);
  }

  // Takes it out again. The band begins anew with the next one.
  void Exempt(CnfMask& cnf) {
    m_count = 0;
    cnf.Set(m_band, false);
  }

  // Its place in the band, from 1; 0 when it is in none.
  uint32_t Count() const { return m_count; }

 private:
  TableStylePart m_band = TableStylePart::WholeTable;
  TableStylePart m_other = TableStylePart::WholeTable;
  uint32_t m_count = 0;
};

}  // namespace zq
