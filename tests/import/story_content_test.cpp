// Which elements give text, and where paragraph marks fall.
#include <gtest/gtest.h>

#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

std::u16string TextOf(const std::string& body) { return ImportBody(body).Text(); }

std::string Inside(const std::string& element, const std::string& content) {
  return "<" + element + ">" + content + "</" + element + ">";
}

std::string Control(const std::string& content) {
  // The word no stands in the properties, where a reader that does not skip them would pick it up
  // as text.
  return "<w:sdt><w:sdtPr>" + RunXml("no") + ParagraphXml("no") + "</w:sdtPr>" +
         Inside("w:sdtContent", content) + "</w:sdt>";
}

TEST(StoryContent, TheMainTextEndsInAnEmptyParagraph) {
  // An empty paragraph at the end of the body serves as the last one. That is why a reads the same
  // with an empty paragraph behind it as it does alone.
  EXPECT_EQ(TextOf(""), u"");
  EXPECT_EQ(TextOf("<w:p/>"), u"");
  EXPECT_EQ(TextOf("<w:p/><w:p/>"), u"\n");
  EXPECT_EQ(TextOf(ParagraphXml("a") + "<w:p/>"), u"a\n");
  EXPECT_EQ(ImportBody("").Paragraphs().at(0).format.lineSpacing, 100);

  const BlockView view = ImportBody(
      ParagraphXml("a", "<w:pBdr><w:top w:val='single' w:sz='8'/></w:pBdr><w:jc w:val='right'/>"));
  ASSERT_EQ(view.Paragraphs().size(), 2u);
  // The added paragraph takes the alignment of the one before it but not its border.
  const HostParaFormat& added = view.Paragraphs()[1].format;
  EXPECT_TRUE(added.flags.Has(ParagraphFlag::AlignRight));
  EXPECT_TRUE(added.borders.Empty());
  EXPECT_EQ(added.borderWidth, 0);
}

TEST(StoryContent, OnlyTheFirstBodyCounts) {
  const std::string bodies =
      Inside("w:body", ParagraphXml("a")) + Inside("w:body", ParagraphXml("b", SectionXml()));
  EXPECT_EQ(Import(DocxBuilder().Document(bodies)).Text(), u"a\n");
}

TEST(StoryContent, WrappersAreReadThrough) {
  const std::string properties = Inside("w:customXmlPr", RunXml("no") + ParagraphXml("no"));
  EXPECT_EQ(TextOf(Inside("w:customXml", properties + Control(ParagraphXml("a"))) +
                   Control(Inside("w:customXml", "<w:p/>"))),
            u"a\n");
  const std::string tag = Inside("w:smartTag", Inside("w:smartTagPr", RunXml("no")) + RunXml("b"));
  EXPECT_EQ(TextOf(Inside("w:p", Inside("w:customXml", properties + RunXml("a") + Control(tag)))),
            u"ab\n");
}

TEST(StoryContent, RevisionsAndWhatTheHostLacksAreDropped) {
  for (const char* element : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:subDoc", "w:altChunk",
                              "w:permStart", "w:commentRangeStart", "w:unknown", "m:oMath"}) {
    // Each element is tried around a paragraph and around a run. w:ins is among them, so inserted
    // text goes just as deleted text does.
    EXPECT_EQ(TextOf(Inside(element, ParagraphXml("no")) +
                     Inside("w:p", RunXml("a") + Inside(element, RunXml("no")) + RunXml("b"))),
              u"ab\n")
        << element;
  }
}

TEST(StoryContent, AlternateContentGivesItsFallback) {
  EXPECT_EQ(
      TextOf("<w:p><mc:AlternateContent><mc:Choice Requires='w14'>" + RunXml("no") +
             "</mc:Choice>" + Inside("mc:Fallback", RunXml("a")) + "</mc:AlternateContent></w:p>"),
      u"a\n");
}

