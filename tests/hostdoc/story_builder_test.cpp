/*
 * Checks the edits of a story before it is written out: adding runs, dropping and merging them,
 * marks, and deleting, moving and truncating paragraphs. The first tests spell out the runs they
 * expect, at positions that count from 1. RandomEdits then applies the same random edits to the
 * story and to a plain list of characters, emits the story and compares what it reads back with
 * the list. Emitting leaves the story empty, which lets one test go through many rounds.
 */
#include "hostdoc/story/story_builder.h"

#include <algorithm>
#include <random>
#include <tuple>

#include "story_fixture.h"

namespace zq {
namespace {

using testing::ElementsAre;

class StoryBuilder : public StoryFixture {
 protected:
  // Start, length and mark id.
  using Shape = std::tuple<int, int, int>;

  // Fonts are left out, so neighbours that look alike here may still differ in format.
  std::vector<Shape> Runs() const {
    std::vector<Shape> shapes;
    for (const CharRun& run : story.Content().m_runs.All()) {
      shapes.emplace_back(run.start, run.length, run.attributes.mark.id);
    }
    return shapes;
  }
};

TEST_F(StoryBuilder, KeepsOneEmptyRunAtEachPlace) {
  Text(u"a");
  Text(u"", 1);
  Text(u"", 0, {7, MarkType::Bookmark});
  Text(u"", 0, {8, MarkType::Bookmark});
  Text(u"b");
  Text(u"", 1);
  Text(u"", 2);
  story.DropEmptyRuns();
  // At position 2 the empty run with a mark wins over the one without, and mark 7 over the later
  // mark 8. At position 3 neither has a mark, and one of them stays.
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 1, 0}, Shape{2, 0, 7}, Shape{2, 1, 0}, Shape{3, 0, 0}));
}

// Runs before the first two empty ones in a row are not looked at again; the pair must still be
// found there.
TEST_F(StoryBuilder, FindsTheFirstTwoEmptyRuns) {
  Text(u"a");
  Text(u"", 1);
  Text(u"", 2);
  Text(u"b", 3, {4, MarkType::Field});
  story.DropEmptyRuns();
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 1, 0}, Shape{2, 0, 0}, Shape{2, 1, 4}));
}

TEST_F(StoryBuilder, MergesLastRunsOfOneMarkOnly) {
  Text(u"a");
  Text(u"b", 1);
  story.MergeLastRuns();
  Text(u"c", 1, {5, MarkType::Field});
  Text(u"d", 2, {5, MarkType::Field});
  story.MergeLastRuns();
  // "a" and "b" share no mark and stay apart. "c" and "d" share mark 5 and become one run, which
  // takes the font of the later one.
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 1, 0}, Shape{2, 1, 0}, Shape{3, 2, 5}));
  EXPECT_EQ(story.LastRun()->attributes.font, Style(2).font);
}

// Enough formats for the table to grow several times, met again in another order.
TEST_F(StoryBuilder, InternsEachFormatOnce) {
  constexpr uint32_t kCount = 300;
  for (uint32_t number = 0; number < kCount; ++number) EXPECT_EQ(Style(number).font, number + 1);
  for (uint32_t number = kCount; number-- > 0;) EXPECT_EQ(Style(number).font, number + 1);
  // The second pass met the same formats and must not have added any.
  EXPECT_EQ(story.Content().m_fonts.Count(), kCount);
}

TEST_F(StoryBuilder, RemovesBookmarksByName) {
  Text(u"a");
  Text(u"", 1, Mark(1, MarkType::Bookmark, u"Näme"));
  Text(u"b");
  // Only ASCII letters match regardless of case: "Ä" is not "ä", so this name misses the bookmark,
  // while "näME" below finds it. The empty name must not remove anything either.
  story.RemoveNamedMark(u"nÄme");
  story.RemoveNamedMark(u"");
  story.DropEmptyRuns();
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 1, 0}, Shape{2, 0, 1}, Shape{2, 1, 0}));
  story.RemoveNamedMark(u"näME");
  story.DropEmptyRuns();
  // With the empty run gone, "a" and "b" of the same format touch and become one run.
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 2, 0}));
}

