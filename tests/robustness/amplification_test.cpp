// Small inputs that name something large again and again. Unchecked, each would take minutes or
// gigabytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cmath>

#include "frame/limits.h"
#include "hostdoc/objects/object_data.h"
#include "robustness/crafting.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/media.h"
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

// A black picture, which takes a few bytes for each of its rows. Grey levels make different ones.
ByteVector UniformPng(uint32_t side, uint8_t grey = 0) {
  const auto bigEndian = [](uint32_t value) {
    return ByteVector{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                      static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  };
  ByteVector row(1 + 3 * size_t{side}, grey);
  row[0] = 0;  // no filter

  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  ByteVector packed;
  std::array<uint8_t, 1 << 16> piece{};
  for (uint32_t y = 0; y <= side; ++y) {
    stream.next_in = row.data();
    stream.avail_in = y < side ? static_cast<uInt>(row.size()) : 0;
    do {
      stream.next_out = piece.data();
      stream.avail_out = piece.size();
      deflate(&stream, y < side ? Z_NO_FLUSH : Z_FINISH);
      packed.insert(packed.end(), piece.data(), stream.next_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);

  const ByteVector rgb = {8, static_cast<uint8_t>(PngColorType::Rgb), 0, 0, 0};
  return JoinBytes({PngHeader::kSignature,
                    PngChunk("IHDR", JoinBytes({bigEndian(side), bigEndian(side), rgb})),
                    PngChunk("IDAT", packed), PngChunk("IEND", {})});
}

// Embedded objects, each shown by the preview that `previewOf` names for its number.
DocxBuilder OleObjects(size_t count,
                       const std::function<std::string(const std::string&)>& previewOf) {
  DocxBuilder docx(
      "<w:p>" +
      Numbered(count,
               [&](const std::string& n) {
                 return "<w:r><w:object><v:shape id='s" + n +
                        "' style='width:9pt;height:9pt'><v:imagedata r:id='" + previewOf(n) +
                        "'/></v:shape><o:OLEObject Type='Embed' DrawAspect='Content' ShapeID='s" +
                        n + "' r:id='ole" + n + "'/></w:object></w:r>";
               }) +
      "</w:p>");
  for (size_t n = 1; n <= count; ++n) docx.OleObject("ole" + std::to_string(n), MakeOleStorage());
  return docx;
}

// Whether each object holds its preview. Without it, an object keeps the storage it came with.
std::vector<bool> PresentationsOf(const BlockView& block) {
  std::vector<bool> presented;
  for (const ObjectView& object : block.InlineObjects()) {
    EXPECT_EQ(object.header.kind, HostObjectKind::OleObject);
    ByteReader reader(object.data);
    const ByteSpan storage = reader.Take(reader.Read<HostOlePrefix>().storageSize);
    presented.push_back(ByteVector(storage.begin(), storage.end()) != MakeOleStorage());
  }
  return presented;
}

// The side of a preview whose metafile takes this share of what a short document may add.
uint32_t PreviewSide(double share) {
  return static_cast<uint32_t>(std::sqrt(share * limits::kMaxShortDocumentBytes / 3));
}

// Makes a package large enough to be allowed all that a short document may add.
DocxBuilder Padded(DocxBuilder docx) {
  return docx.Raw(
      "/padding.bin",
      std::string(limits::kMaxShortDocumentBytes / limits::kShortDocumentBytesPerPackageByte, ' '));
}

// Before, one preview of 5,792 x 5,792 pixels in 600 packed bytes became a metafile of 100 MB in
// each of five objects: a block of 507 MB at a peak of 1.1 GB, and of 1.5 GB for five previews.
// Later a package of 30 KB could still give a block of 6.7 MB.
TEST(Amplification, PreviewsAreConvertedOnlyInProportionToThePackage) {
  const uint32_t large = PreviewSide(1.1);
  const uint32_t third = PreviewSide(0.4);
  const auto onePreview = [](uint32_t side) {
    return OleObjects(5, [](const std::string&) { return "png"; })
        .Image("png", "a.png", UniformPng(side));
  };
  const struct {
    const char* name;
    DocxBuilder docx;
    std::vector<bool> presented;
  } cases[] = {
      {"one large preview", Padded(onePreview(large)), {false, false, false, false, false}},
      {"five large previews",
       [&] {
         DocxBuilder docx = OleObjects(5, [](const std::string& n) { return "png" + n; });
         for (uint8_t n = 1; n <= 5; ++n) {
           docx.Image("png" + std::to_string(n), "a" + std::to_string(n) + ".png",
                      UniformPng(large, n));
         }
         return Padded(docx);
       }(),
       {false, false, false, false, false}},
      {"a preview that fits once", Padded(onePreview(third)), {true, false, false, false, false}},
      {"the same in a small package", onePreview(third), {false, false, false, false, false}},
  };
  for (const auto& [name, docx, presented] : cases) {
    SCOPED_TRACE(name);
    const ByteVector package = docx.Build();
    const ImportResult result = TryImport(package);
    ASSERT_EQ(result.code, Ok);
    EXPECT_EQ(PresentationsOf(BlockView(result.block)), presented);
    EXPECT_LT(result.block.size(), 100 * UnpackedDocx(package).Size());
  }
}

// Before, a picture of 10 MB in 12 packed bytes drawn 52 times gave a block of 545 MB.
TEST(Amplification, APictureIsCopiedOnlyInProportionToThePackage) {
  // The package holds about one picture, which is large enough to be allowed all that a short
  // document may add, the room for four copies, and more for each byte that it holds.
  const ByteVector picture =
      JoinBytes({PngHeader::kSignature, ByteVector(limits::kMaxShortDocumentBytes / 4)});
  const auto drawn = [&](size_t uses) {
    return DocxBuilder("<w:p>" + Repeated(uses, InlinePictureXml("png")) + "</w:p>")
        .Image("png", "a.png", picture)
        .Build();
  };
  const size_t copies = 4 + limits::kObjectBytesPerPackageByte;
  EXPECT_EQ(TryImport(drawn(1 + copies)).code, Ok);
  EXPECT_EQ(TryImport(drawn(2 + copies)).code, OutOfMemory);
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

// A million of them once took 11.7 seconds and 1,105 bytes each without styles, 6.9 seconds and 658
// bytes with them, to repeat the fourteen default tab stops, and without styles everything else
// too. Now it is 0.9 seconds and about 72 bytes.
TEST(Amplification, AnEmptyParagraphWritesLittle) {
  constexpr size_t kParagraphs = 20000;
  const std::string body = Repeated(kParagraphs, "<w:p/>");
  for (const bool styled : {false, true}) {
    DocxBuilder docx(body);
    if (styled) docx.Styles("<w:style w:type='paragraph' w:styleId='Normal'/>");
    const ExportResult exported = TryExport(Import(docx).Bytes());
    ASSERT_EQ(exported.code, Ok);
    EXPECT_LT(UnpackedDocx(exported.package).Bytes(kMainPart).size() / kParagraphs, 80U) << styled;
  }
}

}  // namespace
}  // namespace zq