TEST(StoryContent, SpecialCharactersHaveTheHostsCodes) {
  // The first two breaks and w:cr share the code 0x0B. A break of unknown type, deleted text and a
  // footnote reference give nothing.
  EXPECT_EQ(TextOf("<w:p><w:r><w:br/><w:br w:type='textWrapping'/><w:cr/><w:br w:type='page'/>"
                   "<w:br w:type='column'/><w:br w:type='other'/><w:tab/><w:noBreakHyphen/>"
                   "<w:softHyphen/><w:delText>no</w:delText><w:footnoteReference w:id='1'/>"
                   "</w:r></w:p>"),
            u"\x0B\x0B\x0B\x0C\x0E\t-\x1F\n");
  EXPECT_EQ(TextOf(ParagraphXml(" a&#10;b&#9;😀 ")), u" ab\t😀 \n");
  // A long text is looked through many characters at a time, and a line feed anywhere is dropped.
  for (size_t at = 0; at <= 20; ++at) {
    // The letters stay at 20 while the line feed moves from before the first to behind the last,
    // so a failure names the position that was missed.
    const std::string before(at, 'a');
    const std::string after(20 - at, 'b');
    const std::string kept = before + after;
    EXPECT_EQ(TextOf(ParagraphXml(before + "&#10;" + after)),
              std::u16string(kept.begin(), kept.end()) + u"\n")
        << at;
  }
  EXPECT_EQ(TextOf("<w:p><w:r><w:sym w:font='Arial' w:char='0001'/><w:t>a</w:t>"
                   "<w:sym w:font='Arial' w:char='0000'/></w:r></w:p>"),
            u"a\n");
}

TEST(StoryContent, AParagraphOfHiddenTextLeavesNoMark) {
  const std::string hidden = "<w:r><w:rPr><w:vanish/></w:rPr><w:t>no</w:t><w:tab/></w:r>";
  // The mark goes only when nothing visible is left in the paragraph: a with hidden text behind it
  // keeps its line feed.
  EXPECT_EQ(TextOf(Inside("w:p", hidden) + ParagraphXml("a")), u"a\n");
  EXPECT_EQ(TextOf(Inside("w:p", RunXml("a") + hidden) + ParagraphXml("b")), u"a\nb\n");
  EXPECT_EQ(TextOf(Inside("w:p", hidden)), u"");
}

TEST(StoryContent, AParagraphInsideAnInstructionLeavesNoMark) {
  const auto fieldChar = [](const std::string& type) {
    return "<w:r><w:fldChar w:fldCharType='" + type + "'/></w:r>";
  };
  // The instruction runs from begin to separate, over three paragraphs. The first two end inside
  // it and join the third, so one mark is left.
  EXPECT_EQ(TextOf(Inside("w:p", fieldChar("begin")) +
                   "<w:p><w:r><w:instrText>TOC</w:instrText></w:r></w:p>" +
                   Inside("w:p", fieldChar("separate") + RunXml("a") + fieldChar("end"))),
            u"a\n");
}

TEST(StoryContent, ALongTextIsCutIntoChunksAndLosesNothing) {
  std::string body;
  std::u16string text;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    body += ParagraphXml(std::string(50000, letter));
    text += std::u16string(50000, static_cast<char16_t>(letter)) + u'\n';
  }
  const BlockView view = ImportBody(body);
  // The 26 paragraphs of 50001 units make 1300026. The lower bound leaves the number of cuts open,
  // and the comparison of the whole text shows that no cut drops or doubles a unit.
  EXPECT_GE(view.Document().Chunks().size(), 3u);
  EXPECT_TRUE(view.Text() == text);
}

TEST(StoryContent, ThePageKeepsTheColourOfItsBackground) {
  // The written colour steps in when the theme has no such entry, as for accent2. A fill colour on
  // v:background alone does not count.
  const std::pair<std::string, Color> cases[] = {
      {"<w:background w:color='102030'/>", 0x302010},
      {"<w:background w:color='102030' w:themeColor='accent1'/>", 0x0000FF},
      {"<w:background w:color='102030' w:themeColor='accent2'/>", 0x302010},
      // The fill, a texture here, is lost, but not the colour that shows where it does not.
      {"<w:background w:color='102030'><v:background><v:fill r:id='png' type='tile'/>"
       "</v:background></w:background>",
       0x302010},
      {"<w:background><v:background fillcolor='#FF0000'/></w:background>", kNoBackground},
      {"<w:background w:color='auto'/>", kNoBackground},
      {"<w:background/>", kNoBackground},
  };
  DocxBuilder docx;
  docx.Theme(
      "<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='FF0000'/></a:accent1>"
      "</a:clrScheme></a:themeElements>");
  // One builder serves each case: Document replaces the body and its background, and the theme
  // stays.
  for (const auto& [background, color] : cases) {
    EXPECT_EQ(Import(docx.Document(background + "<w:body/>")).Page().background, color)
        << background;
  }
}

}  // namespace
}  // namespace zq