// Ids that come out of order and again, as no import gives them but the buffer allows.
TEST_F(StoryBuilder, KeepsTheFirstEntryOfEachMark) {
  for (const auto& [id, text] : std::initializer_list<std::pair<uint32_t, std::u16string_view>>{
           {3, u"c"}, {1, u"a"}, {3, u"x"}, {5, u""}, {2, u"b"}, {1, u"y"}}) {
    Mark(id, MarkType::LinkTarget, text);
  }
  const MarkBuffer& marks = story.Content().marks;
  for (const auto& [id, text] : std::initializer_list<std::pair<uint32_t, std::u16string_view>>{
           {1, u"a"}, {2, u"b"}, {3, u"c"}, {5, u""}}) {
    ASSERT_NE(marks.Find(id), nullptr) << id;
    EXPECT_EQ(marks.Find(id)->text, text) << id;
  }
  // Id 4 falls into a gap and 6 lies past the end, unlike 5, which has an entry with an empty
  // text.
  EXPECT_EQ(marks.Find(4), nullptr);
  EXPECT_EQ(marks.Find(6), nullptr);
}

TEST_F(StoryBuilder, RefusesToDivideAParagraph) {
  Paragraphs(3, 5);
  // The paragraphs cover 1 to 5, 6 to 10 and 11 to 15. In the last two cases the first range is
  // whole and only the second divides a paragraph. The story is not rebuilt between the calls, so
  // the later ranges mean the same only if a refused call changes nothing.
  const std::vector<std::vector<TextRange>> cases = {
      {{2, 5}}, {{1, 4}}, {{1, 7}}, {{11, 16}}, {{1, 5}, {6, 9}}, {{1, 5}, {12, 15}}};
  for (const std::vector<TextRange>& ranges : cases) {
    EXPECT_EQ(ErrorOf([&] { story.DeleteRanges(ranges); }), FilterError::Internal);
    EXPECT_EQ(ErrorOf([&] { story.MoveRanges(ranges, 1); }), FilterError::Internal);
  }
}

TEST_F(StoryBuilder, EditsParagraphsThatHaveNoRunYet) {
  Paragraph(3, {1, MarkType::Field});
  for (const auto* text : {u"a\n", u"b\n"}) {
    // Append adds the text alone, so the runs still end at 3 while the text goes on to 7.
    story.Append(text);
    EndParagraph();
  }
  story.DeleteRange({6, 7});
  EXPECT_EQ(story.RunEnd(), 3u);
  story.MoveRanges(std::vector<TextRange>{{4, 5}}, 1);
  EXPECT_EQ(story.Content().m_text, u"a\nxx\n");
  // The moved text now stands before text that has a run, so it needs one of its own, without the
  // mark of its new neighbour.
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 2, 0}, Shape{3, 3, 1}));
}

TEST_F(StoryBuilder, AMoveLeavesAMarkWithItsFirstPart) {
  Paragraph(2);
  Paragraphs(2, 2, {1, MarkType::Field});
  story.MoveRanges(std::vector<TextRange>{{3, 4}}, 1);
  // The move puts the plain paragraph between the two marked ones. The mark stays with the part
  // that now comes first; the other part loses it and joins the run of the plain text.
  EXPECT_THAT(Runs(), ElementsAre(Shape{1, 2, 1}, Shape{3, 4, 0}));
}

TEST_F(StoryBuilder, TruncatesBeforeATableThatDoesNotFit) {
  Paragraph(10, Mark(5, MarkType::LinkTarget, u"kept"));
  const TextRange first = Paragraph(60000);
  // The anchor belongs to the first character of the paragraph added next, in the second cell, and
  // must go when the table does.
  story.AddFrameAnchor({0, story.Length() + 1, 1});
  Row({Cell(first), Cell(Paragraph(6000, Mark(6, MarkType::LinkTarget, u"cut")))});
  Finish();
  story.Truncate(kMaxChunkLength);
  const StoryRecord record = SerialiseStoryPiece(story, Context());
  const HostChunk chunk = HostChunk::Parse(record.m_chunk.bytes.Bytes());
  // The first cell alone would have fitted, but a table goes as a whole. What is left is the first
  // paragraph and the terminator.
  EXPECT_EQ(chunk.Text().size(), 11u);
  EXPECT_EQ(chunk.CellFormatCount(), 0u);
  EXPECT_TRUE(record.m_frameAnchors.empty());
  ASSERT_EQ(chunk.Marks().size(), 1u);
  // Marks are numbered anew when written, so mark 5 becomes 1.
  EXPECT_EQ(chunk.Marks()[0].id, 1);
}

