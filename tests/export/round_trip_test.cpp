// Links, fields and the page that go out and come back in: what both directions carry must not
// change.
#include <gmock/gmock.h>

#include "support/export_helpers.h"
#include "support/import_helpers.h"

namespace zq {
namespace {

using testing::ElementsAre;

// The record points at kNames, which has to be static to outlive the call.
ZQ_HostInfo KeepingFields() {
  // Each name ends in a zero, and the literal's own terminator adds a second one that closes the
  // list. A name that starts with a digit from 0 to 7 could not follow \0 directly, as it would be
  // read as part of the octal escape.
  static constexpr char16_t kNames[] = u"INCLUDETEXT\0QUOTE\0HYPERLINK\0MERGEFIELD\0";
  ZQ_HostInfo info = HostInfo(ZQ_MAX_HOST_VERSION, ZQ_FIELDS_BY_NAME);
  info.fieldNames = kNames;
  return info;
}

// Builds a field in five runs: begin, instruction, separate, the result r and end. The instruction
// is pasted in unescaped, so it must not hold an ampersand or a less-than sign; xml:space keeps
// its double blands for the importer.
std::string FieldXml(std::string_view instruction) {
  return "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText xml:space='preserve'>" +
         std::string(instruction) +
         "</w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>r</w:t>"
         "</w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>";
}

// Given and exported differ in the last case alone, where double blanks shrink to one. An unquoted
// argument is stored with its backslashes undoubled and gets them doubled again on export; a
// quoted one keeps its quotes and escapes as written.
TEST(RoundTrip, AFieldKeepsItsInstruction) {
  const struct {
    std::string given;
    std::u16string data;
    std::string exported;
  } cases[] = {
      {R"(INCLUDETEXT C:\\dir\\file.docx)", uR"(INCLUDETEXT|C:\dir\file.docx||)",
       R"(INCLUDETEXT C:\\dir\\file.docx)"},
      {R"(INCLUDETEXT "C:\\my dir\\" \c x\"y)", uR"(INCLUDETEXT|"C:\\my dir\\"|\c x"y||)",
       R"(INCLUDETEXT "C:\\my dir\\" \c x\"y)"},
      {R"(QUOTE "He said \"hi\"")", uR"(QUOTE|"He said \"hi\""||)", R"(QUOTE "He said \"hi\"")"},
      {R"(MERGEFIELD  a\\b  \* Upper \b "x")", uR"(MERGEFIELD|a\b|\* Upper|\b "x"||)",
       R"(MERGEFIELD a\\b \* Upper \b "x")"},
  };
  for (const auto& [given, data, exported] : cases) {
    const BlockView first = ImportBody("<w:p>" + FieldXml(given) + "</w:p>", KeepingFields());
    ASSERT_EQ(first.Marks().size(), 1U) << given;
    EXPECT_EQ(first.Marks()[0].DataWithBars(), data) << given;

    const ExportResult docx = TryExport(first.Bytes());
    EXPECT_EQ(UnpackedDocx(docx.package).ContentOf("w:instrText"), " " + exported + " ");
    // Reading the export back must give the same data as the first import, so an escape that is
    // lost or doubled on the way shows up here.
    const BlockView second(TryImport(docx.package, KeepingFields()).block);
    ASSERT_EQ(second.Marks().size(), 1U) << given;
    EXPECT_EQ(second.Marks()[0].DataWithBars(), data) << given;
  }
}

// An anchor alone makes a link without an address. The empty quotes must stay in both the
// instruction and the data, or the switch would move up into the place of the target.
TEST(RoundTrip, ALinkToABookmarkKeepsItsEmptyTarget) {
  const BlockView first = ImportBody(
      "<w:p><w:hyperlink w:anchor='_Toc1234' "
      "w:history='1'><w:r><w:t>r</w:t></w:r></w:hyperlink></w:p>",
      KeepingFields());
  const ExportResult docx = TryExport(first.Bytes());
  EXPECT_EQ(UnpackedDocx(docx.package).ContentOf("w:instrText"), R"( HYPERLINK "" \l "_Toc1234" )");
  const BlockView second(TryImport(docx.package, KeepingFields()).block);
  for (const BlockView* block : {&first, &second}) {
    ASSERT_EQ(block->Marks().size(), 1U);
    EXPECT_EQ(block->Marks()[0].DataWithBars(), uR"(HYPERLINK|""|\l "_Toc1234"||)");
  }
}

// A literal percent sign goes out as %25: a%41 is written as a%2541 and comes back as a%41, not as
// aA. The part after # travels in the \l switch and is joined on again by the import.
TEST(RoundTrip, ALinkComesBackAsALinkWhateverTheFlags) {
  BlockBuilder block = StyledBlock();
  block.Body().Mark(MarkType::LinkTarget, u"https://example.org/a%41#x%42", u"a");
  block.Body().Mark(MarkType::BookmarkLink, u"Top", u"b");
  const ByteVector package = TryExport(block.Build()).package;
  EXPECT_EQ(UnpackedDocx(package).ContentOf("w:instrText"),
            R"( HYPERLINK "https://example.org/a%2541" \l "x%2542" )");
  for (const uint32_t flags : {0U, uint32_t{ZQ_RELATIVE_PATHS}}) {
    const BlockView back(TryImport(package, HostInfo(ZQ_MAX_HOST_VERSION, flags)).block);
    EXPECT_THAT(back.Marks(),
                ElementsAre(testing::Field(&MarkView::data, u"https://example.org/a%41#x%42"),
                            testing::Field(&MarkView::data, u"Top")));
    EXPECT_EQ(back.Marks().at(0).type, MarkType::LinkTarget);
    EXPECT_EQ(back.Marks().at(1).type, MarkType::BookmarkLink);
  }
}

// The export stores the document's folder as the base and writes the link relative to it: from
// a/c/ to a/b/x.htm is ../b/x.htm. The import joins the two again.
TEST(RoundTrip, ARelativeLinkComesBackAgainstTheDocumentsFolder) {
  const struct {
    std::u16string document;
    std::u16string link;
    std::string base;
    std::string instruction;
  } cases[] = {
      {uR"(C:\Docs\Letter.docx)", uR"(C:\Docs\Report.pdf)", R"(C:\Docs\)",
       R"(HYPERLINK "Report.pdf")"},
      {u"http://host/a/c/doc.docx", u"http://host/a/b/x.htm", "http://host/a/c/",
       R"(HYPERLINK "../b/x.htm")"},
  };
  for (const auto& [document, link, base, instruction] : cases) {
    BlockBuilder block = StyledBlock();
    block.SetDocumentPath(document);
    block.Body().Mark(MarkType::LinkTarget, link, u"a");
    const ByteVector package = TryExport(block.Build()).package;
    const UnpackedDocx docx(package);
    EXPECT_EQ(docx.ContentOf("HyperlinkBase", "/docProps/app.xml"), base);
    EXPECT_EQ(docx.ContentOf("w:instrText"), " " + instruction + " ");

    const BlockView back(TryImport(package).block);
    ASSERT_EQ(back.Marks().size(), 1U);
    EXPECT_EQ(back.Marks()[0].data, link);
    // SetDocumentPath was not called for this block, so the folder it exports must have come in
    // with the package.
    const UnpackedDocx again(TryExport(back.Bytes()).package);
    EXPECT_EQ(again.ContentOf("HyperlinkBase", "/docProps/app.xml"), base);
    EXPECT_EQ(again.ContentOf("w:instrText"), " " + instruction + " ");
  }
}

// The last name of the base is dropped before the link is applied: a/c/doc.docx gives a/c/, and
// ../b/x.htm leads to a/b/x.htm. If doc.docx counted as a folder, the result would be a/c/b/x.htm.
TEST(RoundTrip, AStoredBaseThatNamesTheDocumentIsTakenFromItsFolder) {
  const BlockView block =
      Import(DocxBuilder("<w:p><w:hyperlink r:id='l'><w:r><w:t>a</w:t></w:r></w:hyperlink></w:p>")
                 .AppProperties("<HyperlinkBase>http://host/a/c/doc.docx</HyperlinkBase>")
                 .External("l", RelationshipType::Hyperlink, "../b/x.htm"));
  ASSERT_EQ(block.Marks().size(), 1U);
  EXPECT_EQ(block.Marks()[0].data, u"http://host/a/b/x.htm");
}

// A reader draws the page background only when the settings say so; the host always draws it.
TEST(RoundTrip, APageBackgroundStaysInSight) {
  DocxBuilder original;
  original.Document("<w:background w:color='102030'/><w:body><w:p/></w:body>")
      .Settings("<w:displayBackgroundShape/>");
  const BlockView first = Import(original);
  ASSERT_EQ(first.Page().background, Rgb(0x10, 0x20, 0x30));

  const ByteVector package = TryExport(first.Bytes()).package;
  const UnpackedDocx docx(package);
  EXPECT_THAT(docx.ContentOf("w:document"),
              testing::StartsWith("<w:background w:color='102030'/>"));
  EXPECT_EQ(docx.Elements("w:displayBackgroundShape", "/word/settings.xml").size(), 1U);
  EXPECT_EQ(BlockView(TryImport(package).block).Page().background, Rgb(0x10, 0x20, 0x30));

  // The setting goes with the background: a page without one must not gain it.
  const UnpackedDocx plain = Export(ImportBody("<w:p/>").Bytes());
  EXPECT_TRUE(plain.Elements("w:displayBackgroundShape", "/word/settings.xml").empty());
}

}  // namespace
}  // namespace zq
