#include <gtest/gtest.h>
#include <pthread.h>

#include <future>
#include <latch>

#include "frame/limits.h"
#include "robustness/crafting.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"
#include "support/sample_document.h"
#include "support/wine.h"

namespace zq {
namespace {

struct Conversion {
  bool operator==(const Conversion&) const = default;

  std::u16string text;
  size_t blockSize = 0;
  std::map<std::string, std::string> parts;
};

Conversion Convert(ByteSpan package, uint16_t version) {
  const BlockView block(TryImport(package, SampleHostInfo(version)).block);
  Conversion result{block.Text(), block.Bytes().size(), {}};
  const UnpackedDocx docx = Export(block.Bytes());
  for (const std::string& name : docx.PartNames()) {
    const ByteVector& bytes = docx.Bytes(name);
    // A storage may hold the time at which it was written.
    if (name.ends_with(".bin")) continue;
    const bool isXml = name.ends_with(".xml") || name.ends_with(".rels");
    result.parts[name] = isXml ? docx.Xml(name) : std::string(bytes.begin(), bytes.end());
  }
  return result;
}

// The threads come first, so that they also meet in whatever is set up on first use.
TEST(Threads, EightAtOnceGiveTheResultsOfOne) {
  if (UnderWine()) GTEST_SKIP() << "Wine's XML reader cannot parse on two threads at once";
  constexpr int kThreads = 8;
  const ByteVector package = SampleDocument().Build();
  const ByteVector broken = DocxBuilder("<w:p>").Build();
  const auto versionOf = [](int thread) { return static_cast<uint16_t>(1400 + thread % 4 * 100); };

  std::latch start(kThreads);
  std::vector<std::future<std::vector<Conversion>>> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.push_back(std::async(std::launch::async, [&, thread] {
      start.arrive_and_wait();
      std::vector<Conversion> results;
      for (int round = 0; round < 5; ++round) {
        results.push_back(Convert(package, versionOf(thread)));
        EXPECT_EQ(TryImport(broken).code, FilterError::BadContent);
      }
      return results;
    }));
  }
  for (const auto& thread : threads) thread.wait();

  for (int thread = 0; thread < kThreads; ++thread) {
    const Conversion alone = Convert(package, versionOf(thread));
    for (const Conversion& result : threads[thread].get()) EXPECT_TRUE(result == alone) << thread;
  }
}

void RunOnSmallStack(std::function<void()> work) {
  constexpr size_t kStackSize = 1 << 20;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStackSize), 0);
  const auto run = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };
  pthread_t thread{};
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(SmallStack, ServesTheDeepestDocuments) {
  const Nesting mergedTables{
      "<w:tbl><w:tblGrid><w:gridCol w:w='900000'/></w:tblGrid>"
      "<w:tr><w:tc><w:tcPr><w:vMerge w:val='restart'/></w:tcPr>",
      "<w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>"};
  const std::string run = "<w:r><w:t>core</w:t></w:r>";
  const std::string paragraph = "<w:p>" + run + "</w:p>";
  const std::string shape = "<v:shape style='width:90pt;height:90pt'><v:textbox><w:txbxContent>";
  const std::string shapeEnd = "</w:txbxContent></v:textbox></v:shape>";
  const Nesting inParagraph{"<w:p>", "</w:p>"};
  const Nesting inPicture{"<w:p><w:r><w:pict>", "</w:pict></w:r></w:p>"};
  const Nesting textBoxes{"<w:p>" + run + "<w:r><w:pict>" + shape, shapeEnd + inPicture.close};

  const struct {
    Nesting outside;
    Nesting level;
    std::string core;
    size_t elementsPerLevel;
    size_t otherElements;  // around and inside the levels, below w:body
  } cases[] = {
      {{}, mergedTables, paragraph, 3, 3},
      {{inPicture.open + shape, shapeEnd + inPicture.close}, mergedTables, paragraph, 3, 9},
      {{}, kContentControls, paragraph, 2, 3},
      {inParagraph, {"<w:hyperlink w:anchor='a'>", "</w:hyperlink>"}, run, 1, 3},
      {inParagraph, {"<w:fldSimple w:instr='REF a'>", "</w:fldSimple>"}, run, 1, 3},
      {inPicture, kGroups, shape + paragraph + shapeEnd, 1, 9},
      {{}, textBoxes, paragraph, 6, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.outside.open + each.level.open);
    const auto packageOf = [&](size_t levels) {
      return DocxBuilder(each.outside.Around(each.level.Around(each.core, levels), 1)).Build();
    };
    const size_t deepest =
        (limits::kMaxElementDepth - 2 - each.otherElements) / each.elementsPerLevel;
    EXPECT_EQ(TryImport(packageOf(deepest + 1)).code, FilterError::BadContent);

    const ByteVector package = packageOf(deepest);
    for (const uint16_t version : {kHostVersion16, kHostVersion17}) {
      ImportResult imported;
      ExportResult exported;
      RunOnSmallStack([&] {
        imported = TryImport(package, SampleHostInfo(version));
        exported = TryExport(imported.block);
      });
      ASSERT_EQ(imported.code, FilterError::Ok);
      ASSERT_EQ(exported.code, FilterError::Ok);
      EXPECT_EQ(UnpackedDocx(exported.package).ContentOf("w:t"), "core");
    }
  }
}

}  // namespace
}  // namespace zq
