/*
 * Builds document blocks and chunks, parses them and checks the values read, the defaults for what
 * is absent, and the error codes for what is malformed. FullBlock holds one of nearly everything
 * and serves both the tests of values and the sweep that cuts and changes it byte by byte. Damage
 * is done in the builder's draft or header just before Build, so the bytes are consistent except
 * for the one field under test. BlockView and StoryView then follow the references from text to
 * fonts, styles, cells and sections.
 */
#include "hostdoc/views/host_document.h"

#include <gmock/gmock.h>

#include "hostdoc/views/section_headers.h"
#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using enum FilterError;

FilterError ErrorOfBlock(ByteSpan block) {
  return ErrorOf([&] { HostDocumentBlock::Parse(block); });
}

ByteVector TextFrameBlock() {
  BlockBuilder frame;
  frame.Body().Paragraph(u"framed");
  frame.Info().borderWidth = 30;
  return frame.WithoutSections().Build();
}

// The damage test alters this content by index, for example the second paragraph, the second
// section break and the second cell of the last table list, so these must stay when the content is
// changed.
void FillFirstChunk(ChunkBuilder& body) {
  HostInlineHeader picture;
  picture.width = 40000;
  picture.scaleX = 10;
  picture.uniformScale = 50;
  HostObjectHeader frame;
  frame.kind = HostObjectKind::TextFrame;
  HostParaFormat item = ListParagraph(ListType::Decimal);
  item.list.prefixId = body.StringId(u"No. ");
  CellFormat cell = PlainCell();
  cell.borderColors.bottom = 0xFF;

  body.StartSection(1).Text(u"a", {.font = PlainFont(u"Ωmega"), .style = 2});
  body.Mark(MarkType::LinkTarget, u"there", u"link").EndParagraph(item, 1);
  body.InlineObject(picture, {1, 2, 3}, u"Logo").AnchoredObject(frame, TextFrameBlock());
  body.EndParagraph().StartSection(2);
  for (const TableList list : kTableLists) body.Table(2, {u"x", u"y"}, cell, list);
}

// Has every list and optional block, and every part of a document.
ByteVector FullBlock() {
  BlockBuilder block;
  FillFirstChunk(block.Body());
  // The second chunk opens section 2 again and stores its text in eight bits; the view must still
  // join it to the first chunk as one text, with its paragraph in section 2.
  block.AddChunk().StartSection(2).EightBit(kWindows1252).WithoutTails().Paragraph(u"5 €");
  block.AddStyle(u"Normal");
  block.AddString(u"Part ");
  block.SetTitle(u"Title");
  block.SetDocumentPath(u"C:\\a.doc");

  PageFrameSpec pageFrame{{}, TextFrameBlock()};
  pageFrame.header.kind = HostObjectKind::PageTextFrame;
  pageFrame.header.x = -20;
  pageFrame.header.y = 500;
  block.AddPageFrame(pageFrame);

  SectionSpec& first = block.Section(1);
  first.Text(HeaderSlot::FirstFooter).Paragraph(u"foot");
  first.header.distances[HeaderSlot::FirstFooter] = 300;
  first.frames = {{{}, {7}}};
  first.columns.count = 2;
  first.columnWidths = {3000, 4000};
  first.columnGaps = {200};
  first.pageBorders.emplace().widths.top = 15;
  block.Section(2).header.links[HeaderSlot::FirstFooter] = 1;
  return block.Build();
}

