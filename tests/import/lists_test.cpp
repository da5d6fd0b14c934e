/*
 * Writes small numbering definitions as XML, imports paragraphs that use them and checks the list
 * data that the host gets. The helpers build up from a level to a definition, a list and the
 * paragraphs in it; Numbers and Affixes then turn the result back into short strings that fit into
 * tables of cases. Two tests also export the imported block and import it again, since numbering
 * has to survive the round trip. The rest deal with number types, the text around a number,
 * bullets, levels without a number, styles and headers.
 */
#include <gmock/gmock.h>

#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Level(int ilvl, const std::string& text, const std::string& more = "") {
  return "<w:lvl w:ilvl='" + std::to_string(ilvl) + "'>" + Val("lvlText", text) + more + "</w:lvl>";
}

std::string Abstract(int id, const std::string& content) {
  return "<w:abstractNum w:abstractNumId='" + std::to_string(id) + "'>" + content +
         "</w:abstractNum>";
}

std::string Num(int id, int abstract, const std::string& overrides = "") {
  return "<w:num w:numId='" + std::to_string(id) + "'>" +
         Val("abstractNumId", std::to_string(abstract)) + overrides + "</w:num>";
}

std::string Override(int ilvl, const std::string& content) {
  return "<w:lvlOverride w:ilvl='" + std::to_string(ilvl) + "'>" + content + "</w:lvlOverride>";
}

// The shortest complete numbering: definition 0 and list 1 that uses it. Further lists are added
// behind it.
std::string ListOf(const std::string& levels) { return Abstract(0, levels) + Num(1, 0); }

// List and level are single characters, so ids above 9 cannot be written. List 0 takes a paragraph
// out of any list.
std::string InList(char list, char ilvl) {
  return "<w:pPr><w:numPr>" + Val("ilvl", {ilvl}) + Val("numId", {list}) + "</w:numPr></w:pPr>";
}

// "10 21" is a paragraph on level 0 of list 1 and one on level 1 of list 2.
std::string Items(std::string_view items) {
  std::string xml;
  for (size_t i = 0; i < items.size(); i += 3) {
    xml += "<w:p>" + InList(items[i], items[i + 1]) + "<w:r><w:t>x</w:t></w:r></w:p>";
  }
  return xml;
}

BlockView ImportList(const std::string& numbering, std::string_view items,
                     uint16_t version = ZQ_MAX_HOST_VERSION) {
  return Import(DocxBuilder(Items(items)).Numbering(numbering), HostInfo(version));
}

// "!3" restarts at 3, "+3" belongs to a run of numbers that began with 3, and "-" has no number.
std::string Numbers(const StoryView& story) {
  std::string numbers;
  for (const ParagraphView& paragraph : story.Paragraphs()) {
    if (paragraph.text.empty()) continue;
    const ListBlock& list = paragraph.format.list;
    if (!numbers.empty()) numbers += ' ';
    if (list.flags.Has(ListFlag::Restart)) numbers += '!';
    if (list.flags.Has(ListFlag::Continue)) numbers += '+';
    // The comparison relies on the order of ListType: the types behind Bullet are the ones with a
    // number.
    numbers += list.type > ListType::Bullet ? std::to_string(list.number) : "-";
  }
  return numbers;
}

// What stands around the number, with texts in brackets.
std::u16string Affixes(const ParagraphView& paragraph) {
  const auto side = [](char16_t character, const std::u16string& text) {
    // Builds a string of one character, or of none if the character is 0. With it, a stored text
    // Step and a character after the number read as [Step ]#.
    return std::u16string(character != 0, character) + (text.empty() ? u"" : u"[" + text + u"]");
  };
  return side(paragraph.format.list.charBefore, paragraph.listPrefix) + u"#" +
         side(paragraph.format.list.charAfter, paragraph.listSuffix);
}

