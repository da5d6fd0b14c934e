// Builds stories as the import does, and reads back what they emit.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "hostdoc/emission/story_emitter.h"
#include "hostdoc/views/host_chunk.h"
#include "support/printers.h"

namespace zq {

// Fills a story through the builder, has it emitted and parses each record back into a chunk that
// a test can inspect. Text, EndParagraph, Mark and Row add to `story` in the order they are
// called; Emit then closes it, hands it over with the settings that Context gathers from the
// members, and checks the runs of each chunk. Content and settings must therefore be in place
// before Emit. Pictures come from a map keyed by part path, and a path that is not in it reads as
// null.
struct FakeObjectSource final : ObjectSource {
  const SharedBuffer* ReadPicture(const DrawObject& object) override {
    const auto part = parts.find(object.m_partPath);
    if (part == parts.end()) return nullptr;
    // Kept in a member because the caller gets a pointer; the next picture read overwrites it.
    last = SharedBuffer(part->second);
    return &last;
  }
  std::optional<ByteVector> ImportOleObject(const DrawObject&) override { return storage; }

  std::map<std::u16string, ByteVector> parts;
  std::optional<ByteVector> storage;
  SharedBuffer last;
};

class StoryFixture : public testing::Test {
 protected:
  // Fonts and paragraph formats differ by one number, which tests read back.
  RunAttributes Style(uint32_t number = 0, MarkRef mark = {}) {
    FontRecord font;
    // 12345 becomes a height of 345 and a width of 12, from which NumberOf makes 12345 again.
    font.height = static_cast<int16_t>(number % 1000);
    font.width = static_cast<int16_t>(number / 1000);
    RunAttributes attributes;
    attributes.font = story.InternFont(font);
    attributes.mark = mark;
    return attributes;
  }
  static uint32_t NumberOf(const FontRecord& font) { return font.width * 1000 + font.height; }

  void Text(std::u16string_view text, uint32_t font = 0, MarkRef mark = {}) {
    story.Append(text);
    story.AddCharRun(Style(font, mark));
  }

  void EndParagraph(int16_t indent = 0) {
    HostParaFormat format;
    format.leftIndent = indent;
    story.AddParagraph(1, format);
  }

  // `length` includes the paragraph mark.
  TextRange Paragraph(uint32_t length, MarkRef mark = {}) {
    // `length` must be at least 1, as the subtraction is unsigned. In an empty story a length of 3
    // adds two letters and the mark and returns {1, 3}: positions count from 1 and both ends
    // belong to the range.
    Text(std::u16string(length - 1, u'x') + u'\n', 0, mark);
    EndParagraph();
    return {story.Length() - length + 1, story.Length()};
  }

  void Paragraphs(int count, uint32_t length, MarkRef mark = {}) {
    for (int i = 0; i < count; ++i) Paragraph(length, mark);
  }

  MarkRef Mark(uint32_t id, MarkType type, std::u16string_view text) {
    story.AddMark({{id, type}, 0, text});
    return {id, type};
  }

  CellEntry Cell(TextRange range, Color shading = 0) {
    CellFormat format;
    format.shading = shading;
    return {range, 0, 100, story.InternCellFormat(format), {}};
  }

  void Row(const std::vector<CellEntry>& cells) {
    story.AddTableEntry(static_cast<uint32_t>(cells.size()), cells);
  }

  void Finish() {
    story.AddFinalParagraph();
    story.DropEmptyRuns();
  }

  EmissionContext Context() {
    return {CapabilitiesOf(version), blocks, strings, sections, objects, markBudget};
  }

  std::vector<HostChunk> Emit() {
    Finish();
    records = EmitStory(story, Context());
    wholeChunks.clear();
    std::vector<HostChunk> chunks;
    for (const StoryRecord& record : records) {
      chunks.push_back(HostChunk::Parse(wholeChunks.emplace_back(record.m_chunk.Whole()).Bytes()));
      ExpectRunsTile(chunks.back());
    }
    return chunks;
  }

  static void ExpectRunsTile(const HostChunk& chunk) {
    // Runs count from 1 and must follow each other without gap or overlap. Lengths of 3 and 4 need
    // starts of 1 and 4 and a text of 8 characters, one more than the runs cover.
    size_t next = 1;
    for (const HostRun& run : chunk.Runs()) {
      ASSERT_EQ(run.first.Get(), next);
      next += run.length;
    }
    EXPECT_EQ(next, chunk.Text().size());
  }

  CStoryBuilder story;
  uint16_t version = kHostVersion17;
  Flags<ChunkBlock> blocks = kDefaultChunkBlocks;
  StringPool strings;
  std::vector<SectionSpan> sections;
  FakeObjectSource source;
  // Built from `source`, so it has to be declared after it.
  ObjectRecordWriter objects{source, kWindows1252, {}};
  RepetitionBudget markBudget;
  std::vector<StoryRecord> records;
  std::vector<SharedBuffer> wholeChunks;  // of the records, which the chunks view
};

}  // namespace zq
