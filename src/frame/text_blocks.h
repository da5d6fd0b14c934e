#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zq {

// Copies of many short texts, kept in shared blocks so that most of them cost no allocation of
// their own. Blocks never move: a view of a copy stays valid as long as the store, which may be
// moved.
class TextBlocks {
 public:
  std::u16string_view Store(std::u16string_view text);

 private:
  // The units of a block.
  static constexpr size_t kBlockUnits = 4096;

  std::vector<std::unique_ptr<char16_t[]>> m_blocks;
  std::span<char16_t> m_room;  // what is left of the last block
};

}  // namespace zq
