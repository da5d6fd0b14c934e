// The call itself, and the parts around the text.
#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "support/export_helpers.h"
#include "support/pages.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

ByteVector Greeting(uint16_t version = kHostVersion17) {
  BlockBuilder block = StyledBlock(version);
  block.Body().Text(u"Hello");
  return block.Build();
}

class ExportToFile : public testing::Test {
 protected:
  // Leaves 50004 bytes in the file, "head" and 50000 dots, with the position at 4, just behind
  // "head".
  ExportToFile() {
    std::fputs(("head" + std::string(50000, '.')).c_str(), m_file.get());
    std::fflush(m_file.get());
    std::fseek(m_file.get(), 4, SEEK_SET);
    // The export is given the descriptor and not the stream, so the seek has to reach the
    // descriptor's own offset before the call.
    std::fflush(m_file.get());
  }

  uint16_t Run(ByteSpan block, uint32_t* size) {
    return ZQ_Export(HostHandle(block).Get(), ZQ_FileFromDescriptor(fileno(m_file.get())), nullptr,
                     nullptr, size);
  }

  // Reads from the start wherever the export left the position. The buffer has room for more than
  // the original 50004 bytes, so a tail that was not cut off shows in the size.
  ByteVector Content() {
    ByteVector bytes(100000);
    std::rewind(m_file.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), m_file.get()));
    return bytes;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{std::tmpfile(), std::fclose};
};

TEST_F(ExportToFile, CutsTheFileAtItsPosition) {
  uint32_t size = 0;
  ASSERT_EQ(Run(Greeting(), &size), 0);
  const ByteVector content = Content();
  // The reported size counts the package alone, without the four bytes before it. Any dots left
  // behind the package would make the file longer than this sum.
  ASSERT_EQ(content.size(), 4 + size);
  // A ZIP archive begins with PK, so these six bytes show that the package starts exactly at the
  // old position and leaves what precedes it.
  EXPECT_EQ(std::string(content.begin(), content.begin() + 6), "headPK");
  EXPECT_THAT(UnpackedDocx(ByteSpan(content).subspan(4)).Xml(), HasSubstr("Hello"));
}

TEST_F(ExportToFile, LeavesTheFileAloneOnFailure) {
  BlockBuilder block = StyledBlock();
  block.Body().StartSection(7).Text(u"no such section");
  EXPECT_EQ(Run(block.Build(), nullptr), 2);
  // 4 + 50000 bytes, as the constructor wrote them: the failed export neither cut the file nor
  // added to it.
  EXPECT_EQ(Content().size(), 50004u);
}

TEST_F(ExportToFile, IgnoresASizePointerThatIsNotWritable) {
  const GuardedPages pages;
  // An unwritable size pointer does not fail the export, whereas an unwritable package pointer is
  // refused with 5 in RefusesBadArguments.
  EXPECT_EQ(Run(Greeting(), reinterpret_cast<uint32_t*>(pages.ReadOnly())), 0);
}

TEST(Export, WritesThePartsOfAPlainDocumentForEveryHostVersion) {
  for (const uint16_t version : {kHostVersion14, kHostVersion15, kHostVersion16, kHostVersion17}) {
    const UnpackedDocx docx = Export(Greeting(version));
    EXPECT_THAT(
        docx.PartNames(),
        ElementsAre("/[Content_Types].xml", "/_rels/.rels", "/docProps/app.xml",
                    "/docProps/core.xml", "/word/_rels/document.xml.rels", "/word/document.xml",
                    "/word/fontTable.xml", "/word/settings.xml", "/word/styles.xml"));
    EXPECT_EQ(BodyXml(docx), PlainParagraphXml(PlainRunXml("Hello")));
    // The same text is expected for all four versions, so it does not follow the version of the
    // block.
    EXPECT_EQ(docx.ContentOf("Properties", "/docProps/app.xml"),
              "<Application>ZQ_DOX 17.0.140.502</Application>");
    EXPECT_EQ(docx.Elements("dc:title", "/docProps/core.xml").size(), 1u);
  }
}

