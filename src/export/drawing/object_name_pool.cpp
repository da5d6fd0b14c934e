/*
 * Tells a new name from a taken one by its id, which exceeds the old count only if the name was
 * just added.
 */
#include "export/drawing/object_name_pool.h"

#include "hostdoc/host/object_names.h"

namespace zq {

uint32_t ObjectNamePool::UniqueObjectName(std::u16string_view name) {
  const size_t known = m_names.Count();
  const bool reserved = IsIgnoreBookmarkName(name) || IsIdBookmarkName(name);
  uint32_t id = reserved ? 0 : m_names.Intern(name);
  while (id <= known) id = m_names.Intern(AddIdPrefix(name, ++m_prefixCount));
  return id;
}

}  // namespace zq
