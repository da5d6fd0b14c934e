/*
 * Tests a byte buffer whose storage is shared between holders and counted. Sharing adds a holder,
 * resizing a shared buffer gives it storage of its own, and moving passes on both the holder and
 * its growth step. The rest covers how capacity grows and what the bytes hold after shrinking and
 * growing again.
 */
#include "frame/shared_buffer.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAreArray;
using Option = SharedBuffer::Option;

const ByteVector kBytes = {1, 2, 3, 4};

ByteVector Contents(const SharedBuffer& buffer) {
  return {buffer.Bytes().begin(), buffer.Bytes().end()};
}

TEST(SharedBuffer, CopiesOnWrite) {
  const SharedBuffer first(kBytes);
  SharedBuffer second;
  second.Share(first);
  EXPECT_EQ(first.UseCount(), 2);

  // Resizing separates this holder from the first before the write, so the 9 does not reach the
  // other's bytes and the count falls back to 1.
  second.SetSize(3)[0] = 9;
  EXPECT_EQ(Contents(second), (ByteVector{9, 2, 3}));
  EXPECT_EQ(Contents(first), kBytes);
  EXPECT_EQ(first.UseCount(), 1);
}

// A move leaves the other holder empty, without its step, and the storage's count as it was.
TEST(SharedBuffer, AMoveTakesTheHolderOver) {
  const SharedBuffer first(kBytes);
  SharedBuffer second;
  second.Share(first);

  SharedBuffer moved(std::move(second));
  EXPECT_EQ(first.UseCount(), 2);
  EXPECT_EQ(second.UseCount(), 0);  // NOLINT(bugprone-use-after-move): what a move leaves
  EXPECT_EQ(second.Size(), 0U);
  EXPECT_EQ(Contents(moved), kBytes);

  SharedBuffer target(ByteVector{5, 6});
  // The target lets go of its own 5, 6 and takes the place of the moved holder, so the count stays
  // at 2.
  target = std::move(moved);
  EXPECT_EQ(first.UseCount(), 2);
  EXPECT_EQ(moved.UseCount(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(Contents(target), kBytes);

  SharedBuffer stepped(100);
  SharedBuffer taken(std::move(stepped));
  SharedBuffer assigned;
  assigned = std::move(taken);
  // Capacity is size plus step, so a size of 1 shows who has the step of 100 now: only the last
  // one assigned reaches 101.
  for (SharedBuffer* buffer : {&stepped, &taken, &assigned}) buffer->SetSize(1);
  EXPECT_EQ(stepped.Capacity(), 1U);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(taken.Capacity(), 1U);    // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(assigned.Capacity(), 101U);
}

TEST(SharedBuffer, GrowsByItsStep) {
  SharedBuffer buffer(100);
  buffer.SetSize(11);
  EXPECT_EQ(buffer.Capacity(), 111U);
  EXPECT_EQ(ErrorOf([&] { buffer.SetSize(size_t{1} << 32); }), FilterError::OutOfMemory);
}

TEST(SharedBuffer, BytesThatWereNeverWrittenReadAsZero) {
  constexpr size_t kStep = 100;
  // Freed just before, so that the buffer is likely to be given the same block.
  { const ByteVector dirt(8 + kBytes.size() + kStep, 0xFF); }
  SharedBuffer buffer(kStep);
  std::ranges::copy(kBytes, buffer.SetSize(kBytes.size()).begin());
  // Shrinking by itself erases nothing, so all four bytes must be back after growing.
  buffer.SetSize(2);
  // The first size, 104, just fits the capacity of 4 + 100, while 208 needs new storage. The bytes
  // after the fourth must read as zero either way.
  for (const size_t size : {kBytes.size() + kStep, 2 * (kBytes.size() + kStep)}) {
    buffer.SetSize(size);
    const ByteVector grown = Contents(buffer);
    EXPECT_EQ(ByteVector(grown.begin(), grown.begin() + 4), kBytes) << size;
    EXPECT_EQ(std::count(grown.begin() + 4, grown.end(), 0), static_cast<ptrdiff_t>(size - 4))
        << size;
  }
}

TEST(SharedBuffer, OptionsDecideWhatSurvivesShrinking) {
  const std::pair<Flags<Option>, ByteVector> cases[] = {
      {{}, kBytes},
      {Option::ZeroBeyondKept, {1, 2, 0, 0}},
      {Option::ReleaseSpare, {1, 2, 0, 0}},
      {Option::ClearContents, {0, 0, 0, 0}},
      {{Option::ZeroBeyondKept, Option::DiscardContents}, {0, 0, 0, 0}}};
  for (const auto& [options, expected] : cases) {
    SharedBuffer buffer(kBytes);
    // Shrinking to 2 and growing back to 4 shows what became of the last two bytes: without
    // options they return as 3, 4.
    buffer.SetSize(2, options);
    buffer.SetSize(4);
    EXPECT_THAT(Contents(buffer), ElementsAreArray(expected)) << int{options.ToBits()};
  }
}

}  // namespace
}  // namespace zq
