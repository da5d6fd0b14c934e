#include "package/relationship_ids.h"

#include <atomic>

#include "frame/strings.h"

namespace zq {

uint32_t NextRelationshipId() {
  static constinit std::atomic<uint32_t> counter = 0;
  const uint32_t id = ++counter;
  return id != 0 ? id : ++counter;
}

std::string FormatRelId(uint32_t id) {
  constexpr size_t kMinDigits = 5;
  return "rId" + ToUtf8(IntToWide(id, 10, kMinDigits));
}

CFRIdOwner::CFRIdOwner(size_t count) : m_ids(count) {
  if (count == 0) throw ErrBadIDCount();
}

size_t CFRIdOwner::Checked(size_t index) const {
  if (index >= m_ids.size()) throw ErrBadIDIndex();
  return index;
}

}  // namespace zq
