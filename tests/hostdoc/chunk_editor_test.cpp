/*
 * Checks that inserting into a built chunk keeps the marks, cells, sections and anchors that point
 * into its text in step with it. Edit builds and parses a chunk for a ChunkEditor; after the
 * insertions Write gives a new chunk, which is parsed again and mostly read through a StoryView.
 * Positions count from 1 and name the character before which an object goes. An insertion itself
 * refuses a position that no longer fits, whereas too many anchored objects are refused only by
 * Write.
 */
#include "hostdoc/emission/chunk_editor.h"

#include <gmock/gmock.h>

#include "support/block_view.h"
#include "support/chunk_builder.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

ChunkEditor Edit(ChunkBuilder& chunk) { return ChunkEditor(HostChunk::Parse(chunk.Build())); }

// The buffer and the parsed chunk end with this call, so the StoryView has to hold copies of
// whatever the tests read from it afterwards.
StoryView ViewOf(ChunkEditor& editor) {
  const SharedBuffer bytes = editor.Write().Whole();
  const HostChunk chunk = HostChunk::Parse(bytes.Bytes());
  return StoryView({&chunk, 1});
}

// "ab\1\n", a table of "c" and "d", "e\n" in a second section, a table of "f", an empty paragraph.
ChunkBuilder Sample() {
  HostInlineHeader picture;
  picture.kind = 0x8000;
  picture.height = 77;
  ChunkBuilder chunk;
  chunk.StartSection(1).Mark(MarkType::Bookmark, u"name", u"ab").InlineObject(picture, {1}, u"old");
  chunk.EndParagraph(ListParagraph(ListType::Decimal), 2).Table(2, {u"c", u"d"});
  HostObjectHeader frame;
  frame.kind = HostObjectKind::TextFrame;
  chunk.StartSection(2).AnchoredObject(frame, {9}).Paragraph(u"e");
  chunk.Table(1, {u"f"}, PlainCell(), TableList::SecondExtra);
  return chunk;
}

TEST(ChunkEditor, WritesAnUneditedChunkBackAsItWas) {
  ChunkBuilder chunk = Sample();
  const SharedBuffer written = Edit(chunk).Write().Whole();
  EXPECT_THAT(written.Bytes(), ElementsAreArray(chunk.Build()));
}

TEST(ChunkEditor, LeavesTheSharedPicturesOfAWrittenChunkShared) {
  ChunkBuilder chunk = Sample();
  // The result is dropped: the call is for what it leaves in the draft, which is then changed and
  // given to WriteChunk directly.
  chunk.Build();
  const SharedBuffer picture(ByteVector{2, 3, 4});
  const auto place = [&](auto& object, size_t offset) {
    object.pictures.Add(offset).bytes.Share(picture);
  };
  // Around the data of each, which is one byte.
  place(chunk.Draft().inlineObjects.at(0), 0);
  // Offsets count in the joined data: the picture at 0 fills bytes 0 to 2, the object's own byte
  // is at 3, and this one starts at 4.
  place(chunk.Draft().inlineObjects.at(0), 4);
  place(chunk.Draft().anchoredObjects.at(0), 1);
  const WrittenChunk written = WriteChunk(chunk.Draft());
  const SharedBuffer whole = written.Whole();
  const HostChunk parsed = HostChunk::Parse(whole.Bytes());
  EXPECT_THAT(parsed.InlineObjects()[0].data, ElementsAre(2, 3, 4, 1, 2, 3, 4));
  EXPECT_THAT(parsed.AnchoredObjects()[0].data, ElementsAre(9, 2, 3, 4));

  const WrittenChunk rewritten = ChunkEditor(parsed, written.pictures).Write();
  ASSERT_EQ(rewritten.pictures.size(), 3u);
  for (const SharedPicture& each : rewritten.pictures) {
    // Equal addresses, not just equal bytes, show that the pictures were not copied while
    // rewriting.
    EXPECT_EQ(each.bytes.Bytes().data(), picture.Bytes().data());
  }
  EXPECT_THAT(rewritten.Whole().Bytes(), ElementsAreArray(whole.Bytes()));
}