TEST_F(StoryBuilder, TruncationLeavesRoomForTheTerminator) {
  const std::tuple<uint32_t, uint32_t, size_t> cases[] = {
      {65000, 534, 65535}, {65000, 535, 65001}, {70000, 1, 1}};
  for (const auto& [first, second, length] : cases) {
    Paragraph(first);
    Paragraph(second);
    Finish();
    story.Truncate(kMaxChunkLength);
    // This leaves the story empty, as the next round needs.
    const StoryRecord record = SerialiseStoryPiece(story, Context());
    const HostChunk chunk = HostChunk::Parse(record.m_chunk.bytes.Bytes());
    EXPECT_EQ(chunk.Text().size(), length);
    ExpectRunsTile(chunk);
  }
}

// Mirrors every edit in a plain list of characters.
class RandomEdits : public StoryFixture, public DeletionObserver {
 protected:
  // One character of the story with all that hangs on it, where 0 stands for none. A default value
  // has unit 0, which the story never contains, so Move can use it as a hole.
  struct Character {
    char16_t unit = 0;
    uint32_t font = 0;
    Color color = kAutoColor;
    uint32_t link = 0;
    uint32_t bookmark = 0;  // stands before it
    uint32_t object = 0;
    uint32_t frame = 0;
    int16_t indent = 0;  // of a paragraph mark

    bool operator==(const Character&) const = default;
  };

  // The bound must not be 0. Callers that pass a size rely on a paragraph having just been added.
  uint32_t Below(size_t bound) { return static_cast<uint32_t>(random() % bound); }

