// Inputs made to hurt. Each gives a code, and what is accepted converts both ways.
#include <gtest/gtest.h>

#include <algorithm>

#include "package/zip_records.h"
#include "robustness/crafting.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/media.h"
#include "support/printers.h"
#include "support/sample_document.h"

namespace zq {
namespace {

using enum FilterError;

ByteVector WithDoctype(const std::string& entities) {
  const std::string body = "<w:body>" + ParagraphXml("&e9;") + "</w:body>";
  return DocxBuilder()
      .Raw(kMainPart, "<!DOCTYPE w:document [" + entities + "]>" + WrapXml("w:document", body))
      .Build();
}

ByteVector EntityBomb() {
  return WithDoctype("<!ENTITY e0 'boom'>" + Numbered(9, [](const std::string& n) {
                       const std::string smaller = "&e" + std::to_string(std::stoi(n) - 1) + ";";
                       return "<!ENTITY e" + n + " '" + Repeated(20, smaller) + "'>";
                     }));
}

ByteVector ExternalEntity() { return WithDoctype("<!ENTITY e9 SYSTEM 'file:///etc/passwd'>"); }

ByteVector FourGigabytesDeclared() {
  ByteVector package = DocxBuilder().Build();
  CentralHeaderOf(package, kMainPart).info.size = UINT32_MAX;
  return package;
}

// Each names the true directory with one entry too many.
ByteVector FalseEndRecords() {
  ByteVector package = DocxBuilder(ParagraphXml("kept")).Build();
  auto end = ByteReader(ByteSpan(package).last(sizeof(ZipEndRecord))).Read<ZipEndRecord>();
  end.entries = end.entriesOnDisk = static_cast<uint16_t>(end.entries + 1);
  for (int i = 0; i < 3000; ++i) std::ranges::copy(BytesOf(end), std::back_inserter(package));
  return package;
}

ByteVector NestedTables() { return DocxBuilder(kTables.Around("", 20000)).Build(); }

ByteVector NestedContentControls() {
  return DocxBuilder(kContentControls.Around("<w:p/>", 20000)).Build();
}

ByteVector NestedGroups() {
  return DocxBuilder("<w:p><w:r><w:pict>" + kGroups.Around("", 20000) + "</w:pict></w:r></w:p>")
      .Build();
}

ByteVector StyleChain() {
  const std::string styles = Numbered(30000, [](const std::string& n) {
    return "<w:style w:type='paragraph' w:styleId='" + n + "'><w:name w:val='s" + n +
           "'/><w:basedOn w:val='" + std::to_string(std::stoi(n) + 1) + "'/></w:style>";
  });
  return DocxBuilder(ParagraphXml("kept", "<w:pStyle w:val='1'/>")).Styles(styles).Build();
}

ByteVector HugeSpan() {
  const std::string cell =
      "<w:tc><w:tcPr><w:gridSpan w:val='2147483647'/></w:tcPr>" + ParagraphXml("kept") + "</w:tc>";
  return DocxBuilder("<w:tbl><w:tr><w:trPr><w:gridBefore w:val='2147483647'/></w:trPr>" + cell +
                     cell + "</w:tr></w:tbl>")
      .Build();
}

// From this sector on, each leads back to it.
template <uint32_t kFirst>
ByteVector LoopingSectors() {
  constexpr size_t kSectorSize = 512;
  ByteVector storage = MakeOleStorage();
  ByteWriter table(
      MutableByteSpan(storage).subspan(kSectorSize, kSectorSize).subspan(kFirst * sizeof(U32)));
  while (table.Room() != 0) table.Write(U32{kFirst});
  return DocxBuilder("<w:p>" + RunXml("kept") + OleObjectXml("ole", "png") + "</w:p>")
      .OleObject("ole", storage)
      .Image("png", "a.png", MakePng())
      .Build();
}

TEST(CraftedPackage, IsRefusedOrKeepsItsText) {
  const struct {
    const char* name;
    ByteVector (*make)();
    FilterError code;
  } cases[] = {
      {"entity bomb", EntityBomb, BadContent},
      {"external entity", ExternalEntity, BadContent},
      {"4 GB declared", FourGigabytesDeclared, ReadFailed},
      {"false end records", FalseEndRecords, Ok},
      {"nested tables", NestedTables, BadContent},
      {"nested content controls", NestedContentControls, BadContent},
      {"nested groups", NestedGroups, BadContent},
      {"style chain", StyleChain, Ok},
      {"huge span", HugeSpan, Ok},
      {"looping directory", LoopingSectors<1>, Ok},
      {"looping streams", LoopingSectors<2>, Ok},
  };
  for (const auto& [name, make, code] : cases) {
    SCOPED_TRACE(name);
    const ImportResult result = TryImport(make());
    EXPECT_EQ(result.code, code);
    if (result.code != Ok) continue;
    EXPECT_EQ(Export(result.block).ContentOf("w:t"), "kept");
  }
}

TEST(CraftedPackage, KeepsMoreBookmarksThanSixteenBitsCount) {
  constexpr size_t kCount = 70000;
  const std::string marked = Numbered(kCount, [](const std::string& n) {
    return "<w:bookmarkStart w:id='" + n + "' w:name='b" + n + "'/><w:r><w:tab/></w:r>";
  });
  const ImportResult result = TryImport(DocxBuilder("<w:p>" + marked + "</w:p>").Build());
  const ByteVector bytes = Export(result.block).Bytes(kMainPart);
  const std::string xml(bytes.begin(), bytes.end());
  size_t at = 0;
  for (size_t n = 1; n <= kCount && at != xml.npos; ++n) {
    at = xml.find("w:name=\"b" + std::to_string(n) + '"', at);
  }
  EXPECT_NE(at, xml.npos);
}

TEST(CraftedPackage, NeverPartsASurrogatePair) {
  const std::string text = "x" + Repeated(70000, "\xF0\x9F\x98\x80");
  const UnpackedDocx docx = Export(ImportBody(ParagraphXml(text)).Bytes());
  std::string exported;
  for (const std::string& element : docx.Elements("w:t")) {
    const size_t start = element.find('>') + 1;
    exported += element.substr(start, element.rfind('<') - start);
  }
  EXPECT_TRUE(exported == text);
}

TEST(CraftedBlock, HeaderLinksThatLoopGiveNoHeader) {
  constexpr uint16_t kSections = 2000;
  BlockBuilder block = StyledBlock();
  for (uint16_t section = 1; section <= kSections; ++section) {
    block.Body().StartSection(section).Paragraph(u"kept");
    block.Section(section).header.links[HeaderSlot::Header] =
        static_cast<uint16_t>(section % kSections + 1);
  }
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_EQ(docx.Elements("w:sectPr").size(), kSections);
  EXPECT_TRUE(docx.Elements("w:headerReference").empty());
}

}  // namespace
}  // namespace zq