TEST(ImportLists, Count) {
  const std::string two = Level(0, "%1") + Level(1, "%2");
  const std::string three = two + Level(2, "%3");
  // A level goes on counting until a higher one interrupts it. Under "never restart" the second
  // level gives 1 and 2, then 3 after the new parent, which begins a run and so reads +3. Under
  // "skipped levels count" a paragraph on the third level uses up number 1 of the two above, so
  // these begin with 2. In "two definitions" the first list comes back after another definition
  // and must say !3 to go on. The number after 65535 is 1 again.
  const struct {
    const char* what;
    std::string numbering;
    const char* items;
    const char* numbers;
  } cases[] = {
      {"a start", ListOf(Level(0, "%1", Val("start", "5"))), "10 10 00 10", "+5 +5 - +5"},
      {"a start below 1", ListOf(Level(0, "%1", Val("start", "0"))), "10", "+1"},
      {"too high", ListOf(Level(0, "%1", Val("start", "65535"))), "10 10", "+65535 !1"},
      {"a high Roman number",
       ListOf(Level(0, "%1", Val("start", "4000") + Val("numFmt", "upperRoman"))), "10", "+4000"},
      {"restart below a parent", ListOf(two), "10 11 11 10 11 11", "+1 +1 +1 +1 !1 +1"},
      {"never restart", ListOf(Level(0, "%1") + Level(1, "%2", Val("lvlRestart", "0"))),
       "10 11 11 10 11", "+1 +1 +1 +1 +3"},
      {"restart below the top only", ListOf(two + Level(2, "%3", Val("lvlRestart", "1"))),
       "10 11 12 11 12 10 12", "+1 +1 +1 +1 +2 +1 !1"},
      {"skipped levels count", ListOf(three), "12 11 10", "+1 +2 +2"},
      {"one definition counts on", ListOf(two) + Num(2, 0), "10 20 10", "+1 +1 +1"},
      {"two definitions", ListOf(two) + Abstract(1, two) + Num(2, 1), "10 10 20 10", "+1 +1 !1 !3"},
      {"another definition forgets the deeper runs", ListOf(two) + Abstract(1, two) + Num(2, 1),
       "10 11 10 20 21", "+1 +1 +1 !1 +1"},
      {"a start override, once", ListOf(two) + Num(2, 0, Override(0, Val("startOverride", "7"))),
       "10 20 20", "+1 !7 +7"},
      {"a start override beats a pending restart",
       ListOf(two) + Num(2, 0, Override(1, Val("startOverride", "7"))), "10 11 10 21",
       "+1 +1 +1 !7"},
      {"an overriding level has its own start",
       ListOf(two) +
           Num(2, 0, Override(0, Val("startOverride", "7") + Level(0, "%1", Val("start", "4")))),
       "20", "!4"},
      {"an override that shows no number does not count",
       ListOf(two) + Num(2, 0, Override(0, Level(0, "%1", Val("numFmt", "none")))), "10 20 10",
       "+1 - +1"},
      {"an override without a definition", Num(1, 9, Override(0, Level(0, "%1"))), "10 10 11",
       "+1 +1 -"},
      {"levels from a template",
       Abstract(0, Val("tmpl", "0000ABCD")) + Num(1, 0) +
           Abstract(1, Val("tmpl", "0000ABCD") + Level(0, "%1", Val("start", "3"))),
       "10", "+3"},
      {"the first of each id",
       ListOf(two + Level(0, "%1", Val("start", "8"))) + ListOf(Level(0, "%1", Val("start", "9"))) +
           Num(1, 5),
       "10", "+1"},
      {"no such list or level", ListOf(two), "30 19", "- -"},
  };
  for (const auto& [what, numbering, items, numbers] : cases) {
    EXPECT_EQ(Numbers(ImportList(numbering, items)), numbers) << what;
  }
}

// Takes the imported block through a full export to a package and imports that, so a test can
// compare both blocks.
BlockView ImportAgain(const BlockView& first) {
  return BlockView(TryImport(TryExport(first.Bytes()).package).block);
}