  void OnRangesDeleted(std::span<const TextRange> ranges) override {
    // Going from back to front keeps the positions of the earlier ranges valid while characters
    // vanish.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
      model.erase(model.begin() + range->first - 1, model.begin() + range->last);
    }
  }

  MarkRef NewMark(MarkType type) {
    ++lastId;
    // Marks get new ids in the chunk, so the text carries the number by which ReadBack knows them.
    return Mark(lastId, type, IntToWide(lastId));
  }

  void AddCharacter(char16_t unit, MarkRef link) {
    Character& added = model.emplace_back(Character{unit, Below(2), kAutoColor, link.id});
    if (Below(6) == 0) {
      // The empty run must come before the character's own text to stand in front of it.
      Text(u"", Below(2), NewMark(MarkType::Bookmark));
      added.bookmark = lastId;
    }
    Text({&unit, 1}, added.font, link);
    if (Below(6) == 0) story.AddFrameAnchor({0, story.Length(), added.frame = ++lastId});
    if (unit != kObjectChar) return;
    DrawObject object;
    object.m_position = story.Length();
    // The width comes back unchanged from the chunk and so serves as the object's id.
    object.m_width = added.object = ++lastId;
    story.AddObject(object);
  }

  void AddRandomParagraph() {
    const MarkRef link = Below(3) == 0 ? NewMark(MarkType::LinkTarget) : MarkRef();
    for (uint32_t left = Below(4); left > 0; --left) AddCharacter(u"abc\1"[Below(4)], link);
    // The paragraph mark takes no link, so a link never reaches into the next paragraph and a move
    // cannot divide it.
    AddCharacter(kParagraphMark, {});
    EndParagraph(model.back().indent = static_cast<int16_t>(Below(3)));
  }

  // Sorted, and one at least.
  std::vector<TextRange> SomeParagraphs() {
    const auto& all = story.Content().m_paragraphs;
    std::vector<TextRange> ranges;
    for (size_t i = Below(all.size()); i < all.size(); i += 1 + Below(8)) {
      ranges.push_back(all[i].range);
    }
    return ranges;
  }

  void Move() {
    std::vector<TextRange> ranges = SomeParagraphs();
    // All ranges start here or later, so taking them out does not shift the destination. Shuffling
    // them and dropping one tests ranges out of order, and at times an empty list.
    const Position destination = ranges.front().first;
    std::shuffle(ranges.begin(), ranges.end(), random);
    ranges.pop_back();
    story.MoveRanges(ranges, destination);

    std::vector<Character> moved;
    for (const TextRange range : ranges) {
      for (Position p = range.first; p <= range.last; ++p) {
        // Leaving a hole keeps all positions valid until the last range has been taken.
        moved.push_back(std::exchange(model[p - 1], {}));
      }
    }
    std::erase(model, Character());
    model.insert(model.begin() + destination - 1, moved.begin(), moved.end());
  }

  void Whiten() {
    const TextRange range = SomeParagraphs().front();
    story.WhiteOnDarkShading(range);
    // Colours in the model are automatic or already white, so all characters in the range end up
    // white.
    for (Position p = range.first; p <= range.last; ++p) model[p - 1].color = kWhite;
  }

  void RemoveBookmark() {
    // This has to be a copy, because the loop below clears the bookmark it is compared with. A
    // character without one gives a name that no mark has, and nothing changes.
    const Character chosen = model[Below(model.size())];
    story.RemoveNamedMark(IntToWide(chosen.bookmark));
    story.DropEmptyRuns();
    for (Character& each : model) {
      if (each.bookmark == chosen.bookmark) each.bookmark = 0;
    }
  }

  std::vector<Character> ReadBack() {
    // At most 31 paragraphs of up to 4 characters fit into the first chunk with ease.
    const HostChunk chunk = Emit().at(0);
    std::vector<Character> read(chunk.Text().size() - 1);
    size_t objectCount = 0;
    for (size_t i = 0; i < read.size(); ++i) {
      read[i].unit = chunk.Text()[i];
      if (read[i].unit == kObjectChar) {
        read[i].object = chunk.InlineObjects()[objectCount++].header.width;
      }
    }
    EXPECT_EQ(chunk.InlineObjects().size(), objectCount);
    for (const HostRun& run : chunk.Runs()) {
      const uint32_t id = run.markId == 0 ? 0 : ParseInt32(chunk.Marks()[run.markId - 1].Text());
      // An empty run is a bookmark in front of the character at its position; its font is not
      // compared.
      if (run.length == 0) read.at(run.first - 1).bookmark = id;
      for (Character& each : std::span(read).subspan(run.first - 1, run.length)) {
        std::tie(each.font, each.color, each.link) =
            std::tuple(NumberOf(chunk.Font(run.font)), run.color, id);
      }
    }
    // The last paragraph holds only the terminator, which the model does not have.
    for (const HostParagraph& each : chunk.Paragraphs().first(chunk.Paragraphs().size() - 1)) {
      read.at(each.last - 1).indent = chunk.ParaFormat(each.format).leftIndent;
    }
    for (const FrameAnchor& anchor : records[0].m_frameAnchors) {
      read.at(anchor.position - 1).frame = anchor.frame;
    }
    return read;
  }

  std::mt19937 random{1};
  std::vector<Character> model;
  uint32_t lastId = 0;
};

TEST_F(RandomEdits, AgreeWithAListOfCharacters) {
  story.SetDeletionObserver(this);
  for (int round = 0; round < 200; ++round) {
    model.clear();
    for (int step = 0; step < 30; ++step) {
      AddRandomParagraph();
      // The values 5 to 7 edit nothing, so that several paragraphs can pile up between edits.
      switch (Below(8)) {
        case 0: story.DeleteRanges(SomeParagraphs()); break;
        case 1:
        case 2: Move(); break;
        case 3: Whiten(); break;
        case 4: RemoveBookmark(); break;
      }
      const auto runs = story.Content().m_runs.All();
      const auto alike = [](const CharRun& a, const CharRun& b) {
        return a.attributes == b.attributes;
      };
      // Whatever the edit, no two neighbouring runs may have the same attributes.
      ASSERT_TRUE(std::adjacent_find(runs.begin(), runs.end(), alike) == runs.end());
    }
    // The last edit may have deleted everything, and text added after an edit has to come out
    // right too.
    AddRandomParagraph();
    ASSERT_EQ(ReadBack(), model) << "round " << round;
  }
}

}  // namespace
}  // namespace zq