TEST(ChunkEditor, EverythingAfterAnInsertedObjectMovesAlong) {
  ChunkBuilder chunk = Sample();
  ChunkEditor editor = Edit(chunk);
  // The later position goes first, so the second insertion must also move this object: put before
  // c at 5, it ends up at 6.
  editor.InsertChunkParagraph(5, {}, {2}, editor.MergeChunkStrings(u"new"));
  editor.InsertChunkParagraph(2, {}, {3}, editor.MergeChunkStrings(u"old"));

  const StoryView view = ViewOf(editor);
  EXPECT_THAT(view.ParagraphTexts(), ElementsAre(u"a\1b\1", u"\1c", u"d", u"e", u"f", u""));
  EXPECT_EQ(view.Paragraphs()[2].section, 1);
  EXPECT_EQ(view.Paragraphs()[3].section, 2);
  EXPECT_EQ(view.Marks()[0].text, u"a\1b");
  EXPECT_THAT(view.Tables()[0].CellTexts(), ElementsAre(u"\1c", u"d"));
  EXPECT_THAT(view.Tables()[1].CellTexts(), ElementsAre(u"f"));
  // The frame was anchored at e, position 9, after four characters of the first paragraph and four
  // of the table; two insertions before it make 11.
  EXPECT_EQ(view.AnchoredObjects()[0].header.anchor, 11);

  std::vector<std::pair<int, std::u16string>> objects;
  for (const ObjectView& object : view.InlineObjects()) {
    objects.push_back({object.data[0], object.name});
  }
  EXPECT_EQ(objects, (decltype(objects){{3, u"old"}, {1, u"old"}, {2, u"new"}}));
}

TEST(ChunkEditor, FillersWithoutAPlaceDoNotHoldTheirTableBack) {
  ChunkBuilder chunk;
  chunk.Paragraph(u"a").Table(3, {u"", u"b", u""});
  std::vector<HostCell>& cells = chunk.Draft().tables[0].cells;
  // A range of 0 to 0 has no place in the text and must stay as it is, while b and its paragraph
  // end move from 4 and 5 to 5 and 6.
  cells[0].first = cells[0].last = cells[2].first = cells[2].last = 0;
  ChunkEditor editor = Edit(chunk);
  editor.InsertChunkParagraph(1, {}, {1}, 0);

  const SharedBuffer bytes = editor.Write().Whole();
  const HostChunk edited = HostChunk::Parse(bytes.Bytes());
  std::vector<TextRange> ranges;
  for (const HostCell& cell : edited.Tables(TableList::Main)[0].cells) {
    ranges.push_back({cell.first, cell.last});
  }
  EXPECT_EQ(ranges, (std::vector<TextRange>{{0, 0}, {5, 6}, {0, 0}}));
}

TEST(ChunkEditor, AnObjectAfterAFinalMarkStaysOutsideIt) {
  ChunkBuilder chunk;
  chunk.WithoutTails().Mark(MarkType::LinkTarget, u"there", u"ab").Build();
  chunk.Draft().runs.pop_back();
  ChunkEditor editor = Edit(chunk);
  // Position 100 is past the text, so the object lands at the very end, in a run of its own, and
  // must not lengthen the mark that ends there.
  editor.InsertChunkParagraph(100, {}, {1}, editor.MergeChunkStrings(u"Box"));

  const StoryView view = ViewOf(editor);
  EXPECT_EQ(view.Marks()[0].text, u"ab");
  EXPECT_EQ(view.Runs().back().text, u"\1");
  EXPECT_EQ(view.InlineObjects()[0].name, u"Box");
}

TEST(ChunkEditor, AppendsAnchoredObjectsThatHaveData) {
  ChunkBuilder chunk;
  ChunkEditor editor = Edit(chunk);
  HostObjectHeader header;
  header.anchor = 1;
  EXPECT_FALSE(editor.InsertChunkAnchoredObject({header, {}}));
  // 65535 is the largest sixteen-bit number. One more object is still accepted by the insertion,
  // and the failure comes from Write.
  for (int i = 0; i < 65535; ++i) editor.InsertChunkAnchoredObject({header, {1}});
  EXPECT_EQ(HostChunk::Parse(editor.Write().Whole().Bytes()).AnchoredObjects().size(), 65535u);
  EXPECT_TRUE(editor.InsertChunkAnchoredObject({header, {1}}));
  EXPECT_EQ(ErrorOf([&] { editor.Write(); }), FilterError::Internal);
}

TEST(ChunkEditor, RefusesAPositionBeyondSixteenBits) {
  ChunkBuilder chunk;
  ChunkEditor editor = Edit(chunk.Paragraph(std::u16string(65533, u'x')));
  editor.InsertChunkParagraph(1, {}, {1}, 0);
  EXPECT_EQ(ViewOf(editor).Text().size(), 65534u);
  EXPECT_EQ(ErrorOf([&] { editor.InsertChunkParagraph(1, {}, {1}, 0); }), FilterError::Internal);
}

}  // namespace
}  // namespace zq