TEST(HostDocumentBlock, GivesWholeRecordsOfTheText) {
  const BlockView view(FullBlock());
  EXPECT_EQ(view.Text(), u"alink\n\1\nx\ny\nx\ny\nx\ny\n5 €");
  EXPECT_EQ(view.RunWith(u"a").font.Face(), u"Ωmega");
  EXPECT_EQ(view.RunWith(u"a").style, 2);
  EXPECT_EQ(view.Paragraphs().front().style, 1);
  EXPECT_EQ(view.Paragraphs().front().listPrefix, u"No. ");
  EXPECT_EQ(view.Paragraphs().back().section, 2);
  EXPECT_EQ(view.Marks().at(0).data, u"there");
  EXPECT_EQ(view.Marks().at(0).text, u"link");

  const ObjectView& picture = view.InlineObjects().at(0);
  EXPECT_EQ(picture.header.kind, HostObjectKind::Picture);
  EXPECT_EQ(picture.header.width, 40000);
  // The record stores a scaleX of 10 and a uniformScale of 50, and the uniform one wins when it is
  // given.
  EXPECT_EQ(picture.header.scaleX, 50);
  EXPECT_EQ(picture.name, u"Logo");
  EXPECT_THAT(picture.data, ElementsAre(1, 2, 3));
  // The data of an anchored text frame is a whole block of its own, so it is parsed again, as a
  // nested one, to reach the border width of 30.
  EXPECT_EQ(HostDocumentBlock::ParseNested(view.AnchoredObjects().at(0).data).Info().borderWidth,
            30);

  ASSERT_EQ(view.Tables().size(), 3u);
  EXPECT_THAT(view.Tables()[2].CellTexts(), ElementsAre(u"x", u"y"));
  EXPECT_EQ(view.Tables()[2].Cell(0, 1).format.borderColors.bottom, 0xFFu);
}

TEST(HostDocumentBlock, GivesWhatStandsAroundTheText) {
  const BlockView view(FullBlock());
  const HostDocumentBlock& document = view.Document();
  EXPECT_EQ(document.Title(), u"Title");
  EXPECT_EQ(document.DocumentPath(), u"C:\\a.doc");
  EXPECT_THAT(view.StyleNames(), ElementsAre(u"Normal"));
  EXPECT_THAT(document.Strings(), ElementsAre(u"Part "));
  EXPECT_EQ(document.PageFrames()[0].header.x, -20);
  // The y that is read is 567 less than the one stored, so 500 becomes -67, while x comes back
  // unchanged.
  EXPECT_EQ(document.PageFrames()[0].header.y, 500 - 567);

  const HostSectionFormat& first = view.Section(1);
  EXPECT_EQ(view.SectionStory(1, HeaderSlot::FirstFooter)->Text(), u"foot");
  EXPECT_EQ(first.header.distances[HeaderSlot::Header], 720);
  // The builder set 300 for the first footer only, and it is read back as the distance of the
  // footer.
  EXPECT_EQ(first.header.distances[HeaderSlot::Footer], 300);
  EXPECT_FALSE(first.header.flags.Has(SectionFlag::EqualColumns));
  EXPECT_THAT(first.columnWidths, ElementsAre(3000, 4000));
  EXPECT_THAT(first.columnGaps, ElementsAre(200));
  EXPECT_EQ(first.pageBorders->widths.top, 15);
}

// The builder is given strings, a bullet list and paragraph style 3, yet for this version they
// must read as absent: no strings, no list and style 0. Border colours and columns, which are not
// given, must get usable defaults instead of zeros.
TEST(HostDocumentBlock, ReadsWhatAnOldHostWrites) {
  BlockBuilder block(kHostVersion14);
  block.AddString(u"not read");
  block.Section(1).Text(HeaderSlot::Header);
  ChunkBuilder& body = block.Body().WithoutTails();
  body.Paragraph(u"item", ListParagraph(ListType::Bullet), 3).Table(1, {u"cell"}, CellFormat{});
  body.Draft().runs.pop_back();

  const BlockView view(block.Build());
  EXPECT_TRUE(view.Document().Strings().empty());
  EXPECT_EQ(view.Paragraphs()[0].format.list.type, ListType::None);
  EXPECT_EQ(view.Paragraphs()[0].style, 0);
  EXPECT_EQ(view.Runs()[0].font.Face(), u"");
  EXPECT_EQ(view.Runs()[0].font.AnsiFace(), "Arial");
  EXPECT_EQ(view.Tables()[0].Cell(0, 0).format.borderColors.left, kAutoColor);
  EXPECT_EQ(view.Section(1).columns.count, 1);
  EXPECT_TRUE(view.Section(1).header.flags.Has(SectionFlag::EqualColumns));
  EXPECT_EQ(view.Section(1).header.distances[HeaderSlot::Header], 567);
}

