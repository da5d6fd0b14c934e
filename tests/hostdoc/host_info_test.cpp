/*
 * Checks how the host's information block is read for an import or export and written back,
 * including when its pointers cannot be used. ImportHostInfo wraps the pointer; ReadHostInfo turns
 * the block into options, and WriteBackHostInfo takes those options again to decide what it may
 * change. Unusable memory must give defaults or empty strings, never a crash.
 */
#include "hostdoc/host/host_info.h"

#include <gmock/gmock.h>

#include "platform/memory_handle.h"
#include "support/pages.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;

// Not null, but in the lowest page of memory, which is normally unmapped, so a mere null check
// does not catch it.
template <class T>
T* WildPointer() {
  return reinterpret_cast<T*>(64);
}

// Small numbers are real windows on Windows, which matches a handle by its low half alone when the
// high half is 0. No window has a low half of 0, and nothing is mapped there on Linux.
void* WildWindow() { return reinterpret_cast<void*>(0x10000); }

TEST(HostInfo, TheVersionComesFromAWritableBlockOrElseFromTheSlot) {
  // A constant with static storage normally lies in read-only memory, so it can be read but a
  // write to it would fault.
  static const ZQ_HostInfo readOnly{};
  for (ZQ_HostInfo* absent : {static_cast<ZQ_HostInfo*>(nullptr), WildPointer<ZQ_HostInfo>(),
                              const_cast<ZQ_HostInfo*>(&readOnly)}) {
    const ImportHostInfo host(absent);
    // The block is unusable, so the version comes from the argument: 1750 is lowered to 1700,
    // while 1399 is refused.
    EXPECT_EQ(host.ReadHostInfo(1750).hostVersion, 1700);
    EXPECT_EQ(ErrorOf([&] { host.ReadHostInfo(1399); }), FilterError::BadVersion);
    host.WriteBackHostInfo({}, {});
  }
  ZQ_HostInfo info{};
  info.version = 1599;
  EXPECT_EQ(ImportHostInfo(&info).ReadHostInfo(0).capabilities.ToBits(), 0xFF);
}

TEST(HostInfo, ReadsOnlyTheStringsThatAreReadableAndAskedFor) {
  ZQ_HostInfo info{};
  info.version = 1700;
  info.linkFolder = u"links";
  info.documentPath = WildPointer<char16_t>();
  info.window = WildWindow();
  // The literal adds a null of its own, so the list ends with two. The blank before TOC belongs to
  // the name and is kept.
  info.fieldNames = u"date\0 TOC\0";
  EXPECT_TRUE(ImportHostInfo(&info).ReadHostInfo(0).fieldNames.empty());

  info.flags = ZQ_FIELDS_BY_NAME;
  const HostOptions options = ImportHostInfo(&info).ReadHostInfo(0);
  EXPECT_EQ(options.linkFolder, u"links");
  EXPECT_EQ(options.documentPath, u"");
  EXPECT_EQ(options.window, nullptr);
  EXPECT_THAT(options.fieldNames, ElementsAre(u"date", u" TOC"));
}

TEST(HostInfo, AStringWithoutAnEndStopsAtUnreadableMemory) {
  const GuardedPages pages;
  const size_t units = GuardedPages::kPageSize / sizeof(char16_t);
  auto* text = reinterpret_cast<char16_t*>(pages.Writable());
  std::fill_n(text, units, u'x');
  ZQ_HostInfo info{};
  info.documentPath = text + 1;
  EXPECT_EQ(ReadHostInfo(&info).documentPath, std::u16string(units - 1, u'x'));
  // The first character straddles the border: its first byte can be read and its second cannot, so
  // nothing of it may be used.
  info.documentPath = reinterpret_cast<const char16_t*>(pages.NoAccess() - 1);
  EXPECT_EQ(ReadHostInfo(&info).documentPath, u"");
}

TEST(HostInfo, WhatAnImportWritesBackAnExportReads) {
  ZQ_HostInfo info{};
  info.version = 1700;
  info.flags = ZQ_EXCHANGE_TITLE;
  info.cleared = 7;
  info.title = AllocateMemoryHandle(10);
  const ImportHostInfo host(&info);
  DocInfoRecord docInfo;
  docInfo.SetPage(100, 200, {1, 2, 3, 4});
  docInfo.SetTitle(u"Title");
  // The options read from the block carry its title flag; with empty options, as further down, the
  // title handle is left alone.
  host.WriteBackHostInfo(docInfo, host.ReadHostInfo(0));
  EXPECT_TRUE(info.cleared == 0);

  const ExportHostInfo given = ReadHostInfo(&info);
  EXPECT_EQ(given.title, u"Title");
  EXPECT_EQ(given.page.height, 200u);
  EXPECT_EQ(given.page.margins, (Sides<I16>{1, 2, 3, 4}));
  EXPECT_EQ(given.page.background, kNoBackground);

  host.WriteBackHostInfo({}, {});
  EXPECT_TRUE(info.title != nullptr) << "the title is the host's without the flag";
  host.WriteBackHostInfo({}, host.ReadHostInfo(0));
  EXPECT_TRUE(info.title == nullptr);
  EXPECT_EQ(ReadHostInfo(WildPointer<ZQ_HostInfo>()).page.width, 0u);
}

}  // namespace
}  // namespace zq
