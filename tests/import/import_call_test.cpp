// What a host sees of ZQ_Import itself: its arguments, its codes and the information block.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "frame/global_block.h"
#include "hostdoc/records/stored_text.h"
#include "platform/memory_handle.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/pages.h"
#include "support/pipe.h"
#include "support/printers.h"

namespace zq {
namespace {

ByteVector PackageOf(const std::string& text) { return DocxBuilder(ParagraphXml(text)).Build(); }

GlobalBlock HandleOf(ByteSpan bytes) {
  GlobalBlock block;
  block.Allocate(bytes.size());
  std::ranges::copy(bytes, block.Lock().begin());
  return block;
}

// A handle that the test frees, as a host would.
using HostHandle = std::unique_ptr<void, void (*)(void*)>;
HostHandle Own(void* handle) { return {handle, FreeMemoryHandle}; }

std::u16string TextIn(void* handle) { return TextUpToNul(GlobalBlock::Borrow(handle).Lock()); }

// Gives each test a temporary file and guarded memory pages, from which it can offer input as a
// file or at an address. Call runs ZQ_Import and keeps the parsed output for Result, which may be
// read just after a call that returned Ok.
class ImportCall : public testing::Test {
 protected:
  ~ImportCall() override { std::fclose(m_file); }

  // Leaves the file at the package, which follows `lead` other bytes.
  void* FileOf(const ByteVector& package, off_t lead) {
    const ByteVector other(static_cast<size_t>(lead), 'x');
    if (lead != 0) std::fwrite(other.data(), 1, other.size(), m_file);
    std::fwrite(package.data(), 1, package.size(), m_file);
    // The import reads through the descriptor, past the stdio buffer, so the bytes must be written
    // out before the descriptor is moved.
    std::fflush(m_file);
    lseek(fileno(m_file), lead, SEEK_SET);
    return ZQ_FileFromDescriptor(fileno(m_file));
  }
  off_t FilePosition() const { return lseek(fileno(m_file), 0, SEEK_CUR); }

  // The package ends where the memory stops being writable.
  const void* AddressOf(const ByteVector& package) {
    // The read-only page follows the writable memory directly, so the package's last byte is the
    // last writable one.
    uint8_t* const start = m_pages.ReadOnly() - package.size();
    std::ranges::copy(package, start);
    return start;
  }

  // The slot works both ways: it carries the host's version in, 1700 by default, and the output
  // handle out. The check holds for each call made here: on failure the slot must be 0, on success
  // it must not.
  FilterError Call(void* input, void* file, const void* address, uint64_t slot = 1700,
                   ZQ_HostInfo* info = nullptr) {
    const FilterError code{ZQ_Import(input, file, address, &slot, info, nullptr)};
    EXPECT_EQ(slot != 0, code == FilterError::Ok);
    // Drops the output of an earlier call, so that a failed one cannot be mistaken for it.
    m_result.reset();
    if (code == FilterError::Ok) {
      // The host owns the output handle, so it is freed at the end of this block. Result is read
      // later, so the view must not depend on the handle's memory.
      const HostHandle output = Own(reinterpret_cast<void*>(slot));
      m_result.emplace(GlobalBlock::Borrow(output.get()).Lock());
    }
    return code;
  }
  const BlockView& Result() const { return m_result.value(); }

  GuardedPages m_pages;
  std::FILE* m_file = std::tmpfile();

