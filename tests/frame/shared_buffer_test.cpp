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

  second.SetSize(3)[0] = 9;
  EXPECT_EQ(Contents(second), (ByteVector{9, 2, 3}));
  EXPECT_EQ(Contents(first), kBytes);
  EXPECT_EQ(first.UseCount(), 1);
}

TEST(SharedBuffer, GrowsByItsStep) {
  SharedBuffer buffer(100);
  buffer.SetSize(11);
  EXPECT_EQ(buffer.Capacity(), 111U);
  EXPECT_EQ(ErrorOf([&] { buffer.SetSize(size_t{1} << 32); }), FilterError::OutOfMemory);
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
    buffer.SetSize(2, options);
    buffer.SetSize(4);
    EXPECT_THAT(Contents(buffer), ElementsAreArray(expected)) << int{options.ToBits()};
  }
}

}  // namespace
}  // namespace zq
