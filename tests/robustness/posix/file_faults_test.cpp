// Files that take or give less than they promise.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "support/export_helpers.h"

namespace zq {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const char* path, const char* mode) { return {std::fopen(path, mode), std::fclose}; }

uint16_t ExportTo(const File& file) {
  constexpr uint32_t kUntouched = 7;
  uint32_t size = kUntouched;
  const uint16_t code =
      ZQ_Export(HostHandle(StyledBlock().Build()).Get(), ZQ_FileFromDescriptor(fileno(file.get())),
                nullptr, nullptr, &size);
  EXPECT_EQ(size == kUntouched, code != ZQ_OK);
  return code;
}

TEST(FileFaults, AFullDiskFailsTheExport) {
  const File full = Open("/dev/full", "w");
  if (!full) GTEST_SKIP();
  EXPECT_EQ(ExportTo(full), ZQ_WRITE_FAILED);
}

TEST(FileFaults, AShortWriteLeavesNoPieceOfThePackage) {
  const File file(std::tmpfile(), std::fclose);
  ASSERT_EQ(write(fileno(file.get()), "lead", 4), 4);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{500, usual.rlim_max};

  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const uint16_t code = ExportTo(file);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(code, ZQ_WRITE_FAILED);
  EXPECT_EQ(lseek(fileno(file.get()), 0, SEEK_CUR), 4);
  EXPECT_EQ(lseek(fileno(file.get()), 0, SEEK_END), 4);
}

// The kernel's attribute files claim a whole page, and hold a few bytes.
TEST(FileFaults, AShortReadFailsTheImport) {
  const File file = Open("/sys/devices/system/cpu/online", "r");
  if (!file || lseek(fileno(file.get()), 0, SEEK_END) < 1000) GTEST_SKIP();
  lseek(fileno(file.get()), 0, SEEK_SET);
  uint64_t slot = kHostVersion17;
  EXPECT_EQ(ZQ_Import(nullptr, ZQ_FileFromDescriptor(fileno(file.get())), nullptr, &slot, nullptr,
                      nullptr),
            ZQ_READ_FAILED);
  EXPECT_EQ(slot, 0U);
}

}  // namespace
}  // namespace zq