TEST(HostChunk, ConvertsEightBitText) {
  const auto convert = [](std::u16string_view text, CodePage stored, CodePage stated) {
    ChunkBuilder chunk;
    // The text is encoded in one code page, and the draft is then changed to claim another, so the
    // two can disagree.
    chunk.EightBit(stored).Paragraph(text).Draft().encoding.codePage = stated;
    // The string is built from a bare pointer and so ends at the first null; it is copied out
    // before the parsed chunk goes.
    return std::u16string(HostChunk::Parse(chunk.Build()).Text().data());
  };
  EXPECT_EQ(convert(u"Жук", 1251, 1251), u"Жук");
  EXPECT_EQ(convert(u"日本a", 932, 932), u"日本a");
  EXPECT_EQ(convert(u"abc", 0, 0), u"abc");
  // For an unknown code page the conversion falls back to another instead of failing, and plain
  // ASCII reads the same.
  EXPECT_EQ(convert(u"abc", 1251, 54321), u"abc");
  // Four bytes become four characters where the paragraphs count two.
  EXPECT_EQ(ErrorOf([&] { convert(u"日本", 932, 1251); }), Internal);
}

TEST(HostChunk, RefusesRecordsThatNameNothingOrLeaveTheText) {
  using Damage = void (*)(ChunkDraft&);
  // Ids count from 1, so both 0 and an id past the table name nothing. Ranges must stay inside the
  // text, and paragraphs must follow one another: the second may not start at 2, in the middle of
  // "alink". A table may not claim 65535 rows with only two cells.
  const Damage damages[] = {
      [](ChunkDraft& c) { c.runs.clear(); },
      [](ChunkDraft& c) { c.runs[0].record.font = 0; },
      [](ChunkDraft& c) { c.runs[0].record.font = 9; },
      [](ChunkDraft& c) { c.runs[0].record.length = 100; },
      [](ChunkDraft& c) { c.paragraphs[0].record.format = 9; },
      [](ChunkDraft& c) { c.paragraphs[1].record.first = 2; },
      [](ChunkDraft& c) { c.paragraphs.pop_back(); },
      [](ChunkDraft& c) { c.paragraphs.back().record.last = 100; },
      [](ChunkDraft& c) { c.secondExtraTables[0].cells[1].last = 100; },
      [](ChunkDraft& c) { c.secondExtraTables[0].head.rows = 65535; },
      [](ChunkDraft& c) { c.sectionBreaks[1].last = 100; },
      [](ChunkDraft& c) { c.anchoredObjects[0].header.anchor = 100; },
  };
  for (const Damage& damage : damages) {
    ChunkBuilder chunk;
    FillFirstChunk(chunk);
    // The undamaged chunk has to parse first; otherwise the BadInput below could have another
    // cause than the damage.
    ASSERT_EQ(ErrorOf([&] { HostChunk::Parse(chunk.Build()); }), Ok);
    damage(chunk.Draft());
    EXPECT_EQ(ErrorOf([&] { HostChunk::Parse(chunk.Build()); }), BadInput) << &damage - damages;
  }
}

TEST(HostDocumentBlock, ChecksItsHeader) {
  // The length is checked before the version: 14 bytes are too few for a header, so the result is
  // BadInput although 1399 would also be a bad version.
  EXPECT_EQ(ErrorOfBlock(ByteSpan(BlockBuilder(1399).Build()).first(14)), BadInput);
  EXPECT_EQ(ErrorOfBlock(BlockBuilder(1399).Build()), BadVersion);
  EXPECT_EQ(ErrorOfBlock(BlockBuilder(1701).Build()), BadVersion);
  // A nested block that is too old counts as bad input of the outer document, while one that is
  // too new is still reported as a version.
  EXPECT_EQ(ErrorOf([] { HostDocumentBlock::ParseNested(BlockBuilder(1399).Build()); }), BadInput);
  EXPECT_EQ(ErrorOf([] { HostDocumentBlock::ParseNested(BlockBuilder(1701).Build()); }),
            BadVersion);
}