// The numbers come back from an export, which needs one definition for one list.
TEST(ImportLists, RestartAndCountOnAfterAnExport) {
  const std::string letters = Level(0, "%1.", Val("numFmt", "upperLetter"));
  const std::string three = Level(0, "%1.") + Level(1, "%2.") + Level(2, "%3.");
  // Lists that look alike must end up in one definition even when begun again, while a change of
  // number type or of the text around it needs a second one. At 5, the list begun again gives !5,
  // and the next paragraphs, +5, belong to that run.
  const struct {
    const char* what;
    std::string numbering;
    const char* items;
    const char* numbers;
    size_t definitions;
  } cases[] = {
      {"letters, then numbers", ListOf(letters) + Abstract(1, Level(0, "%1.")) + Num(2, 1),
       "10 10 00 20 20", "+1 +1 - +1 +1", 2},
      {"numbers within letters", ListOf(letters) + Abstract(1, Level(0, "%1.")) + Num(2, 1),
       "10 20 20 20 10", "+1 +1 +1 +1 +1", 2},
      {"a list begun again",
       ListOf(Level(0, "%1.")) + Num(2, 0, Override(0, Val("startOverride", "1"))),
       "10 10 10 00 20 20", "+1 +1 +1 - !1 +1", 1},
      {"a list begun again at 5",
       ListOf(Level(0, "%1.")) + Num(2, 0, Override(0, Val("startOverride", "5"))),
       "10 10 20 20 10", "+1 +1 !5 +5 +5", 1},
      {"a list of another look",
       ListOf(Level(0, "%1.") + Level(1, "%2.")) + Abstract(1, Level(0, "(%1)") + Level(1, "%2)")) +
           Num(2, 1),
       "10 11 20 21", "+1 +1 !1 +1", 2},
      {"levels that start again", ListOf(three), "10 11 11 12 12 11 10 11 12 10 12",
       "+1 +1 +1 +1 +1 +1 +1 !1 !1 +1 !1", 1},
  };
  for (const auto& [what, numbering, items, numbers, definitions] : cases) {
    const BlockView first = ImportList(numbering, items);
    EXPECT_EQ(Numbers(first), numbers) << what;
    // The second import must give the very same string, restarts included, or the numbering would
    // change with each round trip.
    EXPECT_EQ(Numbers(ImportAgain(first)), numbers) << what;
    const UnpackedDocx exported = Export(first.Bytes());
    EXPECT_EQ(exported.Elements("w:abstractNum", "/word/numbering.xml").size(), definitions)
        << what;
  }
}

TEST(ImportLists, TakeTypeSeparatorAndIndentFromTheLevel) {
  // A format without a type of its own, such as ordinal, becomes Decimal, and w:isLgl turns even
  // upperRoman into Decimal.
  const std::pair<std::string, ListType> cases[] = {
      {Val("numFmt", "lowerLetter"), ListType::LowerLetter},
      {Val("numFmt", "upperLetter"), ListType::UpperLetter},
      {Val("numFmt", "lowerRoman"), ListType::LowerRoman},
      {Val("numFmt", "upperRoman"), ListType::UpperRoman},
      {Val("numFmt", "ordinal"), ListType::Decimal},
      {Val("numFmt", "upperRoman") + "<w:isLgl/>", ListType::Decimal},
  };
  const std::string more =
      Val("suff", "space") + "<w:pPr><w:ind w:left='700'/></w:pPr><w:rPr><w:b/></w:rPr>";
  for (const auto& [xml, type] : cases) {
    const BlockView block = ImportList(ListOf(Level(1, "%2", xml + more)), "11");
    const HostParaFormat& format = block.Paragraphs()[0].format;
    EXPECT_EQ(format.list.type, type) << xml;
    // The host counts levels from 1, so w:ilvl 1 is level 2.
    EXPECT_EQ(format.list.level, 2);
    EXPECT_EQ(format.list.separator, ' ');
    EXPECT_EQ(format.leftIndent, 700);
    // The bold in the level's w:rPr is meant for the number and must not reach the paragraph's
    // text.
    EXPECT_EQ(block.RunWith(u"x").font.weight, kNormalWeight);
  }
}

