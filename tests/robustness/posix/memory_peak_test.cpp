// Packages that are mostly whitespace, which no handler takes. The import may hold a part while it
// reads it, but no copy of what it drops.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "frame/limits.h"
#include "support/docx.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/media.h"

namespace zq {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr size_t kSpaces = 32 * kMegabyte;

struct Peak {
  size_t added = 0;  // to the process's largest resident size, by the work
  size_t block = 0;
};

size_t StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stoul(line.substr(field.size() + 1));
  }
  return 0;
}

// In a process of its own, whose largest size starts at its present one. Free memory that it
// inherits is given back first, or the work could take it again unseen.
Peak Measure(const std::function<size_t()>& importBlock) {
  std::array<int, 2> channel{};
  if (pipe(channel.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // the largest size becomes the present one
    const size_t before = StatusKilobytes("VmHWM");
    const size_t block = importBlock();
    const Peak peak{(StatusKilobytes("VmHWM") - before) * 1024, block};
    _exit(write(channel[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
  }
  close(channel[1]);
  Peak peak;
  const bool read = ::read(channel[0], &peak, sizeof peak) == sizeof peak;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return peak;
}

std::string Relationships(const std::string& rows) {
  return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" +
         rows + "</Relationships>";
}

// At full size, a body of 990 MB of spaces (1 MB packed) took 3.05 GB at the peak and now takes
// 1.02 GB; relationships parts of 400 MB of spaces each took 2.06 GB and now take 0.83 GB.
TEST(MemoryPeak, WhitespaceBetweenElementsIsNotKept) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's own memory hides the import's";
#endif
  const std::string spaces(kSpaces, ' ');
  const auto row = [](const std::string& id, const std::string& type, const std::string& target) {
    return "<Relationship Id='" + id + "' Target='" + target +
           "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
           "'/>";
  };
  const std::string main = row("rId1", "officeDocument", "word/document.xml");
  const std::string link = row("rId2", "hyperlink", "https://example.org/");
  const std::pair<const char*, DocxBuilder> cases[] = {
      {"body", DocxBuilder("<w:p/>" + spaces + "<w:p/>")},
      {"relationships",
       DocxBuilder()
           .Raw("/_rels/.rels", Relationships(main + spaces + main))
           .Raw("/word/_rels/document.xml.rels", Relationships(link + spaces + link))},
  };
  for (const auto& [name, docx] : cases) {
    const ByteVector package = docx.Build();
    const Peak peak = Measure([&] { return TryImport(package).block.size(); });
    const size_t unpacked = UnpackedDocx(package).Size();
    // What the filter promises for every input.
    EXPECT_LT(peak.added, 2 * (unpacked + peak.block) + 16 * kMegabyte) << name;
    // Each part is held whole while it is read, and not again.
    EXPECT_LT(peak.added, kSpaces * 3 / 2) << name;
  }
}

// A picture of 10 MB drawn 52 times was refused only after the copies that the package allowed
// were made: a peak of 88 MB, where an import that gives no block may take 36 MB. Drawn once in
// each of 52 headers it took 91 MB, since the headers before the one refused held their copies.
// Drawn five times and then floating it took 70 MB, and in five text boxes and then floating
// 65 MB, since the chunk was copied whole to be taken apart and each box held a copy.
TEST(MemoryPeak, APictureIsCopiedOnlyIntoTheBlock) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's own memory hides the import's";
#endif
  const ByteVector picture = JoinBytes({PngHeader::kSignature, ByteVector(10 * kMegabyte)});
  // The package holds one picture, so its copies may take about five times as much.
  constexpr size_t kAllowedCopies =
      limits::kObjectBytesPerPackageByte + limits::kMaxShortDocumentBytes / (10 * kMegabyte);
  const auto inOneStory = [&](size_t uses) {
    return DocxBuilder("<w:p>" + Repeat(InlinePictureXml("png"), uses) + "</w:p>")
        .Image("png", "a.png", picture);
  };
  const auto inAHeaderEach = [&](size_t uses) {
    DocxBuilder docx = inOneStory(0);
    std::string sections;
    for (size_t n = 1; n <= uses; ++n) {
      const std::string id = "h" + std::to_string(n);
      docx.Header(id, "<w:p>" + InlinePictureXml("png") + "</w:p>")
          .Internal("png", RelationshipType::Image, "media/a.png", "/word/" + id + ".xml");
      sections +=
          ParagraphXml("", SectionXml("<w:headerReference w:type='default' r:id='" + id + "'/>"));
    }
    return docx.Body(sections);
  };
  // Floating pictures are refused only where the frames are placed, which takes the chunks that
  // hold them apart and puts the text of text boxes into them.
  const auto beforeFloatingOnes = [&](const std::string& drawing) {
    return [&, drawing](size_t uses) {
      const size_t first = std::min(uses, kAllowedCopies);
      return inOneStory(0).Body("<w:p>" + Repeat(drawing, first) +
                                Repeat(PictureXml("png", "anchor"), uses - first) + "</w:p>");
    };
  };
  const std::string textBox =
      "<w:r><w:pict><v:shape style='position:absolute;width:100pt;height:50pt'><v:textbox>"
      "<w:txbxContent><w:p>" +
      InlinePictureXml("png") + "</w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
  const std::pair<const char*, std::function<DocxBuilder(size_t)>> cases[] = {
      {"in one story", inOneStory},
      {"in a header each", inAHeaderEach},
      {"inline, then floating", beforeFloatingOnes(InlinePictureXml("png"))},
      {"in text boxes, then floating", beforeFloatingOnes(textBox)}};
  for (const auto& [name, drawn] : cases) {
    for (const size_t uses : {kAllowedCopies, 10 * kAllowedCopies}) {
      SCOPED_TRACE(std::to_string(uses) + " times " + name);
      const ByteVector package = drawn(uses).Build();
      const Peak peak = Measure([&] { return TryImport(package).block.size(); });
      EXPECT_EQ(peak.block == 0, uses > kAllowedCopies);
      EXPECT_LT(peak.added, 2 * (UnpackedDocx(package).Size() + peak.block) + 16 * kMegabyte);
    }
  }
}

}  // namespace
}  // namespace zq
