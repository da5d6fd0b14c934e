// The library as a host finds it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <string>

#include "zqdox/filter.h"

namespace zq {
namespace {

void LoadCallAndUnload() {
  void* library = dlopen(ZQDOX_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  const auto import = reinterpret_cast<decltype(&ZQ_Import)>(dlsym(library, "ZQ_Import"));
  uint64_t slot = ZQ_MAX_HOST_VERSION;
  EXPECT_NE(import(nullptr, ZQ_NO_FILE, nullptr, &slot, nullptr, nullptr), ZQ_OK);
  dlclose(library);
}

TEST(Library, ExportsThreeFunctions) {
  FILE* list = popen(ZQDOX_NM " -D --defined-only --format=just-symbols '" ZQDOX_LIBRARY "'", "r");
  std::string names(1000, '\0');
  names.resize(std::fread(names.data(), 1, names.size(), list));
  pclose(list);
  EXPECT_EQ(names, "GetFilterInfo\nZQ_Export\nZQ_Import\n");
}

TEST(Library, UnloadsWithoutATrace) {
  for (int i = 0; i < 20; ++i) LoadCallAndUnload();
  EXPECT_FALSE(dlopen(ZQDOX_LIBRARY, RTLD_NOW | RTLD_NOLOAD));

  const size_t before = mallinfo2().uordblks;
  for (int i = 0; i < 100; ++i) LoadCallAndUnload();
  EXPECT_LT(mallinfo2().uordblks, before + 10000);
}

}  // namespace
}  // namespace zq
