/*
 * Checks that RunCall turns whatever a callable does, returning or throwing, into a result code,
 * and that GetFilterInfo fills a record whose first field tells how much room the caller has.
 */
#include "frame/call_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/bytes.h"
#include "support/pages.h"
#include "zqdox/filter.h"

namespace zq {
namespace {

TEST(CallFrame, EveryOutcomeIsACode) {
  EXPECT_EQ(RunCall([] {}), ZQ_OK);
  EXPECT_EQ(RunCall([] { ThrowFilterError(FilterError::BadContent); }), ZQ_BAD_CONTENT);
  EXPECT_EQ(RunCall([] { throw std::bad_alloc(); }), ZQ_OUT_OF_MEMORY);
  EXPECT_EQ(RunCall([] { throw std::out_of_range("index"); }), ZQ_INTERNAL);
}

TEST(FilterInfo, FillsAsMuchAsTheCallerHasRoomFor) {
  ByteVector whole = {0, 0, 0, 0, 0x78, 5, 0, 0, 0xA4, 6, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 15, 0, 33};
  whole.resize(56);
  const std::pair<uint8_t, uint8_t> cases[] = {{3, 0}, {4, 4}, {12, 12}, {100, 56}};
  for (const auto& [offered, filled] : cases) {
    ByteVector record = {offered, 0, 0, 0};
    // The 0xEE filling shows up any byte written past the room offered.
    record.resize(100, 0xEE);
    ByteVector expected = record;
    // The size field ends up with the count filled: 100 offered becomes 56. With 3 offered nothing
    // is written, not even that.
    whole[0] = filled;
    std::copy_n(whole.begin(), filled, expected.begin());

    GetFilterInfo(reinterpret_cast<ZQ_FilterInfo*>(record.data()));
    EXPECT_EQ(record, expected) << int{offered};
  }
}

TEST(FilterInfo, LeavesAnInaccessibleRecordAlone) {
  const GuardedPages pages;
  GetFilterInfo(nullptr);
  GetFilterInfo(reinterpret_cast<ZQ_FilterInfo*>(pages.NoAccess()));

  auto* partlyWritable = reinterpret_cast<ZQ_FilterInfo*>(pages.ReadOnly() - 8);
  // Eight of these twelve bytes can be written and the last four cannot.
  partlyWritable->cbSize = 12;
  GetFilterInfo(partlyWritable);
  EXPECT_EQ(uint32_t{partlyWritable->lowestVersion}, 0U);
}

}  // namespace
}  // namespace zq
