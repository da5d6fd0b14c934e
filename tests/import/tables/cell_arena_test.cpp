#include "import/tables/cell_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zq {
namespace {

using List = std::vector<uint64_t, CellAllocator<uint64_t>>;

// Lists that grow by turns, some beyond any block, each keep their values in room of their own.
TEST(CellArena, ListsKeepTheirValuesApart) {
  CellArena arena;
  const size_t sizes[] = {1, 3, 200, 70000, 2, 9000};
  std::vector<List> lists;
  for (size_t count = 0; count < std::size(sizes); ++count) {
    lists.emplace_back(CellAllocator<uint64_t>(&arena));
  }
  for (size_t index = 0; index < 70000; ++index) {
    for (size_t list = 0; list < lists.size(); ++list) {
      if (index < sizes[list]) lists[list].push_back(list << 32 | index);
    }
  }
  for (size_t list = 0; list < lists.size(); ++list) {
    ASSERT_EQ(lists[list].size(), sizes[list]);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(lists[list].data()) % CellArena::kAlignment, 0u);
    for (size_t index = 0; index < sizes[list]; ++index) {
      ASSERT_EQ(lists[list][index], list << 32 | index) << list << ' ' << index;
    }
  }
  lists.clear();
  arena.Release();

  // Without an arena, from the free store.
  List own{1, 2, 3};
  own.resize(10000);
  EXPECT_EQ(own[2], 3u);
}

}  // namespace
}  // namespace zq
