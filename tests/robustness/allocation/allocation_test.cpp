// Each allocation of a call fails in turn: once, and then for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "robustness/allocation/allocations.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/sample_document.h"

namespace zq {
namespace {

constexpr size_t kNever = SIZE_MAX;

// Gives the code, and on success the handle of the result. It allocates nothing itself.
using Call = std::function<uint16_t(void*& result)>;
using Check = std::function<void(ByteSpan result)>;

// False when the call needs no more than `firstFailure` allocations.
bool RunWithFailures(const Call& call, const Check& check, size_t firstFailure,
                     size_t lastFailure) {
  static ByteVector copy(1 << 20);
  size_t size = 0;
  void* result = nullptr;
  std::optional<WatchedAllocations> allocations(std::in_place, firstFailure, lastFailure);
  const uint16_t code = call(result);
  if (result) {
    size = std::min(ZQ_HandleSize(result), copy.size());
    std::copy_n(static_cast<const uint8_t*>(ZQ_LockHandle(result)), size, copy.begin());
    ZQ_FreeHandle(result);
  }
  const bool failed = allocations->AnyFailed();
  const ptrdiff_t leaked = allocations->BlocksHeld();
  allocations.reset();

  SCOPED_TRACE(testing::Message() << "allocations " << firstFailure << " to " << lastFailure);
  EXPECT_TRUE(code == ZQ_OK || (failed && code == ZQ_OUT_OF_MEMORY)) << "code " << code;
  EXPECT_EQ(size != 0, code == ZQ_OK);
  EXPECT_EQ(leaked, 0);
  if (code == ZQ_OK) check(ByteSpan(copy).first(size));
  return failed;
}

void FailEachAllocation(const Call& call, const Check& check) {
  size_t index = 0;
  for (; RunWithFailures(call, check, index, index) && !testing::Test::HasFailure(); ++index) {
    RunWithFailures(call, check, index, kNever);
  }
  EXPECT_GT(index, 100U);
  testing::Test::RecordProperty("allocations", static_cast<int>(index));
}

class AllocationFailure : public testing::TestWithParam<uint16_t> {
 protected:
  // These first calls also let the system load whatever it keeps.
  const ByteVector m_package = SampleDocument().Build();
  const BlockView m_block = Import(SampleDocument(), SampleHostInfo(GetParam()));
  const UnpackedDocx m_exported = Export(m_block.Bytes());
};

// An import may do without the title and without the preview of an embedded object.
TEST_P(AllocationFailure, EndsAnImportCleanly) {
  const HostHandle input(m_package);
  const auto import = [&](void*& result) {
    ZQ_HostInfo info = SampleHostInfo(GetParam());
    info.flags |= ZQ_EXCHANGE_TITLE;
    uint64_t slot = 0;
    const uint16_t code = ZQ_Import(input.Get(), ZQ_NO_FILE, nullptr, &slot, &info, nullptr);
    ZQ_FreeHandle(info.title);
    result = reinterpret_cast<void*>(slot);
    return code;
  };
  FailEachAllocation(import,
                     [&](ByteSpan block) { EXPECT_EQ(Export(block).Xml(), m_exported.Xml()); });
}

TEST_P(AllocationFailure, EndsAnExportCleanly) {
  const HostHandle input(m_block.Bytes());
  const auto exportBlock = [&](void*& result) {
    return ZQ_Export(input.Get(), ZQ_NO_FILE, &result, nullptr, nullptr);
  };
  FailEachAllocation(exportBlock, [&](ByteSpan package) {
    const UnpackedDocx docx(package);
    EXPECT_EQ(docx.PartNames(), m_exported.PartNames());
    EXPECT_EQ(docx.Xml(), m_exported.Xml());
  });
}

// The two treat merged cells in different ways.
INSTANTIATE_TEST_SUITE_P(Hosts, AllocationFailure, testing::Values(kHostVersion16, kHostVersion17));

}  // namespace
}  // namespace zq