 private:
  std::optional<BlockView> m_result;
};

TEST_F(ImportCall, AHandleGoesBeforeAFileAndAFileBeforeAnAddress) {
  const ByteVector package = PackageOf("handle");
  const HostHandle input = Own(HandleOf(package).HandOver());
  // The 7 leading bytes show that reading starts at the file's current position. If that is still
  // 7 after the first call, the file was not touched.
  void* const file = FileOf(PackageOf("file"), 7);
  const void* const address = AddressOf(PackageOf("address"));

  ASSERT_EQ(Call(input.get(), file, address), FilterError::Ok);
  EXPECT_EQ(Result().Text(), u"handle\n");
  EXPECT_EQ(FilePosition(), 7);
  GlobalBlock stillTheHosts = GlobalBlock::Borrow(input.get());
  EXPECT_TRUE(std::ranges::equal(stillTheHosts.Lock(), package));

  ASSERT_EQ(Call(nullptr, file, address), FilterError::Ok);
  EXPECT_EQ(Result().Text(), u"file\n");
  // Both values mean that there is no file, so the address gets its turn.
  for (void* const none : {ZQ_NO_FILE, static_cast<void*>(nullptr)}) {
    ASSERT_EQ(Call(nullptr, none, address), FilterError::Ok);
    EXPECT_EQ(Result().Text(), u"address\n");
  }
}

// Descriptor 0 is a file like any other, not the null handle.
TEST_F(ImportCall, ReadsStandardInputByItsDescriptor) {
  const void* const address = AddressOf(PackageOf("address"));
  FileOf(PackageOf("standard input"), 0);
  const int standardInput = dup(0);
  ASSERT_EQ(dup2(fileno(m_file), 0), 0);
  const FilterError code = Call(nullptr, ZQ_FileFromDescriptor(0), address);
  // Standard input is put back before the first assertion on the result, because a failing ASSERT
  // leaves the function at once.
  dup2(standardInput, 0);
  close(standardInput);
  ASSERT_EQ(code, FilterError::Ok);
  EXPECT_EQ(Result().Text(), u"standard input\n");
}

// More than a pipe holds at once, so that it comes in pieces.
TEST_F(ImportCall, ReadsAPipeToItsEnd) {
  std::string body;
  std::u16string text;
  uint32_t noise = 1;
  for (int paragraph = 0; paragraph < 100; ++paragraph) {
    std::string letters;
    for (int i = 0; i < 3000; ++i) {
      // Pseudo-random letters compress badly, so the package stays large: 100 paragraphs of 3,000
      // letters at about 4.7 bits each are some 176 KB. The unsigned multiplication wraps by
      // definition, and the same text comes out in each run.
      noise = noise * 1103515245 + 12345;
      letters += static_cast<char>('a' + (noise >> 16) % 26);
    }
    body += ParagraphXml(letters);
    text += std::u16string(letters.begin(), letters.end()) + u"\n";
  }
  const FilledPipe pipe(DocxBuilder(body).Build());
  ASSERT_EQ(Call(nullptr, ZQ_FileFromDescriptor(pipe.Output()), nullptr), FilterError::Ok);
  EXPECT_EQ(Result().Text(), text);

  // A pipe that ends at once was read without an error, so the code is BadInput and not
  // ReadFailed.
  const FilledPipe empty({});
  EXPECT_EQ(Call(nullptr, ZQ_FileFromDescriptor(empty.Output()), nullptr), FilterError::BadInput);
}

TEST_F(ImportCall, APackageAtAnAddressNeedNotFillItsMemory) {
  // ZQ_Import is given no length. Other memory follows the package here, so its end has to be
  // found from the package itself.
  std::ranges::copy(PackageOf("address"), m_pages.Writable());
  ASSERT_EQ(Call(nullptr, ZQ_NO_FILE, m_pages.Writable()), FilterError::Ok);
  EXPECT_EQ(Result().Text(), u"address\n");
}

TEST_F(ImportCall, InputThatIsNotThereHasItsCodes) {
  EXPECT_EQ(Call(nullptr, ZQ_NO_FILE, nullptr), FilterError::ReadFailed);
  EXPECT_EQ(Call(nullptr, nullptr, nullptr), FilterError::ReadFailed);
  // An address that cannot be read counts as bad input, whereas having no source at all is a
  // failed read.
  EXPECT_EQ(Call(nullptr, ZQ_NO_FILE, m_pages.NoAccess()), FilterError::BadInput);
  void* const file = FileOf(PackageOf("a"), 0);
  EXPECT_EQ(Call(nullptr, file, nullptr), FilterError::Ok);
  EXPECT_EQ(Call(nullptr, file, nullptr), FilterError::BadInput);  // now at its end
}

TEST_F(ImportCall, ASlotThatCannotBeWrittenFailsBeforeAnythingIsRead) {
  void* const file = FileOf(PackageOf("a"), 0);
  // The last slot begins 4 bytes before the read-only page, so half of its 8 bytes can be written
  // and half cannot. The file position afterwards proves that nothing was read.
  for (uint8_t* slot : {static_cast<uint8_t*>(nullptr), m_pages.ReadOnly(), m_pages.NoAccess(),
                        m_pages.ReadOnly() - 4}) {
    EXPECT_EQ(
        ZQ_Import(nullptr, file, nullptr, reinterpret_cast<uint64_t*>(slot), nullptr, nullptr),
        ZQ_WRITE_FAILED);
  }
  EXPECT_EQ(FilePosition(), 0);
}

TEST_F(ImportCall, TheVersionIsTheBlocksOrElseTheLowBitsOfTheSlot) {
  const void* const address = AddressOf(PackageOf("a"));
  // Returns 0 for a refused version. Both returns need the same type for the lambda's type to be
  // deduced, hence uint16_t{0}.
  const auto version = [&](uint64_t slot, ZQ_HostInfo* info) {
    const FilterError code = Call(nullptr, ZQ_NO_FILE, address, slot, info);
    if (code == FilterError::Ok) return Result().Document().Version();
    EXPECT_EQ(code, FilterError::BadVersion);
    return uint16_t{0};
  };
  // A version above the newest is lowered to it, 1750 to 1700, and one below 1400 is refused. Of
  // the slot just the low 16 bits count: the third value has other bits set above 1599.
  EXPECT_EQ(version(1400, nullptr), 1400);
  EXPECT_EQ(version(1750, nullptr), 1700);
  EXPECT_EQ(version(0xABCD0000'00010000 + 1599, nullptr), 1599);
  EXPECT_EQ(version(1399, nullptr), 0);

  ZQ_HostInfo info = HostInfo(1600);
  EXPECT_EQ(version(1399, &info), 1600);
  info.version = 1399;
  EXPECT_EQ(version(1700, &info), 0);
  // A host block in read-only memory is passed over, and the version comes from the slot again.
  EXPECT_EQ(version(1500, reinterpret_cast<ZQ_HostInfo*>(m_pages.ReadOnly())), 1500);
  // The version is checked before the input, or the missing source would give ReadFailed.
  EXPECT_EQ(Call(nullptr, ZQ_NO_FILE, nullptr, 1399), FilterError::BadVersion);
}

TEST(ImportVersions, EachGetsOnlyWhatItKnows) {
  const std::string body =
      "<w:p><w:r><w:br w:type='column'/></w:r></w:p>" + SectionXml("<w:cols w:num='2'/>");
  // The versions stand on both sides of each change: the column break and 28 more bytes per
  // section come with 1500, another 44 bytes with 1600.
  const struct {
    uint16_t version;
    std::u16string_view text;
    uint32_t sectionSize;
  } cases[] = {
      {1400, u"", 50},
      {1499, u"", 50},
      {1500, u"\x0E\n", 50 + 28},
      {1599, u"\x0E\n", 50 + 28},
      {1600, u"\x0E\n", 50 + 28 + 44},
      {1700, u"\x0E\n", 50 + 28 + 44},
  };
  for (const auto& [version, text, sectionSize] : cases) {
    const BlockView view = ImportBody(body, HostInfo(version));
    EXPECT_EQ(view.Text(), text) << version;
    EXPECT_EQ(view.Section(1).header.size, sectionSize) << version;
  }
}

TEST(ImportCodes, TellWhatIsWrongWithThePackage) {
  using enum FilterError;
  const auto codeOf = [](const DocxBuilder& docx) { return TryImport(docx.Build()).code; };
  EXPECT_EQ(TryImport(ByteVector(100, 'x')).code, BadInput);
  // With neither relationships nor content types, nothing leads to the main part.
  EXPECT_EQ(codeOf(DocxBuilder().Remove("/_rels/.rels").Raw("/[Content_Types].xml", "<Types/>")),
            BadInput);
  EXPECT_EQ(codeOf(DocxBuilder().Raw(kMainPart, WrapXml("w:hdr", "<w:body/>"))), BadInput);
  EXPECT_EQ(codeOf(DocxBuilder().Document("<w:p/>")), BadInput);
  EXPECT_EQ(codeOf(DocxBuilder().Remove(kMainPart)), BadInput);

  const std::string unclosed = "<w:p>";
  EXPECT_EQ(codeOf(DocxBuilder(unclosed)), BadContent);
  for (const auto part : {&DocxBuilder::Settings, &DocxBuilder::FontTable, &DocxBuilder::Theme,
                          &DocxBuilder::CoreProperties, &DocxBuilder::AppProperties}) {
    EXPECT_EQ(codeOf((DocxBuilder().*part)(unclosed)), BadContent);
  }
  // The section refers to the header, so its broken XML makes the import fail.
  const std::string section = SectionXml("<w:headerReference w:type='default' r:id='h'/>");
  EXPECT_EQ(codeOf(DocxBuilder(section).Header("h", unclosed)), BadContent);
}

TEST(ImportCodes, APartThatIsNamedButMissingIsNoFailure) {
  DocxBuilder docx(ParagraphXml("a"));
  for (const RelationshipType type :
       {RelationshipType::Styles, RelationshipType::Numbering, RelationshipType::Settings,
        RelationshipType::FontTable, RelationshipType::Theme}) {
    const std::string id = "missing" + std::to_string(static_cast<int>(type));
    docx.Internal(id, type, id + ".xml");
  }
  EXPECT_EQ(Import(docx).Text(), u"a\n");
}

TEST(ImportWriteBack, GivesTheFirstSectionsPageAndTouchesNothingElse) {
  const std::string first = SectionXml(
      "<w:pgSz w:w='9000' w:h='8000'/><w:pgMar w:left='1' w:top='2' w:right='3' "
      "w:bottom='4'/>");
  DocxBuilder docx;
  docx.Document("<w:background w:color='112233'/><w:body>" + ParagraphXml("a", first) +
                SectionXml() + "</w:body>")
      .CoreProperties("<dc:title>Title</dc:title>");
  ZQ_HostInfo info = HostInfo();
  std::memset(info.hostOwned1, 0xAB, sizeof info.hostOwned1);
  info.cleared = 7;
  info.title = &info;  // without the flag it is no handle

  // Starts from the block as passed in, so the comparison also covers the fields that must stay as
  // they were. The colour's bytes are reversed, 112233 becoming 0x332211, and the margins go left,
  // top, right, bottom. The page is that of the first section, not of the last.
  ZQ_HostInfo expected = info;
  expected.pageWidth = 9000;
  expected.pageHeight = 8000;
  for (int16_t side = 0; side < 4; ++side) expected.margins[side] = static_cast<int16_t>(side + 1);
  expected.background = 0x332211;
  expected.cleared = 0;
  const ImportResult result = TryImport(docx.Build(), info);
  EXPECT_EQ(std::memcmp(&result.info, &expected, sizeof expected), 0);

  const BlockView view(result.block);
  EXPECT_EQ(view.Page().width, 9000u);
  EXPECT_EQ(view.Page().margins, (Sides<I16>{1, 2, 3, 4}));
  EXPECT_EQ(view.Document().Title(), u"Title");

  // A failed import must leave the whole block alone, even the field that success clears.
  const ImportResult failed = TryImport(docx.Body("<w:p>").Build(), info);
  EXPECT_EQ(std::memcmp(&failed.info, &info, sizeof info), 0);
}

// The leak checker sees whether the old titles are freed.
TEST(ImportWriteBack, ReplacesTheTitleWhenAsked) {
  ZQ_HostInfo info = HostInfo(1700, ZQ_EXCHANGE_TITLE);
  // The bytes are the UTF-16 text o with its NUL. Each call takes over the handle it finds and
  // puts its own in its place, or null if the document has no title.
  info.title = HandleOf(ByteVector{'o', 0, 0, 0}).HandOver();
  info =
      TryImport(DocxBuilder().CoreProperties("<dc:title>A &amp; Ω</dc:title>").Build(), info).info;
  EXPECT_EQ(TextIn(info.title), u"A & Ω");
  EXPECT_TRUE(TryImport(DocxBuilder().Build(), info).info.title == nullptr);
}

TEST(ImportWriteBack, TheDocumentsPathIsTheHostsOrElseTheHyperlinkBase) {
  DocxBuilder docx;
  docx.AppProperties("<HyperlinkBase>C:/base/</HyperlinkBase>");
  ZQ_HostInfo info = HostInfo();
  // This path loses to the hyperlink base, and documentPath beats both. The result has backslashes
  // and ends with one.
  info.fallbackPath = u"C:\\fallback\\a.docx";
  EXPECT_EQ(Import(docx, info).Document().DocumentPath(), u"C:\\base\\");
  info.documentPath = u"C:\\own";
  EXPECT_EQ(Import(docx, info).Document().DocumentPath(), u"C:\\own\\");
}

}  // namespace
}  // namespace zq
