// What the information block points to is the host's to get wrong.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/pages.h"
#include "support/printers.h"
#include "support/sample_document.h"

namespace zq {
namespace {

constexpr uint32_t kFlagsThatUsePointers =
    ZQ_EXCHANGE_TITLE | ZQ_RELATIVE_PATHS | ZQ_FIELDS_BY_NAME;

TEST(HostPointers, ThatLeadNowhereCountAsNotGiven) {
  const GuardedPages pages;
  const ByteVector package = SampleDocument().Build();
  ZQ_HostInfo sound = HostInfo(kHostVersion17, kFlagsThatUsePointers & ~ZQ_EXCHANGE_TITLE);
  sound.fieldNames = u"";
  const std::string expected = Export(TryImport(package, sound).block).Xml();

  for (void* bad : {static_cast<void*>(pages.NoAccess()), reinterpret_cast<void*>(1),
                    reinterpret_cast<void*>(-16)}) {
    ZQ_HostInfo info = HostInfo(kHostVersion17, kFlagsThatUsePointers);
    info.linkFolder = info.documentPath = static_cast<const char16_t*>(bad);
    info.fallbackPath = info.fieldNames = static_cast<const char16_t*>(bad);
    info.title = info.window = bad;
    const ImportResult imported = TryImport(package, info);
    ASSERT_EQ(imported.code, FilterError::Ok);
    ZQ_FreeHandle(imported.info.title);

    std::fill_n(info.margins, 4, int16_t{-1});
    info.background = imported.info.background;
    EXPECT_EQ(Export(imported.block, &info).Xml(), expected);
    EXPECT_EQ(Export(imported.block, static_cast<const ZQ_HostInfo*>(bad)).Xml(), expected);
  }
}

TEST(HostPointers, ThatAreNoHandlesAreBadInput) {
  const GuardedPages pages;
  for (void* bad : {static_cast<void*>(pages.NoAccess()), reinterpret_cast<void*>(1)}) {
    uint64_t slot = kHostVersion17;
    EXPECT_EQ(ZQ_Import(bad, ZQ_NO_FILE, nullptr, &slot, nullptr, nullptr), ZQ_BAD_INPUT);
    EXPECT_EQ(slot, 0U);
    void* package = nullptr;
    EXPECT_EQ(ZQ_Export(bad, ZQ_NO_FILE, &package, nullptr, nullptr), ZQ_BAD_INPUT);
    EXPECT_EQ(package, nullptr);
  }
}

}  // namespace
}  // namespace zq
