#pragma once

#include <cstdint>
#include <string_view>

#include "frame/string_pool.h"

namespace zq {

// The names of all objects in the package, no two alike.
class ObjectNamePool {
 public:
  // The id (from 1) of `name`, or of a name made from it when it is empty, taken or one of ours.
  uint32_t UniqueObjectName(std::u16string_view name);

  std::u16string_view Text(uint32_t id) const { return m_names.Text(id); }

 private:
  StringPool m_names;
  uint32_t m_prefixCount = 0;
};

}  // namespace zq
