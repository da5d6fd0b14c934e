// Usage: make_seeds FOLDER
// Writes the first inputs of each target into a folder of the target's name.
#include <filesystem>
#include <fstream>

#include "support/block_builder.h"
#include "support/grammar.h"
#include "support/import_helpers.h"
#include "support/markup_package.h"
#include "support/media.h"

namespace zq {
namespace {

// Writes each input to a file of its own. One counter serves all targets, so the numbers within a
// folder have gaps: the first document gives parts/seed1, then package/seed2.
class Seeds {
 public:
  explicit Seeds(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  void Add(std::string_view target, ByteSpan bytes) {
    std::filesystem::create_directories(m_folder / target);
    std::ofstream file(m_folder / target / ("seed" + std::to_string(++m_count)), std::ios::binary);
    // Throws at once if the file did not open, because the stream has its fail bit set by then.
    // Later write errors throw from the write itself.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  }

 private:
  std::filesystem::path m_folder;
  int m_count = 0;
};

// Each document goes through the whole chain: its markup is an input for one target, the package
// built from it for the next, and the block imported from that for the third. The index seeds the
// generator and sets the size, from 0 to 99 * 80 = 7920 bytes, after which optional markup is left
// out.
void AddDocuments(Seeds& seeds) {
  constexpr unsigned kDocuments = 100;
  constexpr size_t kSizeStep = 80;
  constexpr size_t kMaxBlockSize = 32 * 1024;
  for (unsigned i = 0; i < kDocuments; ++i) {
    Random random(i);
    const std::string markup = Generate("input", i * kSizeStep, random);
    seeds.Add("parts", BytesOf<char>(markup));
    const ByteVector package = BuildPackage(ParseMarkup(markup)).bytes;
    seeds.Add("package", package);
    // Goes through four versions in turn: document 6 gets 6 % 4 * 100 = 200 above the oldest.
    const auto version = static_cast<uint16_t>(ZQ_MIN_HOST_VERSION + i % 4 * 100);
    const ByteVector block = TryImport(package, HostInfo(version, ZQ_FIELDS_BY_NAME)).block;
    // An import without a block, or with one over 32 KiB, adds no seed here, but its markup and
    // package are already written.
    if (!block.empty() && block.size() <= kMaxBlockSize) seeds.Add("block", block);
  }
}

// With what only hosts write.
void AddHostBlocks(Seeds& seeds) {
  for (const uint16_t version : {kHostVersion14, kHostVersion17}) {
    BlockBuilder frame(version);
    // The text of a page frame is a block of its own, built without sections. The finished bytes
    // go into the outer block twice, once for the document and once for its section 1.
    frame.WithoutSections().Body().Paragraph(u"in a frame");
    PageFrameSpec pageFrame{.header = {}, .data = frame.Build()};
    pageFrame.header.kind = HostObjectKind::PageTextFrame;

    BlockBuilder block(version);
    block.AddStyle(u"Normal");
    block.SetTitle(u"title");
    block.SetDocumentPath(u"C:\\base\\a.doc");
    block.AddPageFrame(pageFrame);
    block.Body().EightBit(version == kHostVersion14 ? 0 : 932).WithoutTails().Paragraph(u"narrow");
    block.AddChunk()
        .Paragraph(u"item", ListParagraph(ListType{1}), 1)
        .Mark(MarkType::LiteralField, u"DATE \\@ \"d\"", u"1")
        .Mark(MarkType::Field, u"FORMTEXT", u"text")
        .EndParagraph()
        .Table(2, {u"a", u"b", u"c", u"d"}, PlainCell(), TableList::FirstExtra);
    block.Section(1).Text(HeaderSlot::Footer).Paragraph(u"footer");
    block.Section(1).frames.push_back(pageFrame);
    seeds.Add("block", block.Build());
  }
}

// Two rows of two pixels, with a colour table if the depth needs one.
ByteVector MakeDib(int32_t bitsPerPixel) {
  // Has to match the fields written below: three dwords, two words and six dwords make 12 + 4 + 24
  // = 40 bytes.
  constexpr uint32_t kHeaderSize = 40;
  const uint32_t colors = bitsPerPixel <= 8 ? 2 : 0;
  // After the colours come 16 bytes of pixels, enough for each depth used here. Rows are padded to
  // four bytes, so two pixels take 8 bytes a row at 24 and 32 bits, and 4 at 1 and 8 bits.
  return JoinBytes({Dwords({kHeaderSize, 2, 2}), Words({1, bitsPerPixel}),
                    Dwords({0, 0, 0, 0, colors, 0}), NoiseBytes(4 * colors + 16)});
}

void AddPictures(Seeds& seeds) {
  using enum PngColorType;
  for (const PngColorType type : {Grey, Rgb, Palette, GreyAlpha, RgbAlpha}) {
    seeds.Add("picture", MakePng({.colorType = type, .interlaced = type == Rgb}));
  }
  seeds.Add("picture", MakePng({.colorType = Grey, .sampleBits = 2}));
  seeds.Add("picture",
            MakePng({.sampleBits = 16, .chunksBeforePixels = PngChunk("pHYs", ByteVector(9, 1))}));
  // The first two depths come with a colour table, the others without.
  for (const int32_t bitsPerPixel : {1, 8, 24, 32}) seeds.Add("picture", MakeDib(bitsPerPixel));
  seeds.Add("picture", MakeWmf());
  seeds.Add("picture", MakeEmf(2));
}

void AddStorages(Seeds& seeds) {
  constexpr uint32_t kBitmapFormat = 8;
  // A compound file keeps streams below 4096 bytes in its mini stream, so this size puts one into
  // ordinary sectors.
  constexpr size_t kBeyondSmallStreams = 4200;
  seeds.Add("storage", MakeOleStorage());
  seeds.Add("storage",
            MakeOleStorage({{kOleClassStream, OleClassStream("Equation.3")},
                            {kOlePresentationStream, OlePresentationStream(MakeWmf(), 200, 100)},
                            {u"Contents", NoiseBytes(kBeyondSmallStreams)}}));
  // Here the cached picture is a bitmap instead of a metafile.
  seeds.Add("storage", MakeOleStorage({{kOlePresentationStream,
                                        OlePresentationStream(MakeDib(24), 2, 2, kBitmapFormat)}}));
}

}  // namespace
}  // namespace zq

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  zq::Seeds seeds(argv[1]);
  // The calls share the counter, so another order gives the files other numbers.
  zq::AddDocuments(seeds);
  zq::AddHostBlocks(seeds);
  zq::AddPictures(seeds);
  zq::AddStorages(seeds);
}
