#include "hostdoc/story/intern_table.h"

#include <gtest/gtest.h>

#include "hostdoc/records/formats.h"

namespace zq {
namespace {

HostParaFormat FormatWithIndent(int16_t indent) {
  HostParaFormat format;
  format.leftIndent = indent;
  return format;
}

// Enough records to fill several of the table's blocks, and to make its slots grow many times and
// so large that each record's slot is fetched ahead, as an import does: the checked build sees a
// fetch outside them.
TEST(InternTable, KeepsEveryRecordUnderItsIdAsItGrows) {
  constexpr int16_t kCount = 3000;
  InternTable<HostParaFormat> table;
  for (int16_t indent = 0; indent < kCount; ++indent) {
    const HostParaFormat format = FormatWithIndent(indent);
    table.Prefetch(format);
    ASSERT_EQ(table.Intern(format), static_cast<uint32_t>(indent + 1));
  }
  EXPECT_EQ(table.Count(), size_t{kCount});

  // Backwards, so that no record is the one interned just before it.
  for (int16_t indent = kCount - 1; indent >= 0; --indent) {
    const auto id = static_cast<uint32_t>(indent + 1);
    EXPECT_EQ(table[id].leftIndent, indent);
    table.Prefetch(FormatWithIndent(indent));
    EXPECT_EQ(table.Intern(FormatWithIndent(indent)), id);
  }
  EXPECT_EQ(table.Count(), size_t{kCount});
}

// The hash kept from a fetch ahead serves only the record that was fetched: another one that is
// interned then must still be found under its own hash later.
TEST(InternTable, HashesARecordThatDiffersFromTheOneFetchedAhead) {
  constexpr int16_t kCount = 3000;
  InternTable<HostParaFormat> table;
  for (int16_t indent = 0; indent < kCount; ++indent) table.Intern(FormatWithIndent(indent));

  const HostParaFormat fetched = FormatWithIndent(kCount);
  const HostParaFormat interned = FormatWithIndent(kCount + 1);
  table.Prefetch(fetched);
  EXPECT_EQ(table.Intern(interned), uint32_t{kCount + 1});
  EXPECT_EQ(table.Intern(FormatWithIndent(0)), 1U);
  EXPECT_EQ(table.Intern(interned), uint32_t{kCount + 1});
  EXPECT_EQ(table.Intern(fetched), uint32_t{kCount + 2});
}

}  // namespace
}  // namespace zq
