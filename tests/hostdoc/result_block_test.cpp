/*
 * Assembles output blocks from stories, document information and sections, and reads them back
 * through BlockView. Assemble gives its blocks one short story, so the tests that use it differ in
 * version, information and sections; the others fill a MainText or a list of records themselves.
 * Several tests also add up the expected size, so that a gap or a leftover fails even where all
 * values read back right.
 */
#include "hostdoc/emission/result_block.h"

#include <gmock/gmock.h>

#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;

StoryRecord RecordOf(std::u16string_view text) {
  return {{SharedBuffer(ChunkBuilder().Paragraph(text).Build()), {}}, {}};
}

// A main text whose chunks are all kept, as when the first has frames.
MainText KeptText(std::vector<StoryRecord> records) {
  MainText text(0);
  for (StoryRecord& record : records) text.Keep(std::move(record));
  return text;
}

BlockView Assemble(uint16_t version, const DocInfoRecord& docInfo,
                   std::vector<SectionImage> sections = {}) {
  std::vector<StoryRecord> text;
  text.push_back(RecordOf(u"body"));
  return BlockView(
      BuildOutputBlock(version, KeptText(std::move(text)), docInfo, std::move(sections)).Lock());
}

DocInfoRecord FullDocInfo() {
  HostStyleRecord style = PlainStyle();
  // Four bytes hold the one character of the name and its terminator, and the size of the whole
  // record counts them too.
  style.nameSize = 4;
  style.size = sizeof style + 4;
  SharedBuffer styles;
  ByteWriter out(styles.SetSize(style.size));
  out.Write(style);
  out.WriteString(u"S");

  DocInfoRecord docInfo;
  // If any of this longer title stayed behind after the second call, the size of the block would
  // show it.
  docInfo.SetTitle(u"replaced by a shorter one");
  docInfo.SetTitle(u"Title");
  docInfo.SetDocumentPath(u"/a");
  docInfo.SetStyleRecords(1, styles);
  docInfo.SetStringList(std::array<std::u16string_view, 2>{u"(", u")"});
  // The last margin does not fit into 16 signed bits. It must come back as 32767, not wrap to
  // 4464.
  docInfo.SetPage(100, 200, {1, 2, 3, 70000});
  docInfo.SetBackground(kAutoColor);
  return docInfo;
}

TEST(ResultBlock, HoldsTheInformationRecordAndNothingToSpare) {
  const BlockView view = Assemble(kHostVersion17, FullDocInfo());
  EXPECT_EQ(view.Text(), u"body");
  EXPECT_EQ(view.Document().Title(), u"Title");
  EXPECT_EQ(view.Document().DocumentPath(), u"/a");
  EXPECT_THAT(view.StyleNames(), ElementsAre(u"S"));
  EXPECT_THAT(view.Document().Strings(), ElementsAre(u"(", u")"));
  EXPECT_EQ(view.Page().margins, (Sides<I16>{1, 2, 3, 32767}));
  EXPECT_EQ(view.Page().background, kNoBackground);
  // Title and path count with their terminators at two bytes a character: 6 * 2 = 12 and 3 * 2 =
  // 6. The two strings of one character take 4 bytes each, hence the 8.
  EXPECT_EQ(view.Bytes().size(), 24 + RecordOf(u"body").m_chunk.Size() + 48 + 12 + 6 + 278 + 8);
}

// However short the guess at their size, the chunks of the main text go into the block as they
// come, until one is kept; the kept ones follow them. The block ends where its records do.
TEST(ResultBlock, TheMainTextIsWrittenInPlaceUntilAChunkIsKept) {
  const std::u16string longText(20000, u'a');
  MainText text(1);
  size_t chunkBytes = 0;
  for (const std::u16string_view paragraph :
       {std::u16string_view(longText), std::u16string_view(u"b")}) {
    ChunkBuilder chunk;
    chunk.Paragraph(paragraph).Build(true);
    const MeasuredChunk measured = MeasureChunk(chunk.Draft());
    // The builder ends with this round of the loop, so Write must have taken all it needs from the
    // draft before it returns.
    text.Write(measured);
    chunkBytes += measured.WholeSize();
  }
  StoryRecord kept = RecordOf(u"kept");
  chunkBytes += kept.m_chunk.Size();
  text.Keep(std::move(kept));
  EXPECT_FALSE(text.TakesChunks());

  const DocInfoRecord docInfo;
  const BlockView view(BuildOutputBlock(kHostVersion17, std::move(text), docInfo, {}).Lock());
  EXPECT_THAT(view.ParagraphTexts(), ElementsAre(longText, u"b", u"kept"));
  EXPECT_EQ(view.Bytes().size(), 20 + chunkBytes + docInfo.Size());
}