TEST(HostDocumentBlock, IgnoresAMalformedInformationRecordButNotItsOversizedLists) {
  BlockBuilder block;
  block.SetTitle(u"Title");
  block.AddStyle(u"Normal");
  block.AddString(u"text");
  // Copied after the additions, so that assigning it back undoes the previous damage and each case
  // below has just one wrong field.
  const DocInfoHeader sound = block.Info();

  block.Info().headerSize = 47;
  // With the record ignored, the block still parses, but the title is empty, the page width is 0
  // and one section remains.
  const BlockView view(block.Build());
  EXPECT_FALSE(view.Document().HasInfo());
  EXPECT_EQ(view.Document().Title(), u"");
  EXPECT_EQ(view.Page().width, 0u);
  EXPECT_EQ(view.SectionCount(), 1u);

  (block.Info() = sound).styles = 2;
  EXPECT_EQ(ErrorOfBlock(block.Build()), Internal);
  (block.Info() = sound).stringsSize = 8;
  EXPECT_EQ(ErrorOfBlock(block.Build()), Internal);
}

TEST(HostDocumentBlock, PageSetupTakesEachValueFromTheFirstThatGivesIt) {
  // Both widths are 0, so the default 12240 is used, while the first height, 100, wins. For
  // margins 0 counts as given and a negative value does not: left is 0 from the first, top is 2
  // from the second, right is the default 1800 because -1 and -7 both fail, and bottom is 4. The
  // background loses its top byte, so 0x02123456 gives 0x123456.
  const HostPageSetup page = ResolvePageSetup({0, 100, {0, -1, -1, 4}, kNoBackground},
                                              {0, 200, {1, 2, -7, 9}, 0x02123456});
  EXPECT_EQ(page.width, 12240u);
  EXPECT_EQ(page.height, 100u);
  EXPECT_EQ(page.margins, (Sides<I16>{0, 2, 1800, 4}));
  EXPECT_EQ(page.background, 0x123456u);
  // kNoShading counts as a given value: it keeps the second setup's 0xFF from being used and comes
  // out as no background.
  EXPECT_EQ(ResolvePageSetup({0, 0, {}, kNoShading}, {0, 0, {}, 0xFF}).background, kNoBackground);
}

// Follows every reference as the export does; a fault in that is the test's failure.
FilterError ErrorOfUsing(const ByteVector& block) {
  std::optional<HostDocumentBlock> document;
  const FilterError error = ErrorOf([&] {
    document = HostDocumentBlock::Parse(block);
    ResolveSectionHeaders(*document);
    for (const HostObject& frame : document->PageFrames())
      HostDocumentBlock::ParseNested(frame.data);
  });
  // A block that parsed is walked even if its headers or a nested frame then gave an error. This
  // stands outside ErrorOf, so an exception from a StoryView leaves the function and fails the
  // test instead of passing as an error code.
  if (document) {
    const StoryView body(document->Chunks());
    for (const HostSectionFormat& section : document->SectionFormats()) {
      for (const auto& text : section.texts.values) {
        if (text) StoryView({text.get(), 1});
      }
    }
  }
  return error;
}

TEST(HostDocumentBlock, ACutOrChangedBlockGivesACodeOrAValidView) {
  ByteVector block = FullBlock();
  ASSERT_EQ(ErrorOfUsing(block), Ok);
  // Every shorter length must be refused, down to zero bytes. A changed byte may give any result,
  // even success, as long as nothing is thrown; 0x01 flips the lowest bit and 0xFF all eight, and
  // applying the same change again restores the byte for the next round.
  for (size_t at = 0; at < block.size(); ++at) {
    ASSERT_THAT(ErrorOfUsing({block.begin(), block.begin() + at}), AnyOf(BadInput, Internal)) << at;
    for (const uint8_t change : ByteVector{0x01, 0xFF}) {
      block[at] ^= change;
      ASSERT_NO_THROW(ErrorOfUsing(block)) << at;
      block[at] ^= change;
    }
  }
}

TEST(HostChunk, TheEmptyChunkIsOneEmptyParagraph) {
  const HostChunk& chunk = HostChunk::Empty();
  EXPECT_EQ(chunk.Bytes().size(), 246u);
  // The single character is the paragraph's end, which is why the one run has length 0.
  EXPECT_EQ(chunk.Text().size(), 1u);
  EXPECT_EQ(chunk.Runs()[0].length, 0);
  EXPECT_EQ(chunk.Font(1).Face(), u"Arial");
  EXPECT_EQ(chunk.Font(1).height, -200);
  EXPECT_EQ(chunk.Font(1).pitchAndFamily, 0x12);
  EXPECT_EQ(chunk.ParaFormat(1).tabs.back().position, 15876);
}

}  // namespace
}  // namespace zq
