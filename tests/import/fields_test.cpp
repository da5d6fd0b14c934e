// Fields, links and bookmarks: all that reaches the host as a mark.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/import_helpers.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Matcher;

std::string Text(const std::string& text, const std::string& properties = "") {
  return "<w:r><w:rPr>" + properties + "</w:rPr><w:t>" + text + "</w:t></w:r>";
}

std::string FieldChar(const std::string& type, const std::string& content = "") {
  return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + content + "</w:fldChar></w:r>";
}

std::string Code(const std::string& text) {
  return "<w:r><w:instrText xml:space='preserve'>" + text + "</w:instrText></w:r>";
}

// Builds the long form of a field: begin, instruction, separate, result and end. The default
// result r is also the text that IsField expects by default. Form properties belong inside the
// begin character, and an empty form leaves out w:ffData altogether.
std::string Field(const std::string& instruction, const std::string& result = Text("r"),
                  const std::string& form = "") {
  return FieldChar("begin", form.empty() ? "" : "<w:ffData>" + form + "</w:ffData>") +
         Code(instruction) + FieldChar("separate") + result + FieldChar("end");
}

std::string Link(const std::string& attributes, const std::string& text) {
  return "<w:hyperlink " + attributes + ">" + Text(text) + "</w:hyperlink>";
}

// Writes just the start element, which is enough because a bookmark reaches the host as a point
// without text.
std::string Bookmark(int id, const std::string& name) {
  return "<w:bookmarkStart w:id='" + std::to_string(id) + "' w:name='" + name + "'/>";
}

// The names are separated by NUL and the list closes with an empty name, for which the literal's
// own terminator serves. The pointer is stored as it is, so the array must live until the import
// is done.
ZQ_HostInfo KeepingFields(const char16_t* names = nullptr) {
  ZQ_HostInfo info = HostInfo(ZQ_MAX_HOST_VERSION, ZQ_FIELDS_BY_NAME);
  info.fieldNames = names;
  return info;
}

BlockView ImportLine(const std::string& content, const ZQ_HostInfo& info = HostInfo()) {
  return Import(DocxBuilder("<w:p>" + content + "</w:p>")
                    .External("web", RelationshipType::Hyperlink, "https://example.org/a")
                    .External("part", RelationshipType::Hyperlink, "https://example.org/a#b")
                    .External("picture", RelationshipType::Image, "https://example.org/a.png"),
                info);
}

StoryView ImportFooter(const std::string& content, const std::string& section = "") {
  return Import(DocxBuilder("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/>" +
                            section + "</w:sectPr>")
                    .Footer("f", "<w:p>" + content + "</w:p>"))
      .SectionStory(1, HeaderSlot::Footer)
      .value();
}

// DataWithBars shows the separators in a mark's data as bars. A field's data is a list of pieces
// with one more bar at its end, as in DATE||, while a link or bookmark has one piece and one bar,
// as in x|.
testing::Matcher<MarkView> IsMark(MarkType type, const std::u16string& data,
                                  const std::u16string& text) {
  return AllOf(testing::Field(&MarkView::type, type),
               testing::Property(&MarkView::DataWithBars, data),
               testing::Field(&MarkView::text, text));
}

testing::Matcher<MarkView> IsField(const std::u16string& data, const std::u16string& text = u"r") {
  return IsMark(MarkType::Field, data, text);
}

TEST(ImportFields, CutTheInstructionIntoPieces) {
  // The name goes to upper case, and spaces vanish between pieces but stay inside quotes. A switch
  // is joined to its argument, while \# and \* with nothing to take are dropped. After \* the
  // first letter of a known number format decides its case: ROMAN gives Roman, rOMAN gives roman.
  // A first word that names no field is read as a bookmark, so Total becomes REF|Total.
  const std::pair<const char*, const char16_t*> cases[] = {
      {R"( mergefield  Name \* mergeformat )", uR"(MERGEFIELD|Name|\* MERGEFORMAT||)"},
      {R"(DATE\@ "d  MMM" \# \! \*)", uR"(DATE|\@ "d  MMM"|\!||)"},
      {R"(TOC \o"1-3" \hz a b \u)", uR"(TOC|\o "1-3"|\hz a b|\u||)"},
      {R"(INCLUDETEXT c:\\a\"b \1 \c \2 "open)", uR"(INCLUDETEXT|c:\a"b|\1|\c 2 "open"||)"},
      {R"(SEQ \* arabisch \* Alphabetic \* alphabetisch \* ROMAN \* rOMAN \* odd)",
       uR"(SEQ|\* Arabic|\* ALPHABETIC|\* alphabetic|\* Roman|\* roman|\* odd||)"},
      {"=1 + 2", u"=|1|+|2||"},
      {R"(\AUTHOR)", u"AUTHOR||"},
      {R"(Total \h)", uR"(REF|Total|\h||)"},
  };
  for (const auto& [instruction, data] : cases) {
    const std::string simple =
        std::string("<w:fldSimple w:instr='") + instruction + "'>" + Text("r") + "</w:fldSimple>";
    const BlockView block = ImportLine(Field(instruction) + Text("-") + simple, KeepingFields());
    EXPECT_THAT(block.Marks(), ElementsAre(IsField(data), IsField(data))) << instruction;
    EXPECT_EQ(block.Text(), u"r-r\n");
  }
}