TEST(ImportLists, SplitTheTextAroundTheNumber) {
  // One character beside the number goes into the character field, as in (#), and longer text
  // becomes a stored prefix or suffix. A level that first repeats the one above is MultiLevel, and
  // what the parent's own text already shows is cut off: behind the parent %1. the text %1.%2.
  // leaves #. but behind the parent %1 the text %1.%2 leaves .# with the full stop in front.
  const struct {
    const char* parent;
    const char* text;
    const char16_t* affixes;
    ListFlag kind;
  } cases[] = {
      {"%1.", "(%2)", u"(#)", ListFlag::PlainNumber},
      {"%1.", "Step %2.)", u"[Step ]#[.)]", ListFlag::PlainNumber},
      {"%1.", "%2%3:", u"#:", ListFlag::PlainNumber},
      {"%1.", "%2 of %1", u"# ", ListFlag::PlainNumber},
      {"%1.", "%1.%2.", u"#.", ListFlag::MultiLevel},
      {"%1", "%1.%2", u".#", ListFlag::MultiLevel},
      {"%1.)", "%1.)--%2", u"[--]#", ListFlag::MultiLevel},
  };
  for (const auto& [parent, text, affixes, kind] : cases) {
    const BlockView block = ImportList(ListOf(Level(0, parent) + Level(1, text)), "10 11");
    EXPECT_EQ(Affixes(block.Paragraphs()[1]), affixes) << text;
    // The parent's paragraph has the same kind as the child's, so the kind is settled for the list
    // and not for each level.
    for (const size_t i : {0, 1}) {
      EXPECT_EQ(block.Paragraphs()[i].format.list.flags, (Flags{ListFlag::Continue, kind})) << text;
    }
  }
}

// Headings 1 and 1.1, a lettered item of another list, and the heading 1.2.
TEST(ImportLists, ALevelTextAfterTheLevelAboveComesBackAsItWent) {
  const std::string styles = "<w:style w:styleId='Normal' w:default='1'>" + Val("name", "Normal") +
                             "</w:style><w:style w:styleId='sub'>" + Val("name", "sub") +
                             InList('1', '1') + "</w:style>";
  const std::string numbering = ListOf(Level(0, "%1") + Level(1, "%1.%2")) +
                                Abstract(1, Level(0, "%1.", Val("numFmt", "lowerLetter"))) +
                                Num(2, 1);
  // Paragraph 3 is the second one on level 1, after the lettered item has interrupted the list.
  const BlockView first =
      Import(DocxBuilder(Items("10 11 20 11")).Numbering(numbering).Styles(styles));
  EXPECT_EQ(Affixes(first.Paragraphs()[3]), u".#");

  const UnpackedDocx exported = Export(first.Bytes());
  for (const std::string& level : exported.Elements("w:lvl", "/word/numbering.xml")) {
    if (level.find("w:ilvl='1'") == std::string::npos || level.find("w:rPr") == std::string::npos) {
      continue;  // a level that no paragraph or style takes
    }
    EXPECT_THAT(level, HasSubstr("<w:lvlText w:val='%1.%2'/>"));
  }
  const BlockView second = ImportAgain(first);
  // Affixes is compared besides the list block because the block refers to longer texts by id; the
  // strings show what those ids stand for.
  for (size_t i = 0; i < first.Paragraphs().size(); ++i) {
    EXPECT_EQ(second.Paragraphs()[i].format.list, first.Paragraphs()[i].format.list) << i;
    EXPECT_EQ(Affixes(second.Paragraphs()[i]), Affixes(first.Paragraphs()[i])) << i;
  }
  EXPECT_EQ(second.Style(u"sub").paraFormat.list, first.Style(u"sub").paraFormat.list);
}

TEST(ImportLists, ADeepLevelRepeatsNoPunctuationOfTheHigherOnes) {
  // The text before %3 repeats the levels above with their full stops, so just the full stop
  // behind the own number is left.
  const BlockView block =
      ImportList(ListOf(Level(0, "%1.") + Level(1, "%1.%2.") + Level(2, "%1.%2.%3.")), "10 11 12");
  EXPECT_EQ(Affixes(block.Paragraphs()[2]), u"#.");
}

TEST(ImportLists, AnOldHostGetsSingleCharacters) {
  // Version 1400 gets one character per side: of Step and its space the last one stays, of .) the
  // first. The second paragraph's flags also lack both PlainNumber and MultiLevel.
  const BlockView block =
      ImportList(ListOf(Level(0, "Step %1.)") + Level(1, "%1-%2")), "10 11", 1400);
  EXPECT_EQ(Affixes(block.Paragraphs()[0]), u" #.");
  EXPECT_EQ(block.Paragraphs()[1].format.list.flags, Flags{ListFlag::Continue});
}