TEST(ResultBlock, CutsALongTitleBetweenCharactersAndRefusesTooManyStrings) {
  DocInfoRecord docInfo;
  // The limit is 32766 units, as the path shows by keeping its "y" and losing its "z". In the
  // title the emoji takes units 32766 and 32767, so a cut at the limit would leave half a
  // surrogate pair; the whole character goes instead.
  const std::u16string fits(32765, u'x');
  docInfo.SetTitle(fits + u"😀 and more");
  docInfo.SetDocumentPath(fits + u"yz");
  const BlockView view = Assemble(kHostVersion17, docInfo);
  EXPECT_TRUE(view.Document().Title() == fits);
  EXPECT_TRUE(view.Document().DocumentPath() == fits + u"y");

  // One string more than a 16-bit count can express.
  const std::vector<std::u16string_view> strings(65536, u"a");
  EXPECT_EQ(ErrorOf([&] { docInfo.SetStringList(strings); }), FilterError::Internal);
}

TEST(ResultBlock, SectionsHoldWhatTheVersionKnows) {
  std::vector<SectionImage> sections(2);
  sections[0].firstPage = true;
  sections[0].stories[HeaderSlot::Header] = RecordOf(u"head");
  // Three columns have three widths and two gaps, so both values of 99 are surplus and must not
  // reach the block.
  sections[0].columns = {3, false, true, {10, 20, 30, 99}, {1, 2, 99}};
  sections[0].pageBorders.widths.left = 15;
  sections[1].columns = {2, true, false, {}, {720}};
  const size_t textSize = 50 + RecordOf(u"head").m_chunk.Size() + 246;

  // Sections are numbered from 1 in the view but from 0 in the vector. Between these two versions
  // the same section grows by 48 bytes, so a record of the wrong version shows in its size.
  EXPECT_EQ(Assemble(1499, {}, sections).Section(1).header.size, textSize);
  EXPECT_EQ(Assemble(1599, {}, sections).Section(1).header.size, textSize + 28 + 20);

  const BlockView view = Assemble(1600, {}, sections);
  const HostSectionFormat& first = view.Section(1);
  EXPECT_EQ(first.header.contents.ToBits(), 0x7003);
  EXPECT_EQ(view.SectionStory(1, HeaderSlot::Header)->Text(), u"head");
  // This section has a first page but was given no header for it; the story is still there, and
  // empty.
  EXPECT_EQ(view.SectionStory(1, HeaderSlot::FirstHeader)->Text(), u"");
  EXPECT_EQ(first.columns.separator, 15);
  EXPECT_THAT(first.columnWidths, ElementsAre(10, 20, 30));
  EXPECT_THAT(first.columnGaps, ElementsAre(1, 2));
  EXPECT_EQ(first.pageBorders->widths.left, 15);
  EXPECT_EQ(view.Section(2).columns.count, 2);
  // With columns of equal width no widths are given, and the single gap serves as the spacing.
  EXPECT_EQ(view.Section(2).columns.spacing, 720u);
}

TEST(ResultBlock, ATextFrameSharesOnlyStylesAndStrings) {
  const std::vector<StoryRecord> text{RecordOf(u"framed")};
  std::vector<SharedPicture> pictures;
  const BlockView view(
      BuildTextFrameBlock(1500, text, FullDocInfo(), {{1, 2, 3, 4}, 0xFF, 20}, pictures));
  EXPECT_EQ(view.Text(), u"framed");
  EXPECT_EQ(view.Document().Title(), u"");
  EXPECT_THAT(view.StyleNames(), ElementsAre(u"S"));
  EXPECT_EQ(view.Page().width, 0u);
  EXPECT_EQ(view.Page().margins.bottom, 4);
  EXPECT_EQ(view.Page().background, 0xFFu);
  EXPECT_EQ(view.Document().Info().borderWidth, 20);
  // The title and the path add nothing here, while the two strings still take their 8 bytes.
  EXPECT_EQ(view.Bytes().size(), text[0].m_chunk.Size() + 278 + 8 + 72);
}

TEST(ResultBlock, RefusesAResultBeyondFourGibibytes) {
  SharedBuffer chunk;
  // 4096 records of 1 MiB each make 2^32 bytes, one more than 32 bits can express. They share one
  // buffer, so the test itself needs little memory.
  chunk.SetSize(1 << 20);
  std::vector<StoryRecord> text(4096);
  for (StoryRecord& record : text) record.m_chunk.bytes.Share(chunk);
  EXPECT_EQ(ErrorOf([&] { BuildOutputBlock(kHostVersion17, KeptText(std::move(text)), {}, {}); }),
            FilterError::OutOfMemory);
}

}  // namespace
}  // namespace zq
