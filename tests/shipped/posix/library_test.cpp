// The library as a host finds it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/export_helpers.h"
#include "support/sample_document.h"
#include "zqdox/filter.h"

namespace zq {
namespace {

// There and back, and one call that fails.
void Convert(void* library, const HostHandle& input) {
  const auto import = reinterpret_cast<decltype(&ZQ_Import)>(dlsym(library, "ZQ_Import"));
  const auto exportBlock = reinterpret_cast<decltype(&ZQ_Export)>(dlsym(library, "ZQ_Export"));
  ZQ_HostInfo info = SampleHostInfo();
  uint64_t slot = 0;
  ASSERT_EQ(import(input.Get(), ZQ_NO_FILE, nullptr, &slot, &info, nullptr), ZQ_OK);
  void* const block = reinterpret_cast<void*>(slot);
  void* package = nullptr;
  EXPECT_EQ(exportBlock(block, ZQ_NO_FILE, &package, &info, nullptr), ZQ_OK);
  EXPECT_EQ(import(block, ZQ_NO_FILE, nullptr, &slot, &info, nullptr), ZQ_BAD_INPUT);
  ZQ_FreeHandle(block);
  ZQ_FreeHandle(package);
}

ptrdiff_t CountLines(const char* path) {
  std::ifstream file(path);
  return std::count(std::istreambuf_iterator<char>(file), {}, '\n');
}

TEST(Library, ExportsThreeFunctions) {
  FILE* list = popen(ZQDOX_NM " -D --defined-only --format=just-symbols '" ZQDOX_LIBRARY "'", "r");
  std::string names(1000, '\0');
  names.resize(std::fread(names.data(), 1, names.size(), list));
  pclose(list);
  EXPECT_EQ(names, "GetFilterInfo\nZQ_Export\nZQ_Import\n");
}

// The heap in use, the mappings and the open files.
struct Footprint {
  size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
  ptrdiff_t mappings = CountLines("/proc/self/maps");
  ptrdiff_t files = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
};

void ExpectNoGrowth(int rounds, const std::function<void()>& work) {
  // The freed blocks that the C library keeps for a thread count as in use until it ends.
  const auto repeat = [&](int times) {
    std::thread([&] {
      for (int i = 0; i < times; ++i) work();
    }).join();
  };
  // Until then the C library is still filling its other caches.
  repeat(20);
  const Footprint before;
  repeat(rounds);
  const Footprint after;
  EXPECT_LT(after.heap, before.heap + 10000);
  EXPECT_LE(after.mappings, before.mappings);
  EXPECT_EQ(after.files, before.files);
}

TEST(Library, AThousandCallsDoNotGrowTheProcess) {
  const HostHandle package(SampleDocument().Build());
  void* library = dlopen(ZQDOX_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  ExpectNoGrowth(1000, [&] { Convert(library, package); });
  dlclose(library);
}

TEST(Library, UnloadsWithoutATrace) {
  const HostHandle package(SampleDocument().Build());
  ExpectNoGrowth(200, [&] {
    void* library = dlopen(ZQDOX_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    Convert(library, package);
    dlclose(library);
  });
  EXPECT_FALSE(dlopen(ZQDOX_LIBRARY, RTLD_NOW | RTLD_NOLOAD));
}

}  // namespace
}  // namespace zq