TEST(Export, RefusesBadArguments) {
  const HostHandle block(Greeting());
  const GuardedPages pages;
  void* package = nullptr;
  EXPECT_EQ(ZQ_Export(nullptr, ZQ_NO_FILE, &package, nullptr, nullptr), 1);
  // With neither a file nor a package pointer the result would have nowhere to go, which gives 5,
  // as does the pointer to a read-only page below.
  EXPECT_EQ(ZQ_Export(block.Get(), ZQ_NO_FILE, nullptr, nullptr, nullptr), 5);
  EXPECT_EQ(ZQ_Export(block.Get(), ZQ_NO_FILE, reinterpret_cast<void**>(pages.ReadOnly()), nullptr,
                      nullptr),
            5);
  // Versions are bounded on both sides: 1399 and 1701 are refused, while the four versions of the
  // test above are accepted.
  EXPECT_EQ(TryExport(Greeting(1399)).code, FilterError::BadVersion);
  EXPECT_EQ(TryExport(Greeting(1701)).code, FilterError::BadVersion);
}

TEST(Export, TakesANullFileForNoFile) {
  void* package = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(ZQ_Export(HostHandle(Greeting()).Get(), nullptr, &package, nullptr, &size), ZQ_OK);
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(ZQ_HandleSize(package), size);
  // The package is handed over to the caller, who has to free it.
  ZQ_FreeHandle(package);
}

TEST(Export, RefusesABlockWithoutSections) {
  EXPECT_EQ(TryExport(StyledBlock().WithoutSections().Build()).code, FilterError::Internal);

  BlockBuilder contradictory = StyledBlock();
  // Here the text itself refers to section 1, which the block no longer has. That is reported as
  // bad content, unlike the block above, where only the sections are absent.
  contradictory.WithoutSections().Body().StartSection(1).Text(u"Hello");
  EXPECT_EQ(TryExport(contradictory.Build()).code, FilterError::BadContent);
}

// Whether a code comes with a package is checked by TryExport, the rest by the sanitizers.
TEST(Export, SurvivesDamageToAnyByte) {
  // A list paragraph, a bookmark and a section with two columns give the damage more kinds of
  // records to hit than plain text would.
  BlockBuilder block = StyledBlock();
  block.Body().StartSection(1).Paragraph(u"a", ListParagraph(ListType::Decimal, 2));
  block.Body().StartSection(2).Mark(MarkType::Bookmark, u"m", u"b\x01");
  block.Section(2).columns.count = 2;
  const ByteVector sound = block.Build();
  for (size_t at = 0; at < sound.size(); ++at) {
    // Each proper prefix has to be refused, from the empty one at 0 to the one that lacks just the
    // last byte.
    EXPECT_NE(TryExport(ByteSpan(sound).first(at)).code, FilterError::Ok) << at;
    ByteVector damaged = sound;
    // Even positions change a little and odd ones in every bit, so that a length or count becomes
    // slightly wrong or wildly so. A byte 0x01 turns into 0x04 or 0xFE; sums above 255 wrap
    // around.
    damaged[at] = static_cast<uint8_t>(at % 2 == 0 ? sound[at] + 3 : ~sound[at]);
    // The code is not compared, since a changed byte may still leave a readable block, such as one
    // with another letter in its text.
    TryExport(damaged);
  }
}

TEST(Export, PrefersTheInformationBlockToTheDocument) {
  BlockBuilder builder = StyledBlock();
  builder.SetTitle(u"Own <title>");
  builder.SetDocumentPath(u"https://example.org/a/b.docx");
  builder.Info().page.background = Rgb(1, 2, 3);
  const ByteVector block = builder.Build();

  const UnpackedDocx own = Export(block);
  EXPECT_EQ(own.ContentOf("dc:title", "/docProps/core.xml"), "Own &lt;title&gt;");
  EXPECT_EQ(own.ContentOf("HyperlinkBase", "/docProps/app.xml"), "https://example.org/a/");
  EXPECT_THAT(own.ContentOf("w:document"), StartsWith("<w:background w:color='010203'/><w:body>"));

  // The length of 5 takes in the NUL that ends the literal, which does not appear in the title
  // written.
  const HostHandle title(BytesOf(std::u16string_view(u"Host", 5)));
  ZQ_HostInfo info{};
  info.flags = ZQ_EXCHANGE_TITLE;
  info.title = title.Get();
  info.documentPath = u"file:///C:/My%20Files/b.docx";
  info.background = kAutoColor;
  const UnpackedDocx hosts = Export(block, &info);
  EXPECT_EQ(hosts.ContentOf("dc:title", "/docProps/core.xml"), "Host");
  // The file name is cut off, and the file URL becomes a Windows path: %20 is decoded to a space
  // and slashes turn into backslashes.
  EXPECT_EQ(hosts.ContentOf("HyperlinkBase", "/docProps/app.xml"), "C:\\My Files\\");
  // The host's automatic colour counts as a choice of its own: it replaces the document's 010203,
  // and no background is written.
  EXPECT_THAT(hosts.Xml(), Not(HasSubstr("w:background")));
}