TEST(ImportLists, BulletsAreCodesOfTheSymbolFont) {
  const auto in = [](const std::string& font) {
    return Val("numFmt", "bullet") + "<w:rPr><w:rFonts w:ascii='" + font + "' w:hAnsi='" + font +
           "'/><w:sz w:val='16'/></w:rPr>";
  };
  // A code from Symbol keeps its low byte, 0xF0A8 becoming 0xA8, and U+2665 is translated to 0xA9.
  // The Wingdings character gives 0xB7 and loses its size. Sizes go from half points to twentieths
  // of a point, so 16 becomes 160; 0xFFFF stands where no size is passed on, as for the plus sign,
  // which has none.
  const BlockView block = Import(
      DocxBuilder(Items("10 11 12 13"))
          .FontTable(
              "<w:font w:name='Arial'/><w:font w:name='Wingdings'><w:charset w:val='02'/></w:font>")
          .Numbering(ListOf(Level(0, "&#xF0A8;", in("Symbol")) +
                            Level(1, "&#xF0A7;", in("Wingdings")) +
                            Level(2, "&#x2665;", in("Arial")) + Level(3, "+"))));
  std::vector<std::pair<int, int>> bullets;
  for (const ParagraphView& paragraph : block.Paragraphs()) {
    const ListBlock& list = paragraph.format.list;
    if (list.type == ListType::Bullet) bullets.emplace_back(list.bullet, list.bulletSize);
  }
  using testing::Pair;
  EXPECT_THAT(bullets,
              ElementsAre(Pair(0xA8, 160), Pair(0xB7, 0xFFFF), Pair(0xA9, 160), Pair('+', 0xFFFF)));
}

TEST(ImportLists, ALevelWithoutNumberBecomesText) {
  const std::string none = Val("numFmt", "none");
  // The label becomes real text in front of the paragraph, in the level's bold, and the tab comes
  // from the default suffix. It is cut at the placeholder, so the colon does not show. With an
  // empty text and the suffix nothing, the second paragraph gets no addition at all.
  const BlockView block = ImportList(ListOf(Level(0, "Note%1:", none + "<w:rPr><w:b/></w:rPr>") +
                                            Level(1, "", none + Val("suff", "nothing"))),
                                     "10 11");
  EXPECT_EQ(block.Text(), u"Note\tx\nx\n");
  EXPECT_EQ(Numbers(block), "- -");
  EXPECT_EQ(block.RunWith(u"Note").font.weight, kBoldWeight);
  EXPECT_EQ(block.RunWith(u"x").font.weight, kNormalWeight);
}

TEST(ImportLists, StylesHaveTheirOwnTextsAndDoNotCount) {
  const auto style = [](const std::string& name, char ilvl) {
    return "<w:style w:styleId='" + name + "'>" + Val("name", name) + InList('1', ilvl) +
           "</w:style>";
  };
  // The levels are given out of order, and no paragraph or style uses the third one, so its text
  // must not get into the block's strings. The paragraph has its number through its style and is
  // still the first: the styles, which refer to the same list, have used up none.
  const BlockView block = Import(
      DocxBuilder("<w:p><w:pPr>" + Val("pStyle", "top") + "</w:pPr><w:r><w:t>x</w:t></w:r></w:p>")
          .Numbering(ListOf(Level(2, "Unused %3") + Level(0, "Part %1") + Level(1, "%1.%2")))
          .Styles(style("top", '0') + style("sub", '1')));
  EXPECT_EQ(Numbers(block), "+1");
  EXPECT_THAT(block.Document().Strings(), ElementsAre(u"Part "));
  // Ids of stored texts count from 1, so this is the first and sole string, Part with its space.
  EXPECT_EQ(block.Style(u"top").paraFormat.list.prefixId, 1);

  // The digit of the parent's placeholder is no part of the prefix.
  const ListBlock& sub = block.Style(u"sub").paraFormat.list;
  EXPECT_EQ(sub.charBefore, u'.');
  EXPECT_EQ(sub.number, 1);
  EXPECT_EQ(sub.flags, (Flags{ListFlag::Continue, ListFlag::MultiLevel}));
}

TEST(ImportLists, AHeaderCountsFromTheStart) {
  // The body has used two numbers of the list before the header is read. Its item still begins a
  // run at 1, since each story counts for itself.
  const BlockView block =
      Import(DocxBuilder(Items("10 10") +
                         "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                 .Header("h", Items("10"))
                 .Numbering(ListOf(Level(0, "%1"))));
  EXPECT_EQ(Numbers(block.SectionStory(1, HeaderSlot::Header).value()), "+1");
}

}  // namespace
}  // namespace zq