TEST(ImportFields, TheHostChoosesWhichStayFields) {
  // Without the flag all four results stay as plain text. With it, a null and an empty list mean
  // the same default, which keeps DATE but not EMBED, INCLUDEPICTURE or a blank instruction.
  const std::string line =
      Field("DATE") + Field("EMBED x") + Field("INCLUDEPICTURE x") + Field(" ");
  EXPECT_THAT(ImportLine(line).Marks(), IsEmpty());
  EXPECT_EQ(ImportLine(line).Text(), u"rrrr\n");
  EXPECT_THAT(ImportLine(line, KeepingFields()).Marks(), ElementsAre(IsField(u"DATE||")));
  EXPECT_THAT(ImportLine(line, KeepingFields(u"")).Marks(), ElementsAre(IsField(u"DATE||")));
  // A list replaces the default, so DATE is no longer kept. Names match whatever their case and
  // surrounding spaces, and EMBED stays out although it is named.
  EXPECT_THAT(ImportLine(line, KeepingFields(u"embed\0 includepicture \0odd\0")).Marks(),
              ElementsAre(IsField(u"INCLUDEPICTURE|x||")));
}

TEST(ImportFields, SetAndAskShowNothing) {
  const std::string line = Text("a") + Field("SET x 1") + Text("b") + Field("ASK y", Field("DATE"));
  EXPECT_EQ(ImportLine(line).Text(), u"ab\n");
  EXPECT_THAT(ImportLine(line, KeepingFields()).Marks(),
              ElementsAre(IsField(u"SET|x|1||", u""), IsField(u"ASK|y||", u"")));
}

TEST(ImportFields, OnlyTheOutermostBecomesAField) {
  const std::string line = FieldChar("end") + FieldChar("separate") + FieldChar("begin") +
                           Code("I") + Code("F ") + Field("DATE", Text("gone")) + Code("x") +
                           FieldChar("separate") + Field("TIME") + Bookmark(1, "inside") +
                           Link("r:id='web'", "s") + FieldChar("end") + Text("t");
  const BlockView block = ImportLine(line, KeepingFields());
  EXPECT_EQ(block.Text(), u"rst\n");
  EXPECT_THAT(block.Marks(), ElementsAre(IsField(u"IF|x||", u"rs")));
}

TEST(ImportFields, NestWithoutLimit) {
  // The levels have to be counted exactly: if the importer lost track of one, the s after the last
  // end could fall inside the mark, whose text must be r alone.
  constexpr size_t kDepth = 5000;
  std::string line;
  for (size_t i = 0; i < kDepth; ++i) {
    line += FieldChar("begin") + Code("QUOTE") + FieldChar("separate");
  }
  line += Text("r");
  for (size_t i = 0; i < kDepth; ++i) line += FieldChar("end");
  EXPECT_THAT(ImportLine(line + Text("s"), KeepingFields()).Marks(),
              ElementsAre(IsField(u"QUOTE||")));
}

