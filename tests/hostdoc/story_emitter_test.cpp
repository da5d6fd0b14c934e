/*
 * Checks how a story is divided into chunks and what each chunk then holds. The tests fill the
 * fixture's story, call Emit and look at the lengths of the chunks first, since the positions of
 * sections, tables and anchors start anew in each chunk and depend on the cuts. A cut prefers the
 * end of a paragraph outside marks and tables, and only text that leaves no such place is divided
 * elsewhere. Emitting empties the story, so one test can emit several in turn.
 */
#include "hostdoc/emission/story_emitter.h"

#include <set>
#include <tuple>

#include "hostdoc/emission/piece_writer.h"
#include "story_fixture.h"

namespace zq {
namespace {

using testing::ElementsAre;

class StoryEmitter : public StoryFixture {
 protected:
  // Without the terminating characters.
  static std::vector<size_t> Lengths(const std::vector<HostChunk>& chunks) {
    std::vector<size_t> lengths;
    for (const HostChunk& chunk : chunks) lengths.push_back(chunk.Text().size() - 1);
    return lengths;
  }

  // Section, first and last position.
  using Break = std::tuple<int, int, int>;

  static std::vector<Break> Breaks(const HostChunk& chunk) {
    std::vector<Break> breaks;
    for (const HostSectionBreak& each : chunk.SectionBreaks()) {
      breaks.emplace_back(each.section.Get(), each.first.Get(), each.last.Get());
    }
    return breaks;
  }
};

TEST_F(StoryEmitter, EndsWithAParagraphWithoutBorderAndList) {
  HostParaFormat format;
  format.leftIndent = 7;
  format.borders = ParagraphBorder::Top;
  format.list.type = ListType::Decimal;
  // This string takes an id ahead of the one in use, so the suffix can have id 1 in the chunk only
  // if the chunk numbers its own strings.
  strings.Intern(u"unused");
  format.list.suffixId = static_cast<uint16_t>(strings.Intern(u").."));
  blocks.Set(ChunkBlock::ParaFormatTails);
  Text(u"a\n");
  story.AddParagraph(3, format);

  const HostChunk chunk = Emit().at(0);
  EXPECT_EQ(chunk.Blocks().ToBits(), 0x11D);
  EXPECT_THAT(chunk.Strings(), ElementsAre(u").."));
  EXPECT_EQ(chunk.ParaFormat(1).list.suffixId, 1);
  HostParaFormat plain;
  plain.leftIndent = 7;
  // The paragraph of the terminator copies the indent of the last real one but neither its border
  // nor its list.
  EXPECT_EQ(chunk.ParaFormat(2), plain);
  EXPECT_EQ(chunk.ParagraphStyle(1), 3);
  EXPECT_EQ(story.Length(), 0u);
}

TEST_F(StoryEmitter, CutsAtParagraphs) {
  Paragraphs(299, 100);
  Paragraph(99);
  // 29999 characters stay together. With one more, the story is cut at the paragraph end that
  // reaches 20000.
  EXPECT_THAT(Lengths(Emit()), ElementsAre(29999));
  Paragraphs(300, 100);
  EXPECT_THAT(Lengths(Emit()), ElementsAre(20000, 10000));
  Paragraph(40000);
  EXPECT_THAT(Lengths(Emit()), ElementsAre(40000));
  Paragraph(10);
  Paragraph(59995);
  // The only paragraph end inside this story comes after 10 characters, and it is used however
  // short the first chunk gets.
  EXPECT_THAT(Lengths(Emit()), ElementsAre(10, 59995));
}

TEST_F(StoryEmitter, CutsAMarkOnlyWhenItMust) {
  Paragraphs(190, 100);
  Paragraphs(30, 100, Mark(9, MarkType::Field, u"short"));
  Paragraph(100);
  Paragraphs(700, 100, Mark(4, MarkType::Field, u"long"));
  const auto chunks = Emit();
  // Position 20000 lies in the short field, which covers 19001 to 22000, so the cut waits for the
  // paragraph after it, at 22100. The long field has 70000 characters and must be divided, at its
  // last paragraph end short of 60000.
  ASSERT_THAT(Lengths(chunks), ElementsAre(22100, 59900, 10100));
  for (const HostChunk& chunk : {chunks[1], chunks[2]}) {
    ASSERT_EQ(chunk.Marks().size(), 1u);
    EXPECT_EQ(chunk.Marks()[0].Text(), u"long");
    // Each of these chunks has this one mark, yet its id is 2 in both: the two pieces of a divided
    // mark keep the same id.
    EXPECT_EQ(chunk.Marks()[0].id, 2);
    EXPECT_EQ(chunk.Runs()[0].markId, 2);
  }
}

// Short of 20000 characters, the last end outside the field is better than one within it.
TEST_F(StoryEmitter, FallsBackOnTheLastEndOutsideAMark) {
  Paragraphs(100, 100);
  Paragraph(50);
  Paragraphs(50, 100);
  Paragraphs(600, 100, Mark(1, MarkType::Field, u"long"));
  // The first paragraph end to reach 20000 would be 20050, inside the field. The cut goes back to
  // 15050, where the field has not begun.
  EXPECT_THAT(Lengths(Emit()), ElementsAre(15050, 59900, 100));
}

// The first paragraph end that reaches 20000 characters lies in a field, which must not be
// divided even though it ends right there.
TEST_F(StoryEmitter, KeepsWholeAFieldThatEndsWhereAChunkCouldEnd) {
  Paragraphs(199, 100);
  Paragraphs(1, 100, Mark(1, MarkType::Field, u"short"));
  Paragraphs(200, 100);
  // The field fills 19901 to 20000, so the cut moves on by one paragraph. The 19900 characters
  // after it are too few to be cut again.
  EXPECT_THAT(Lengths(Emit()), ElementsAre(20100, 19900));
}

// A link mostly ends before the paragraph mark, which may then end a chunk.
TEST_F(StoryEmitter, CutsAfterAMarkThatEndsBeforeTheParagraph) {
  for (int i = 0; i < 300; ++i) {
    // The link covers 99 characters and leaves out the paragraph mark, so position 20000 is free
    // of it.
    Text(std::u16string(99, u'x'), 0, Mark(1, MarkType::LinkTarget, u"link"));
    Text(u"\n");
    EndParagraph();
  }
  EXPECT_THAT(Lengths(Emit()), ElementsAre(20000, 10000));
}

TEST_F(StoryEmitter, CutsWithinALongParagraph) {
  // A line break serves as a cut from the 40001st character on and turns into the paragraph mark,
  // so the lengths add up to 80000. The third case has its break one character too early and is
  // cut after 60000 characters, with a mark added. In the last case that cut would split the
  // emoji, so it comes one character sooner.
  const std::tuple<size_t, std::u16string, size_t, size_t> cases[] = {{50000, u"\v", 50001, 29999},
                                                                      {40000, u"\v", 40001, 39999},
                                                                      {39999, u"\v", 60001, 20000},
                                                                      {59999, u"😀", 60000, 20001}};
  for (const auto& [index, units, first, second] : cases) {
    // A run that the cut divides follows another.
    const std::u16string text = std::u16string(79999, u'x').replace(index, units.size(), units);
    Text(std::u16string_view(text).substr(0, 10), 1);
    Text(text.substr(10) + u'\n');
    EndParagraph();
    const auto chunks = Emit();
    EXPECT_THAT(Lengths(chunks), ElementsAre(first, second));
    EXPECT_EQ(chunks[0].Text()[first - 1], kParagraphMark);
  }
}

// So long a text has its chunks written side by side into shared blocks.
TEST_F(StoryEmitter, KeepsTheChunksOfALongStoryApart) {
  const auto paragraph = [](size_t i) {
    // Each paragraph repeats a character of its own, so text written into the place of another
    // chunk shows in the comparison.
    return std::u16string(19999, static_cast<char16_t>(u'a' + i)) + u'\n';
  };
  constexpr size_t kParagraphs = 30;
  for (size_t i = 0; i < kParagraphs; ++i) {
    Text(paragraph(i));
    EndParagraph();
  }
  const auto chunks = Emit();
  ASSERT_EQ(chunks.size(), kParagraphs);
  for (size_t i = 0; i < kParagraphs; ++i)
    EXPECT_EQ(chunks[i].Text().substr(0, 20000), paragraph(i));
}

TEST_F(StoryEmitter, SectionsFollowTheCuts) {
  Paragraphs(200, 100);
  Paragraph(70000);
  Paragraphs(2, 10);
  sections = {{1, 1, 100}, {2, 101, 20000}, {3, 20001, 90010}, {4, 90011, 90020}};
  const auto chunks = Emit();
  ASSERT_THAT(Lengths(chunks), ElementsAre(20000, 60001, 10020));
  // The terminator at 20001 belongs to the section that follows the cut, so section 3 begins in
  // this chunk with that one character.
  EXPECT_THAT(Breaks(chunks[0]),
              ElementsAre(Break{1, 1, 100}, Break{2, 101, 20000}, Break{3, 20001, 20001}));
  // 60000 characters of the long paragraph, the added paragraph mark and the terminator make
  // 60002.
  EXPECT_THAT(Breaks(chunks[1]), ElementsAre(Break{3, 1, 60002}));
  // Of section 3 the last 10000 characters of the long paragraph and one paragraph of 10 remain.
  // Section 4 takes the terminator along with its own 10.
  EXPECT_THAT(Breaks(chunks[2]), ElementsAre(Break{3, 1, 10010}, Break{4, 10011, 10021}));
}

TEST_F(StoryEmitter, CutsBetweenRowsButNotBetweenNestedOnes) {
  for (const auto& [hostVersion, list] :
       {std::pair{kHostVersion16, TableList::Main}, {kHostVersion17, TableList::SecondExtra}}) {
    version = hostVersion;
    Paragraph(14999);
    for (Color row = 0; row < 10; ++row) {
      const TextRange upper = Paragraph(2000);
      const TextRange lower = Paragraph(2000);
      // The anchor stands at the start of the second nested row and so shows whether its position
      // moves along with the table.
      story.AddFrameAnchor({0, lower.first, row + 1});
      Row({Cell({}), Cell({upper.first, lower.last}, row), Cell({})});
      Row({Cell(upper)});
      // The second cell ends before it begins, which is another way to write an empty cell.
      Row({Cell(lower), Cell({lower.last + 1, lower.last})});
    }
    const auto chunks = Emit();
    ASSERT_THAT(Lengths(chunks), ElementsAre(14999, 12000, 28000));
    EXPECT_EQ(chunks[0].CellFormatCount(), 0u);
    // Each outer row brings two nested ones, so 9 tables are three outer rows of 4000 characters
    // and the 21 below are seven.
    EXPECT_EQ(chunks[1].Tables(list).size(), 9u);
    ASSERT_EQ(chunks[2].Tables(list).size(), 21u);
    const auto cells = chunks[2].Tables(list)[0].cells;
    EXPECT_EQ(cells[0].last, 0);
    EXPECT_EQ(cells[1].first, 1);
    EXPECT_EQ(cells[1].last, 4000);
    // The shading is the number of the outer row: rows 0 to 2 went into the chunk before.
    EXPECT_EQ(chunks[2].CellFormatOf(cells[1].format).shading, 3u);
    EXPECT_EQ(chunks[2].Blocks().Has(ChunkBlock::CellFormatTails), version == kHostVersion17);
    EXPECT_EQ(records[2].m_frameAnchors.at(0).position, 2001u);
  }
}

TEST_F(StoryEmitter, RefusesARowThatNoChunkCanHold) {
  for (const uint32_t length : {65534, 65535, 70000}) {
    // A round may end in an error, so the next one does not count on Emit having emptied the
    // story.
    story.Clear();
    Row({Cell(Paragraph(length))});
    Paragraph(10);
    // A row is never divided and the terminator needs a place too, so 65534 characters are the
    // most that one can hold.
    EXPECT_EQ(ErrorOf([&] { Emit(); }), length == 65534 ? FilterError::Ok : FilterError::Internal);
  }
}

// One paragraph with two runs to each character, and more fonts and marks than 16 bits can count.
TEST_F(StoryEmitter, KeepsCountsAndIdsWithin16Bits) {
  constexpr uint32_t kCount = 70000;
  for (uint32_t i = 1; i <= kCount; ++i) {
    Text(u"", i, Mark(i, MarkType::Bookmark, IntToWide(i)));
    Text(i == kCount ? u"\n" : u"x", i);
  }
  EndParagraph();

  uint32_t seen = 0;
  for (const HostChunk& chunk : Emit()) {
    // Starting with 0 makes a run without a mark fail, and the set's size less one is the index of
    // the next mark. The set is new for each chunk, since ids need to differ only within one.
    std::set<uint16_t> ids{0};
    for (const HostRun& run : chunk.Runs()) {
      if (run.length != 0) continue;
      const HostMark& mark = chunk.Marks()[ids.size() - 1];
      ASSERT_TRUE(ids.insert(run.markId).second);
      ASSERT_EQ(mark.id, run.markId);
      // The count runs on across chunks, so a bookmark lost or repeated at a cut throws off all
      // that follow.
      ASSERT_EQ(mark.Text(), IntToWide(++seen));
      ASSERT_EQ(NumberOf(chunk.Font(run.font)), seen);
    }
  }
  EXPECT_EQ(seen, kCount);
}

TEST_F(StoryEmitter, NamesObjectsForHostsThatTakeNames) {
  strings.Intern(u"unused");
  for (const uint16_t hostVersion : {kHostVersion15, kHostVersion16}) {
    version = hostVersion;
    DrawObject object;
    object.m_position = 1;
    object.m_nameId = strings.Intern(u"logo");
    story.AddObject(object);
    Text(u"\1\n");
    EndParagraph();
    const HostChunk chunk = Emit().at(0);
    ASSERT_EQ(chunk.InlineObjects().size(), 1u);
    // The older version gets the object without its name. In the newer one the id must lead to
    // "logo" in the strings of the chunk, although "unused" was interned first.
    EXPECT_EQ(chunk.String(chunk.InlineObjects()[0].header.nameId),
              version == kHostVersion16 ? u"logo" : std::u16string());
  }
}

// The main text reserves room for its pictures ahead. A picture that stands many times in the text
// is copied only as often as the package's allowance for objects lets it, so a guess that counted
// every use would let a small file claim any amount of memory.
TEST_F(StoryEmitter, GuessesEachPictureOfTheMainTextOnce) {
  constexpr uint32_t kPicture = 4 << 20;
  constexpr size_t kUses = 1000;
  for (size_t i = 0; i < kUses; ++i) {
    DrawObject object;
    object.m_position = static_cast<uint32_t>(i + 1);
    object.m_dataSize = kPicture + (i % 3 == 0 ? 0 : 1000);
    // The uses of the two parts alternate as 1, 2, 2, so comparing each use only with the one
    // before would count them many times over.
    object.m_partNumber = i % 3 == 0 ? 1 : 2;
    story.AddObject(object);
  }
  Text(std::u16string(kUses, u'\1') + u'\n');
  EndParagraph();
  Finish();
  const PieceWriter writer(story.TakeContent(), Context());
  EXPECT_GE(writer.ExpectedBytes(), 2 * (2 * kPicture + 1000));
  // Beyond the two pictures there is 1 MiB of room for the text and the 1000 objects. Counting
  // each use would give more than 4000 MiB.
  EXPECT_LT(writer.ExpectedBytes(), 2 * (2 * kPicture + 1000) + (1 << 20));
}

}  // namespace
}  // namespace zq
