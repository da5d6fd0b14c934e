#include "package/relationship_ids.h"

#include <array>
#include <atomic>
#include <charconv>
#include <limits>

namespace zq {

uint32_t NextRelationshipId() {
  static constinit std::atomic<uint32_t> counter = 0;
  const uint32_t id = ++counter;
  return id != 0 ? id : ++counter;
}

// Every relationship of a part is written with its id, so the digits go straight into the text.
std::string FormatRelId(uint32_t id) {
  constexpr size_t kMinDigits = 5;
  std::array<char, std::numeric_limits<uint32_t>::digits10 + 1> digits{};
  const size_t count =
      std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr - digits.data();
  std::string text = "rId";
  if (count < kMinDigits) text.append(kMinDigits - count, '0');
  return text.append(digits.data(), count);
}

CFRIdOwner::CFRIdOwner(size_t count) : m_ids(count) {
  if (count == 0) throw ErrBadIDCount();
}

size_t CFRIdOwner::Checked(size_t index) const {
  if (index >= m_ids.size()) throw ErrBadIDIndex();
  return index;
}

}  // namespace zq