TEST(ImportFields, AnOpenFieldEndsWithItsStory) {
  // No end character follows, so the main text's end closes the field and the mark takes in the
  // line end.
  const BlockView block = Import(
      DocxBuilder("<w:p>" + FieldChar("begin") + Code("DATE") + FieldChar("separate") + Text("r") +
                  "</w:p><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
          .Header("h", "<w:p>" + Text("h") + "</w:p>"),
      KeepingFields());
  EXPECT_THAT(block.Marks(), ElementsAre(IsField(u"DATE||", u"r\n")));
  // A markId of 0 means that the run has no mark: the open field must not reach into the header.
  EXPECT_EQ(block.SectionStory(1, HeaderSlot::Header)->RunWith(u"h").record.markId, 0);
}

TEST(ImportFields, FormFieldsCarryTheirProperties) {
  const std::u16string plain = uR"(w:enabled w:val="true"|w:calcOnExit w:val="false"|)";
  // Properties come out in a fixed order whatever the XML's order. An element without w:val, such
  // as w:calcOnExit, counts as true. A quote and an ampersand are escaped but < is not, and a help
  // text of an unknown type is dropped. w:sizeAuto is derived: true without a w:size, false with
  // one.
  const struct {
    const char* instruction;
    const char* form;
    std::u16string data;
  } cases[] = {
      {"FORMTEXT",
       "<w:name w:val='a\"&amp;&lt;'/><w:enabled w:val='0'/><w:calcOnExit/><w:exitMacro "
       "w:val='out'/>"
       "<w:entryMacro w:val='in'/><w:helpText w:type='autoText' w:val='h'/><w:statusText "
       "w:val='s'/>"
       "<w:textInput><w:type w:val='date'/><w:maxLength w:val='9'/><w:format w:val='f'/>"
       "<w:default w:val='d'/></w:textInput>",
       uR"(FORMTEXT|w:name w:val="a&quot;&amp;<"|w:enabled w:val="false"|w:calcOnExit w:val="true"|)"
       uR"(w:entryMacro w:val="in"|w:exitMacro w:val="out"|w:helpText w:type="autotext" w:val="h"|)"
       uR"(w:statusText w:val="s"|w:default w:val="d"|w:format w:val="f"|w:maxLength w:val="9"|)"
       uR"(w:type w:val="date"||)"},
      // It has nothing of the field before it.
      {"FORMTEXT", "", u"FORMTEXT|" + plain + uR"(w:type w:val="regular"||)"},
      {"FORMCHECKBOX", "<w:helpText w:type='odd' w:val='h'/><w:checkBox/>",
       u"FORMCHECKBOX|" + plain + uR"(w:sizeAuto w:val="true"||)"},
      {"FORMCHECKBOX",
       "<w:checkBox><w:size w:val='20'/><w:default/><w:checked w:val='0'/></w:checkBox>",
       u"FORMCHECKBOX|" + plain +
           uR"(w:default w:val="true"|w:checked w:val="false"|w:size w:val="20"|)"
           uR"(w:sizeAuto w:val="false"||)"},
      {"FORMDROPDOWN",
       "<w:ddList><w:result w:val='0'/><w:default w:val='1'/><w:listEntry w:val='a'/>"
       "<w:listEntry w:val='b'/></w:ddList>",
       u"FORMDROPDOWN|" + plain +
           uR"(w:listEntry w:val="a"|w:listEntry w:val="b"|w:default w:val="1"|w:result w:val="0"||)"},
  };
  // All fields share one paragraph and one import, so a property that leaked from one to the next
  // would show in the next one's data.
  std::string line;
  std::vector<testing::Matcher<MarkView>> marks;
  for (const auto& [instruction, form, data] : cases) {
    line += Field(instruction, Text("r"), form);
    marks.push_back(IsField(data));
  }
  EXPECT_THAT(ImportLine(line, KeepingFields()).Marks(), testing::ElementsAreArray(marks));
}

TEST(ImportFields, AFormFieldReplacesItsBookmarkAndSurvivesWithoutText) {
  const auto box = [](const std::string& name) {
    return Field("FORMCHECKBOX", "", "<w:name w:val='" + name + "'/>");
  };
  // One bookmark stands before the a and the other right at the boxes, yet each gives way to the
  // form field of its name. The empty results add a single space to the text.
  const BlockView block =
      ImportLine(Bookmark(1, "far") + Text("a") + Bookmark(2, "near") + box("near") + box("far"),
                 KeepingFields());
  EXPECT_EQ(block.Text(), u"a \n");
  const auto isBox = testing::Field(&MarkView::data, u"FORMCHECKBOX");
  EXPECT_THAT(block.Marks(), ElementsAre(isBox, isBox));
}

TEST(ImportFields, APageNumberTellsItsKindAndStart) {
  // The high half of the value tells the kind of number, the low half where it starts, 1 if the
  // section does not say. In 0x40007 the kind is 4 and the start 7: the switch alphabetic beats
  // the section's upperRoman. A decimal number may start at 0, but a Roman one is raised to 1,
  // hence 0x60001.
  const struct {
    const char* instruction;
    const char* numbering;
    uint32_t value;
  } cases[] = {
      {"PAGE", "", 0x30001},
      {"PAGE", "w:start='0'", 0x30000},
      {R"(PAGE \* MERGEFORMAT)", "w:fmt='upperRoman' w:start='0'", 0x60001},
      {R"(PAGE \* alphabetic \* MERGEFORMAT)", "w:fmt='upperRoman' w:start='7'", 0x40007},
  };
  for (const auto& [instruction, numbering, value] : cases) {
    const StoryView footer = ImportFooter(Text("a") + Field(instruction) + Text("b"),
                                          std::string("<w:pgNumType ") + numbering + "/>");
    EXPECT_EQ(footer.Text(), u"ab");
    ASSERT_THAT(footer.Marks(), ElementsAre(IsMark(MarkType::PageNumber, u"", u"")));
    EXPECT_EQ(footer.Marks()[0].value, value) << instruction << numbering;
  }
}

TEST(ImportFields, APageNumberLooksLikeItsResultAndStandsLikeItsFrame) {
  // The footer holds nothing but the field, so its first run is the page number. Its weight comes
  // from the run in the result.
  const StoryView footer = ImportFooter("<w:pPr><w:framePr w:xAlign='outside'/></w:pPr>" +
                                        Field("PAGE", Text("1", "<w:b/>")));
  EXPECT_EQ(footer.Runs()[0].record.markType, MarkType::PageNumber);
  EXPECT_EQ(footer.Runs()[0].font.weight, kBoldWeight);
  EXPECT_TRUE(footer.Paragraphs()[0].format.flags.Has(ParagraphFlag::AlignRight));
}

TEST(ImportFields, TheMainTextHasNoPageNumbers) {
  // The one mark left is the link's. PAGE vanishes with its result, whose bold must not spill over
  // onto the a.
  const BlockView block =
      ImportLine(Link("w:anchor='x'", "a") + Field("PAGE", Text("1", "<w:b/>")));
  EXPECT_EQ(block.Text(), u"a\n");
  EXPECT_EQ(block.Marks().size(), 1u);
  EXPECT_EQ(block.RunWith(u"a").font.weight, kNormalWeight);
}

TEST(ImportFields, ASymbolIsInsertedInItsFont) {
  // Character 183 is U+00B7, and 12,5 is read as 12.5 points: times 20 that is 250, stored as a
  // negative height. The other three instructions show a single A between them, at -200 and not at
  // the -600 that 30 points would give.
  const BlockView block = ImportLine(Field(R"(SYMBOL 183 \h \F "My Signs" \s 12,5)", "") +
                                     Field(R"(SYMBOL 0X41z \f \s 30)", "") +
                                     Field("SYMBOL 065", "") + Field("SYMBOL 70000", ""));
  EXPECT_EQ(block.Text(), u"\u00B7A\n");
  EXPECT_EQ(block.RunWith(u"\u00B7").font.Face(), u"My Signs");
  EXPECT_EQ(block.RunWith(u"\u00B7").font.height, -250);
  EXPECT_EQ(block.RunWith(u"A").font.height, -200);
}

TEST(ImportLinks, LeadToATargetOrABookmark) {
  // An anchor becomes the target's fragment unless the target has one already, as part has #b. An
  // anchor alone leads to a bookmark. The last three links keep their text but give no mark; the
  // one with a missing relationship does not fall back on its anchor.
  const BlockView block =
      ImportLine(Link("r:id='web' w:anchor='x'", "a") + Link("r:id='part' w:anchor='x'", "b") +
                 Link("w:anchor='x'", "c") + Link("w:anchor='_Toc1'", "d") +
                 Link("r:id='picture'", "e") + Link("r:id='missing' w:anchor='x'", "f"));
  EXPECT_EQ(block.Text(), u"abcdef\n");
  EXPECT_THAT(block.Marks(),
              ElementsAre(IsMark(MarkType::LinkTarget, u"https://example.org/a#x|", u"a"),
                          IsMark(MarkType::LinkTarget, u"https://example.org/a#b|", u"b"),
                          IsMark(MarkType::BookmarkLink, u"x|", u"c")));
}

TEST(ImportLinks, FieldsBecomeLinksForEveryHost) {
  // With \l alone the field leads to a bookmark, and single quotes hold y z together. HYPERLINK
  // without arguments leaves just its text.
  const std::string line = Field(R"(HYPERLINK "https://example.org/a" \l x)") +
                           Field(R"(HYPERLINK \L 'y z')") + Field("HYPERLINK");
  for (const uint32_t flags : {0U, uint32_t{ZQ_RELATIVE_PATHS}}) {
    EXPECT_THAT(ImportLine(line, HostInfo(ZQ_MAX_HOST_VERSION, flags)).Marks(),
                ElementsAre(IsMark(MarkType::LinkTarget, u"https://example.org/a#x|", u"r"),
                            IsMark(MarkType::BookmarkLink, u"y z|", u"r")));
  }
}

TEST(ImportLinks, BecomeFieldsForAHostThatAsks) {
  // Pieces have a fixed order: target, anchor, tooltip, frame, location. Quotes and backslashes in
  // a value get a backslash. \h is written for the link without w:history and left out where that
  // is 1. As a field even the _Toc1 link is kept, with an empty target.
  const BlockView block = ImportLine(
      Link(R"(r:id='web' w:docLocation='d' w:tgtFrame='t' w:tooltip='"\x' w:anchor='a')", "r") +
          Link("w:anchor='_Toc1' w:history='1'", "r"),
      KeepingFields(u"HYPERLINK\0"));
  EXPECT_THAT(
      block.Marks(),
      ElementsAre(
          IsField(uR"(HYPERLINK|"https://example.org/a"|\l "a"|\o "\"\\x"|\t "t"|\s "d"|\h||)"),
          IsField(uR"(HYPERLINK|""|\l "_Toc1"||)")));
}

TEST(ImportBookmarks, ArePointsWithAnIdAndANameOfTheirOwn) {
  // samePlace is refused because a bookmark already stands there, sameId for its id and the second
  // one for its name. That refused bookmark does not use up id 3, so _Toc can still take it.
  const BlockView block = ImportLine(
      Bookmark(1, "one") + Bookmark(2, "samePlace") + Text("a") + "<w:bookmarkEnd w:id='1'/>" +
      Bookmark(1, "sameId") + Bookmark(3, "one") + Bookmark(4, "_Ref1") + Bookmark(5, "") +
      "<w:bookmarkStart w:name='noId'/>" + Text("b") + Bookmark(3, "_Toc") + Text("c"));
  EXPECT_THAT(block.Marks(), ElementsAre(IsMark(MarkType::Bookmark, u"one|", u""),
                                         IsMark(MarkType::Bookmark, u"_Toc|", u"")));
  // Positions count from 1, so the bookmark behind a and b stands at 3.
  std::vector<int> positions;
  for (const RunView& run : block.Runs()) {
    if (run.record.markType == MarkType::Bookmark) positions.push_back(run.record.first);
  }
  EXPECT_THAT(positions, ElementsAre(1, 3));
}

// Small ids are kept apart from the others; either kind is taken only once.
TEST(ImportBookmarks, TakeEachIdOnceWhateverItsSize) {
  const std::vector<int> ids = {0, 63, 64, 1, 65, (1 << 20) - 1, 1 << 20, -1, INT32_MAX, INT32_MIN};
  std::string line;
  std::vector<Matcher<MarkView>> marks;
  for (size_t n = 0; n < ids.size(); ++n) {
    const std::string name = "a" + std::to_string(n);
    // The x and y give each bookmark a place of its own, so the b name can be refused for nothing
    // but its repeated id.
    line +=
        Bookmark(ids[n], name) + Text("x") + Bookmark(ids[n], "b" + std::to_string(n)) + Text("y");
    marks.push_back(IsMark(MarkType::Bookmark, WidenBytes(name) + u"|", u""));
  }
  EXPECT_THAT(ImportLine(line).Marks(), ElementsAreArray(marks));
}

TEST(ImportBookmarks, OutnumberTheHostsMarkIds) {
  // More than the 65,535 values that 16 bits hold besides 0, and still each bookmark must come
  // out.
  constexpr int kCount = 70'000;
  std::string line;
  for (int i = 0; i < kCount; ++i) {
    line += Bookmark(i, std::to_string(i)) + "<w:r><w:t>x</w:t></w:r>";
  }
  const BlockView block = ImportLine(line);
  ASSERT_EQ(block.Marks().size(), size_t{kCount});
  EXPECT_EQ(block.Marks().back().data, u"69999");
  // 0 is what a run without a mark carries, so no mark may have it as its id.
  EXPECT_EQ(std::ranges::count(block.Marks(), 0, &MarkView::id), 0);
}

}  // namespace
}  // namespace zq