// The block that a host starts from gives nothing of its own.
TEST(Export, AnInitialisedInformationBlockLeavesThePageToTheDocument) {
  BlockBuilder builder = StyledBlock();
  builder.Info().page.background = Rgb(1, 2, 3);
  builder.Body().Text(u"Hello");
  const ByteVector block = builder.Build();
  ZQ_HostInfo info;
  ZQ_InitHostInfo(&info, ZQ_MAX_HOST_VERSION);
  // Equal to an export without any host information, so the initialised block does not replace the
  // document's background, as kAutoColor does in the test above.
  EXPECT_EQ(Export(block, &info).Xml(), Export(block).Xml());
}

TEST(Export, HasNoDefaultTabStopsWhenAFormatDoesWithout) {
  EXPECT_EQ(Export(Greeting()).ContentOf("w:settings", "/word/settings.xml"),
            "<w:defaultTabStop w:val='1134'/>");

  HostParaFormat bare = PlainParagraph();
  bare.tabs = {};
  BlockBuilder block = StyledBlock();
  // One paragraph without tabs is enough to make the setting 0, as it is written once for the
  // whole document.
  block.Body().Paragraph(u"a").Paragraph(u"b", bare);
  EXPECT_EQ(Export(block.Build()).ContentOf("w:settings", "/word/settings.xml"),
            "<w:defaultTabStop w:val='0'/>");
}

TEST(Export, ListsEachFaceOnceWithItsStrongestCharacterSet) {
  BlockBuilder block = StyledBlock();
  const auto use = [&block](std::u16string_view face, uint8_t charset, uint8_t pitchAndFamily) {
    RunLook look{.font = PlainFont(face)};
    look.font.charset = charset;
    look.font.pitchAndFamily = pitchAndFamily;
    block.Body().Text(u"x", look);
  };
  // For these two names the run's own values do not count: arial is written as Arial with set 00
  // despite its 161, and SYMBOL as Symbol with 02 despite its 0.
  use(u"arial", 161, 0);
  use(u"SYMBOL", 0, 0);
  // Set 0 wins over 161, though it comes second. Family and pitch stay those of the first use: in
  // 0x31 the 3 means modern and the 1 fixed.
  use(u"Greek", 161, 0x31);
  use(u"Greek", 0, 0);
  // 134, or 86 in hexadecimal, wins over the later 128. The upper digit of 0x63 names no known
  // family, which gives auto, and the lower 3 gives the default pitch.
  use(u"Asian", 134, 0x63);
  use(u"Asian", 128, 0);
  // The later 2 wins over 0, so strength decides and not order. 0x52 is decorative and variable,
  // and the second use, with 0, does not erase that.
  use(u"Dings", 0, 0x52);
  use(u"Dings", 2, 0);
  const auto font = [](std::string name, std::string charset, std::string family,
                       std::string pitch) {
    return "<w:font w:name='" + name + "'><w:charset w:val='" + charset + "'/><w:family w:val='" +
           family + "'/><w:pitch w:val='" + pitch + "'/></w:font>";
  };
  // Faces are compared in order. Times New Roman is listed although none of the runs above asks
  // for it.
  EXPECT_THAT(
      Export(block.Build()).Elements("w:font", "/word/fontTable.xml"),
      ElementsAre(font("Arial", "00", "swiss", "variable"),
                  font("Times New Roman", "00", "roman", "variable"),
                  font("Symbol", "02", "roman", "variable"), font("Greek", "00", "modern", "fixed"),
                  font("Asian", "86", "auto", "default"),
                  font("Dings", "02", "decorative", "variable")));
}

}  // namespace
}  // namespace zq
