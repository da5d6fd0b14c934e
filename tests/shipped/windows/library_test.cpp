// The DLL as a host finds it.
#include <gmock/gmock.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/docx.h"
#include "zqdox/filter.h"

namespace zq {
namespace {

// Loads the DLL anew for each test and unloads it afterwards. The member initializer does the
// loading, so SetUp only has to stop the test when the handle is null.
class Dll : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_module) << GetLastError(); }
  ~Dll() override {
    FreeLibrary(m_module);
    // The module must be gone after one FreeLibrary, which also shows that no test left a second
    // reference to it.
    EXPECT_FALSE(GetModuleHandleA("zqdox.dll"));
  }

  HMODULE Module() const { return m_module; }

  template <class Function>
  Function* At(int ordinal) const {
    // The step through void (*)() is the form that GCC accepts without a warning about casts
    // between unlike function types.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(m_module, MAKEINTRESOURCEA(ordinal))));
  }

  uint16_t Import(void* input, uint64_t& slot) const {
    // The slot works both ways: it carries the host's version in and, after ZQ_OK, the handle of
    // the document out.
    slot = ZQ_MAX_HOST_VERSION;
    return At<decltype(ZQ_Import)>(5)(input, ZQ_NO_FILE, nullptr, &slot, nullptr, nullptr);
  }

  template <class T>
  const T* InImage(DWORD offset) const {
    // A module handle is the address at which the image is mapped, so offsets from the image's
    // headers can be added to it directly.
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(m_module) + offset);
  }

  template <class T>
  const T* Directory(int index) const {
    const auto* headers = InImage<IMAGE_NT_HEADERS>(InImage<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return InImage<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
  }

 private:
  HMODULE m_module = LoadLibraryA(ZQDOX_LIBRARY);
};

void* HandleOf(const ByteVector& bytes) {
  void* handle = ZQ_AllocHandle(bytes.size());
  std::ranges::copy(bytes, static_cast<uint8_t*>(ZQ_LockHandle(handle)));
  ZQ_UnlockHandle(handle);
  return handle;
}

TEST_F(Dll, ExportsThreeFunctionsAtTheirOrdinals) {
  // This counts the slots of the address table, gaps included. Three slots and the names at 5, 6
  // and 7 leave no room for a further ordinal.
  EXPECT_EQ(Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT)->NumberOfFunctions, 3U);
  int ordinal = 5;
  for (const char* name : {"ZQ_Import", "ZQ_Export", "GetFilterInfo"}) {
    ASSERT_TRUE(GetProcAddress(Module(), name)) << name;
    EXPECT_EQ(GetProcAddress(Module(), name),
              GetProcAddress(Module(), MAKEINTRESOURCEA(ordinal++)));
  }
}

TEST_F(Dll, NeedsSystemLibrariesOnly) {
  std::vector<std::string> names;
  // The import table has no count; a descriptor whose fields are zero ends it.
  for (const auto* library = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
       library->Name != 0; ++library) {
    // Import names may come in any case. The lowering happens in the copy inside the vector, not
    // in the image.
    CharLowerA(names.emplace_back(InImage<char>(library->Name)).data());
  }
  // Without this, an empty list would pass the subset check below.
  EXPECT_THAT(names, testing::Contains("kernel32.dll"));
  EXPECT_THAT(names, testing::IsSubsetOf(
                         {"gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "user32.dll"}));
}

TEST_F(Dll, CarriesItsVersion) {
  char text[32] = {};
  LoadStringA(Module(), 101, text, sizeof text);
  EXPECT_STREQ(text, "ZQ_DOX 17.0.140.502");

  const HRSRC resource = FindResource(Module(), MAKEINTRESOURCE(VS_VERSION_INFO), RT_VERSION);
  ASSERT_TRUE(resource);
  // Three 16-bit fields take 6 bytes and the key "VS_VERSION_INFO" with its NUL takes 32; the sum
  // of 38 is padded to 40, a multiple of four.
  constexpr size_t kHeadSize = 40;
  const auto* version = reinterpret_cast<const VS_FIXEDFILEINFO*>(
      static_cast<const char*>(LockResource(LoadResource(Module(), resource))) + kHeadSize);
  // Each half packs two parts of the version, the first in the high word: 17.0 here and 140.502
  // below.
  EXPECT_EQ(version->dwFileVersionMS, 17U << 16);
  EXPECT_EQ(version->dwFileVersionLS, 140U << 16 | 502);
}

TEST_F(Dll, ConvertsInEveryApartmentAndLeavesItAsItWas) {
  const auto convert = [&] {
    void* input = HandleOf(DocxBuilder("<w:p><w:r><w:t>ordinal</w:t></w:r></w:p>").Build());
    uint64_t slot = 0;
    ASSERT_EQ(Import(input, slot), ZQ_OK);
    void* document = reinterpret_cast<void*>(slot);
    void* package = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(At<decltype(ZQ_Export)>(6)(document, ZQ_NO_FILE, &package, nullptr, &size), ZQ_OK);
    const UnpackedDocx docx({static_cast<const uint8_t*>(ZQ_LockHandle(package)), size});
    EXPECT_EQ(docx.ContentOf("w:t"), "ordinal");
    EXPECT_EQ(docx.ContentOf("Application", "/docProps/app.xml"), "ZQ_DOX 17.0.140.502");
    // The caller owns all three handles, the input included, as the import does not free it.
    for (void* handle : {input, document, package}) ZQ_FreeHandle(handle);
  };
  for (const DWORD model : {COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED}) {
    // In each round this first conversion runs without an apartment. The S_OK that follows shows
    // that it left none behind.
    convert();
    ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
    convert();
    // S_FALSE means that the apartment is still there with the same model. It counts as a success
    // too, hence the two calls of CoUninitialize, which leave the thread free for the next model.
    EXPECT_EQ(CoInitializeEx(nullptr, model), S_FALSE);
    CoUninitialize();
    CoUninitialize();
  }
}

TEST_F(Dll, AMachineFaultIsACodeAndUnlocksTheInput) {
  // The search for the package's end record runs into a page that the handle only claims to have.
  void* input = HandleOf(ByteVector(1 << 20));
  // Protection covers whole pages. With pages of 4096 bytes, the one that holds this address ends
  // at least 5904 bytes before the end of the block, so no neighbouring memory is affected.
  void* page = static_cast<uint8_t*>(ZQ_LockHandle(input)) + ZQ_HandleSize(input) - 10000;
  ZQ_UnlockHandle(input);
  DWORD protection = 0;
  ASSERT_TRUE(VirtualProtect(page, 1, PAGE_NOACCESS, &protection));
  uint64_t slot = 0;
  EXPECT_EQ(Import(input, slot), ZQ_INTERNAL);
  // The lock count has to be back at zero although the fault struck while the input was being
  // read.
  EXPECT_EQ(GlobalFlags(input) & GMEM_LOCKCOUNT, 0U);

  // With the page readable again, the same input is merely a bad package, which shows that the
  // library still works after the fault.
  VirtualProtect(page, 1, protection, &protection);
  EXPECT_EQ(Import(input, slot), ZQ_BAD_INPUT);
  ZQ_FreeHandle(input);
}

}  // namespace
}  // namespace zq
