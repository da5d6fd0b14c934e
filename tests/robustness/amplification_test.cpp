// Small inputs that name something large again and again. Unchecked, each would take minutes or
// gigabytes.
#include <gtest/gtest.h>

#include "frame/limits.h"
#include "robustness/crafting.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

using enum FilterError;

constexpr size_t kUses = 5000;
constexpr size_t kLarge = 1 << 20;

std::string LinkXml(const std::string& attribute, const std::string& text = "x") {
  return "<w:p><w:hyperlink " + attribute + ">" + RunXml(text) + "</w:hyperlink></w:p>";
}

TEST(Amplification, EndsAnImport) {
  const std::string large(kLarge, 'a');
  const std::string links = Repeated(kUses, LinkXml("r:id='a'"));
  const std::string headers = Repeated(kUses, "<w:headerReference w:type='default' r:id='a'/>");
  const std::string tabs =
      Numbered(128, [](const std::string& n) { return "<w:tab w:val='left' w:pos='" + n + "'/>"; });
  const std::string styles = "<w:style w:styleId='a'><w:pPr><w:tabs>" + tabs +
                             "</w:tabs></w:pPr></w:style>" +
                             Repeated(8 * kUses, "<w:style><w:basedOn w:val='a'/></w:style>");

  const std::pair<const char*, DocxBuilder> cases[] = {
      {"link target", DocxBuilder(links).External("a", RelationshipType::Hyperlink, large)},
      {"link base", DocxBuilder(links)
                        .External("a", RelationshipType::Hyperlink, "relative")
                        .AppProperties("<HyperlinkBase>http://a/" + large + "</HyperlinkBase>")},
      {"part name",
       DocxBuilder(SectionXml(headers)).Internal("a", RelationshipType::Header, large)},
      {"base style", DocxBuilder().Styles(styles)},
      {"mark in many chunks", DocxBuilder(LinkXml("w:anchor='" + large + "'", Repeated(3, large)))},
  };
  for (const auto& [name, docx] : cases)
    EXPECT_EQ(TryImport(docx.Build()).code, OutOfMemory) << name;
}

TEST(Amplification, LeavesManyLongLinksAlone) {
  const std::string target = "https://example.org/" + std::string(1000, 'a');
  DocxBuilder docx(Repeated(2000, LinkXml("r:id='a'")));
  const BlockView block = Import(docx.External("a", RelationshipType::Hyperlink, target));
  EXPECT_EQ(block.Marks().size(), 2000U);
  EXPECT_EQ(TryExport(block.Bytes()).code, Ok);
}

TEST(Amplification, EntriesMayNotShareTheirBytes) {
  DocxBuilder docx;
  for (const char* name : {"/a.bin", "/b.bin", "/c.bin", "/d.bin"}) docx.Raw(name, "small");
  ByteVector package = docx.Build();
  const auto stretch = [&](const char* name) {
    ZipCentralHeader& header = CentralHeaderOf(package, name);
    header.info.compressedSize =
        static_cast<uint32_t>(package.size() - header.localHeaderOffset - 99);
  };
  // One wrong size is mere damage.
  stretch("/a.bin");
  EXPECT_EQ(TryImport(package).code, Ok);
  for (const char* name : {"/b.bin", "/c.bin", "/d.bin"}) stretch(name);
  EXPECT_EQ(TryImport(package).code, BadInput);
}

BlockBuilder OneMarkInEverySecondRun() {
  BlockBuilder block = StyledBlock();
  ChunkBuilder& body = block.Body().Mark(MarkType::Field, std::u16string(kLarge, u'a'), u"x");
  const HostRun marked = body.Draft().runs.back().record;
  for (size_t use = 0; use < kUses; ++use) {
    HostRun& run = body.Text(u"y").Text(u"x").Draft().runs.back().record;
    run.markId = marked.markId;
    run.markType = marked.markType;
  }
  return block;
}

BlockBuilder LinksFromALongPath() {
  BlockBuilder block = StyledBlock();
  block.SetDocumentPath(u"http://a/" + std::u16string(30000, u'a'));
  for (size_t use = 0; use < kUses; ++use) block.Body().Mark(MarkType::LinkTarget, u"b", u"x");
  return block;
}

BlockBuilder OneHeaderInEverySecondSection() {
  BlockBuilder block = StyledBlock();
  block.Section(1).Text(HeaderSlot::Header).Paragraph(std::u16string(60000, u'a'));
  block.Section(2).Text(HeaderSlot::Header).Paragraph(u"other");
  for (size_t use = 0; use < kUses; ++use) {
    block.Body().StartSection(1).Paragraph(u"x").StartSection(2).Paragraph(u"y");
  }
  return block;
}

TEST(Amplification, EndsAnExport) {
  for (const auto make :
       {OneMarkInEverySecondRun, LinksFromALongPath, OneHeaderInEverySecondSection}) {
    EXPECT_EQ(TryExport(make().Build()).code, OutOfMemory);
  }
}

TEST(Amplification, ParagraphsRepeatNoLongStyleNameOrListText) {
  const std::u16string large(30000, u'a');
  BlockBuilder block;
  HostParaFormat numbered = ListParagraph(ListType::Decimal);
  numbered.list.prefixId = block.Body().StringId(large);
  block.Body().Paragraph(u"x", numbered, block.AddStyle(large + u"1"));
  block.Body().Paragraph(u"y", numbered, block.AddStyle(large + u"2"));

  const UnpackedDocx docx = Export(block.Build());
  const std::vector<std::string> styles = docx.Elements("w:pStyle");
  EXPECT_NE(styles.at(0), styles.at(1));
  EXPECT_LT(styles.at(0).size(), 2 * limits::kMaxStyleIdLength);
  EXPECT_LT(docx.Elements("w:lvlText", "/word/numbering.xml").at(0).size(),
            2 * limits::kMaxLevelText);
}

}  // namespace
}  // namespace zq
