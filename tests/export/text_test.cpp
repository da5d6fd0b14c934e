// Paragraphs, runs and their properties.
#include <gmock/gmock.h>

#include <functional>

#include "hostdoc/views/host_document.h"
#include "support/export_helpers.h"
#include "support/import_helpers.h"
#include "support/markup.h"

namespace zq {
namespace {

using testing::HasSubstr;
using testing::Not;

// Two kinds of control character are mixed here. Some have a counterpart in WordprocessingML and
// become an element that closes the run it falls in, so text after it starts a new w:r. The
// others, such as U+0002 and the carriage return before the ampersand, vanish and leave the text
// around them in one piece. A tab is neither: it stays in w:t as it is.
TEST(ExportText, TurnsControlCharactersIntoElementsOrDropsThem) {
  BlockBuilder block = StyledBlock();
  block.Body().Text(u"a\tb\x02\r&\v\f\x0Ez\x1F\x1E\x01.");
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml("<w:r><w:t xml:space='preserve'>a\tb&amp;</w:t>"
                              "<w:br w:type='textWrapping'/></w:r>"
                              "<w:r><w:br w:type='page'/></w:r><w:r><w:br w:type='column'/></w:r>"
                              "<w:r><w:t xml:space='preserve'>z</w:t><w:softHyphen/></w:r>"
                              "<w:r><w:softHyphen/></w:r>" +
                              PlainRunXml(".")));

  // Long text is looked through in blocks of units.
  block = StyledBlock();
  // Sixteen plain units come first, so the tab is at index 16, the dropped U+0002 at 20 and the
  // line break at 49. A search that only looked at the start of the text, or lost its offset
  // between blocks, would miss or misplace them.
  block.Body().Text(u"0123456789abcdef\tghi\x02jklmnopqrstuvwxyz 0123456789\vend of it");
  EXPECT_EQ(
      BodyXml(Export(block.Build())),
      PlainParagraphXml("<w:r><w:t xml:space='preserve'>0123456789abcdef\tghijklmnopqrstuvwxyz "
                        "0123456789</w:t><w:br w:type='textWrapping'/></w:r>" +
                        PlainRunXml("end of it")));
}

TEST(ExportText, JoinsChunksWithoutTheParagraphsThatEndThem) {
  BlockBuilder block = StyledBlock();
  // The empty paragraph is content and has to come out as a w:p of its own, unlike the paragraph
  // end that merely closes a chunk.
  block.Body().Paragraph(u"one").Paragraph(u"");
  // This chunk ends its paragraph itself and the next one does not, yet each gives exactly one
  // w:p. The two are stored in different code pages, so each text must be decoded by the page of
  // its own chunk.
  block.AddChunk().Text(u"Grüße €").EndParagraph().EightBit(kWindows1252);
  block.AddChunk().Text(u"Привет").EightBit(1251);
  EXPECT_EQ(BodyXml(Export(block.Build())), PlainParagraphXml(PlainRunXml("one")) +
                                                PlainParagraphXml("") +
                                                PlainParagraphXml(PlainRunXml("Grüße €")) +
                                                PlainParagraphXml(PlainRunXml("Привет")));
}

TEST(ExportText, TakesTheFirstStyleAndTheEightBitFaceWithoutTails) {
  BlockBuilder block = StyledBlock(kHostVersion14);
  block.AddStyle(u"Other");
  // The face begins with a letter that is in Windows-1252 but not in Latin-1, so widening its
  // bytes one by one would not give the expected name.
  block.Body().Text(u"x", {.font = PlainFont(u"Œuvre")});
  // The paragraph asks for a decimal list and for style number 2. Without the tails neither
  // reaches the output: the paragraph gets the first style, Normal, and no numbering part is
  // written.
  block.Body().EndParagraph(ListParagraph(ListType::Decimal), 2).WithoutTails();
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(docx.Xml(), HasSubstr("<w:pStyle w:val='Normal'/><w:rPr><w:rFonts w:ascii='Œuvre'"));
  EXPECT_THAT(docx.Xml("/word/fontTable.xml"), HasSubstr("w:name='Œuvre'"));
  EXPECT_FALSE(docx.Has("/word/numbering.xml"));
}

TEST(ExportText, KeepsTheFormatOfTheLastRunBeyondItsEnd) {
  BlockBuilder block = StyledBlock();
  block.Body().Text(u"red", {.color = Rgb(255, 0, 0)});
  ByteVector bytes = block.Build();
  // The run is shortened in place, inside the bytes that are exported next, and now covers one of
  // three units. The two units that no run covers keep the red of the last run and stay in the
  // same w:r.
  const_cast<HostRun&>(HostDocumentBlock::Parse(bytes).Chunks()[0].Runs()[0]).length = 1;
  EXPECT_THAT(Export(bytes).Elements("w:r"),
              testing::ElementsAre("<w:r><w:rPr><w:color w:val='FF0000'/></w:rPr>"
                                   "<w:t xml:space='preserve'>red</w:t></w:r>"));
}

TEST(ExportText, WritesWhatDiffersFromPlainTextInADocumentWithoutStyles) {
  HostParaFormat format = PlainParagraph();
  format.tabs = {};
  BlockBuilder block;
  block.Body().Paragraph(u"one", format).Paragraph(u"two", format);
  const UnpackedDocx docx = Export(block.Build());
  // With no style to inherit from, the font has to be stated directly, and twice: for the
  // paragraph mark inside w:pPr and for the run itself.
  const std::string rPr =
      "<w:rPr><w:rFonts w:ascii='Arial' w:hAnsi='Arial' w:eastAsia='Arial'/></w:rPr>";
  EXPECT_FALSE(docx.Has("/word/styles.xml"));
  // Readers differ on widow control.
  EXPECT_EQ(docx.Elements("w:p").at(1), "<w:p><w:pPr><w:widowControl w:val='off'/>" + rPr +
                                            "</w:pPr><w:r>" + rPr +
                                            "<w:t xml:space='preserve'>two</w:t></w:r></w:p>");
}

TEST(ExportText, WritesWhatARunChangesOfItsParagraphsStyle) {
  using Change = std::function<void(RunLook&)>;
  // The bits are set raw, so that combinations can be tried as well as single flags: 3 sets the
  // two lowest bits together and gives no underline. They are captured by value because the
  // returned function outlives this call.
  const auto underline = [](uint8_t bits) {
    return [bits](RunLook& run) { run.font.underline = Flags<HostUnderline>::FromBits(bits); };
  };
  // Colours hold red in the lowest byte, so 0x0000A00B is written as 0BA000. Heights and offsets
  // are divided by ten to give half-points, and the fraction is cut off towards zero: 285 gives 28
  // and -59 gives -5. An italic byte of 0xFF counts as on, just as 1 does.
  const std::pair<Change, std::string> kCases[] = {
      {[](RunLook& run) { run.font.weight = kBoldWeight, run.font.italic = 0xFF; },
       "<w:b w:val='on'/><w:i w:val='on'/>"},
      {[](RunLook& run) { run.font.strikeOut = 1, run.font.height = 285; },
       "<w:strike w:val='on'/><w:sz w:val='28'/>"},
      {[](RunLook& run) { run.color = 0x00FF0000, run.background = 0x0000A00B; },
       "<w:color w:val='0000FF'/><w:shd w:val='clear' w:fill='0BA000'/>"},
      {[](RunLook& run) { run.verticalOffset = -59; }, "<w:position w:val='-5'/>"},
      {[](RunLook& run) { run.font = PlainFont(u"Arimo"); },
       "<w:rFonts w:ascii='Arimo' w:hAnsi='Arimo' w:eastAsia='Arimo'/>"},
      {underline(1), "<w:u w:val='single'/>"},
      {underline(2), "<w:u w:val='double'/>"},
      {underline(3), "<w:u w:val='none'/>"},
      {underline(5), "<w:u w:val='words'/>"},
      {underline(8), "<w:u w:val='wave'/>"},
  };
  for (const auto& [change, expected] : kCases) {
    // Each case starts from a fresh plain look, and the whole content of w:rPr is compared, so a
    // property that the case did not change must not be written.
    RunLook look;
    change(look);
    BlockBuilder block = StyledBlock();
    block.Body().Text(u"x", look);
    EXPECT_EQ(Export(block.Build()).ContentOf("w:rPr"), expected);
  }
}

TEST(ExportText, WorksOutTheLookOfEachRunAgainstItsOwnFormatAndStyle) {
  BlockBuilder block = StyledBlock();
  HostStyleRecord strong = PlainStyle();
  strong.font.weight = kBoldWeight;
  const uint16_t bold = block.AddStyle(u"Bold", strong);
  const RunLook red{.color = Rgb(255, 0, 0)};
  // The red must end with its run: c has the plain look again and needs no w:rPr.
  block.Body().Text(u"a").Text(u"b", red).Text(u"c").EndParagraph();
  // The same plain look is written differently under each style. Under Bold it needs an explicit
  // w:b off, on the run and on the paragraph mark, while e is back under the first style and needs
  // nothing. A look remembered from d without regard to its style would be wrong for e.
  block.Body().Text(u"d").EndParagraph(PlainParagraph(), bold).Paragraph(u"e");
  const std::string notBold = "<w:rPr><w:b w:val='off'/></w:rPr>";
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml(PlainRunXml("a") +
                              "<w:r><w:rPr><w:color w:val='FF0000'/></w:rPr>"
                              "<w:t xml:space='preserve'>b</w:t></w:r>" +
                              PlainRunXml("c")) +
                "<w:p><w:pPr><w:pStyle w:val='Bold'/>" + notBold + "</w:pPr><w:r>" + notBold +
                "<w:t xml:space='preserve'>d</w:t></w:r></w:p>" +
                PlainParagraphXml(PlainRunXml("e")));
}

TEST(ExportText, WorksOutTheLookOfRunsAnewInEachChunk) {
  // Each chunk has fonts of its own, which may take the place in memory of those of a chunk before.
  BlockBuilder block = StyledBlock();
  FontRecord bold = PlainFont();
  bold.weight = kBoldWeight;
  FontRecord italic = PlainFont();
  italic.italic = 1;
  // The first two chunks are there to leave a bold and an italic font behind. If looks were
  // remembered by the address of their font, c or d could pick up one of those.
  block.Body().Text(u"a", {.font = bold}).EndParagraph();
  block.AddChunk().Text(u"b", {.font = italic}).EndParagraph();
  block.AddChunk().Text(u"c").EndParagraph();
  block.AddChunk().Text(u"d").EndParagraph();
  const std::vector<std::string> paragraphs = Export(block.Build()).Elements("w:p");
  ASSERT_EQ(paragraphs.size(), 4U);
  EXPECT_EQ(paragraphs[2], PlainParagraphXml(PlainRunXml("c")));
  EXPECT_EQ(paragraphs[3], PlainParagraphXml(PlainRunXml("d")));
}

// The w:pPr of a paragraph, after its w:pStyle.
std::string PropertiesAgainst(const HostParaFormat& styleFormat, const HostParaFormat& format) {
  // The style made here is the only one in the block and the paragraph uses it, so what is
  // exported is the difference between the two formats and nothing from elsewhere.
  HostStyleRecord style = PlainStyle();
  style.paraFormat = styleFormat;
  BlockBuilder block;
  block.AddStyle(u"S", style);
  block.Body().Paragraph(u"x", format);
  const std::string pPr = Export(block.Build()).ContentOf("w:pPr");
  // The w:pStyle element comes first, and cutting after the first '>' removes it. Equal formats
  // therefore give an empty string. If there were no '>' at all, npos + 1 would wrap to 0 and the
  // content would be returned whole.
  return pPr.substr(pPr.find('>') + 1);
}

TEST(ExportParagraphs, SwitchFlagsOnAndOff) {
  HostParaFormat set = PlainParagraph();
  set.flags = {ParagraphFlag::KeepNext, ParagraphFlag::KeepLines, ParagraphFlag::PageBreakBefore,
               ParagraphFlag::WidowControl, ParagraphFlag::AlignBoth};
  // The style has none of the flags, so each one set in the paragraph is named.
  EXPECT_EQ(PropertiesAgainst(PlainParagraph(), set),
            "<w:keepNext/><w:keepLines/><w:pageBreakBefore/><w:widowControl w:val='on'/>"
            "<w:jc w:val='both'/>");
  // The other way round, leaving an element out would let the style's value through. Each flag
  // therefore has to be switched off by name, and the alignment goes back to left.
  EXPECT_EQ(PropertiesAgainst(set, PlainParagraph()),
            "<w:keepNext w:val='off'/><w:keepLines w:val='off'/><w:pageBreakBefore w:val='off'/>"
            "<w:widowControl w:val='off'/><w:jc w:val='left'/>");
  EXPECT_EQ(PropertiesAgainst(set, set), "");
}

TEST(ExportParagraphs, HaveSpacingAndIndents) {
  HostParaFormat format = PlainParagraph();
  format.spaceAfter = 120;
  // A plain number is a percentage of single spacing, which WordprocessingML counts in 240ths of a
  // line: 115 * 240 / 100 = 276, with the rule auto.
  format.lineSpacing = 115;
  format.leftIndent = -100;
  // A negative first line indent is written as w:hanging with the sign removed, whereas a negative
  // left indent keeps its sign.
  format.firstLineIndent = -360;
  EXPECT_EQ(PropertiesAgainst(PlainParagraph(), format),
            "<w:spacing w:after='120' w:line='276' w:lineRule='auto'/>"
            "<w:ind w:left='-100' w:hanging='360'/>");

  HostParaFormat wide = PlainParagraph();
  // Both values have the top bit of 16 set. They must come out positive, so they may not pass
  // through a signed 16-bit type on the way.
  wide.spaceBefore = 32768;
  wide.spaceAfter = 65535;
  EXPECT_EQ(PropertiesAgainst(PlainParagraph(), wide),
            "<w:spacing w:before='32768' w:after='65535'/>");

  HostParaFormat atLeast = PlainParagraph();
  // The bit marks the rest of the number as a height instead of a percentage, so 360 is written
  // unscaled.
  atLeast.lineSpacing = HostParaFormat::kLineHeightBit | 360;
  HostParaFormat exact = atLeast;
  exact.flags.Set(ParagraphFlag::ExactLineHeight);
  // Only the flag differs here, not the height, but the rule means nothing without its height, so
  // w:line is repeated along with w:lineRule.
  EXPECT_EQ(PropertiesAgainst(atLeast, exact), "<w:spacing w:line='360' w:lineRule='exact'/>");
  EXPECT_EQ(PropertiesAgainst(exact, atLeast), "<w:spacing w:line='360' w:lineRule='atLeast'/>");
}

TEST(ExportParagraphs, HaveAllBordersOrNone) {
  HostParaFormat boxed = PlainParagraph();
  boxed.borders = {ParagraphBorder::Top, ParagraphBorder::DoubleLine};
  // A width of 15 twips is 0.75 points, or 6 in the eighths of a point that w:sz counts. The
  // spacing of 700 twips would be 35 points and is held to 31.
  boxed.borderWidth = 15;
  boxed.borderSpacing = 700;
  const std::string others =
      "<w:left w:val='none'/><w:bottom w:val='none'/><w:right w:val='none'/>";
  // Only the top line is asked for, yet the other sides are written as none, and the line between
  // paragraphs takes the same look as the top one.
  EXPECT_EQ(PropertiesAgainst(PlainParagraph(), boxed),
            "<w:pBdr><w:top w:val='double' w:sz='6' w:space='31'/>" + others +
                "<w:between w:val='double' w:sz='6' w:space='31'/></w:pBdr>");
  EXPECT_EQ(PropertiesAgainst(boxed, PlainParagraph()),
            "<w:pBdr><w:top w:val='none'/>" + others + "<w:between w:val='nil'/></w:pBdr>");
  EXPECT_EQ(PropertiesAgainst(boxed, boxed), "");

  // The copy has to be taken before NotBetween is set, as the two should differ in that flag
  // alone.
  const HostParaFormat divided = boxed;
  boxed.borders.Set(ParagraphBorder::NotBetween);
  EXPECT_THAT(PropertiesAgainst(divided, boxed), HasSubstr("<w:between w:val='nil'/>"));
  HostParaFormat thicker = boxed;
  // A width of 1000 twips would be 400 eighths of a point and is held to 255. Neither format has a
  // line between paragraphs, so w:between is left out although the width has changed.
  thicker.borderWidth = 1000;
  EXPECT_THAT(PropertiesAgainst(boxed, thicker),
              AllOf(HasSubstr("w:sz='255'"), Not(HasSubstr("w:between"))));
}

TEST(ExportParagraphs, AddReplaceAndClearTabStops) {
  HostParaFormat style = PlainParagraph();
  style.tabs = {{{HostTabKind::Left, 100}, {HostTabKind::Left, 200}, {HostTabKind::Left, 300}}};
  // Against the style, the stop at 100 is the same and goes unmentioned. The one at 200 changes
  // its kind, and naming it again at its position is enough to replace it. The one at 300 is gone
  // and needs a clear, which is written after the stops that are set.
  HostParaFormat format = style;
  format.tabs[1].kind = HostTabKind::Decimal;
  // This stop has no position of its own and is written at the right edge of the text, here 9360.
  // The stop at 400 that follows it in the list is not exported.
  format.tabs[2] = {HostTabKind::RightMargin, HostTab::kUnused};
  format.tabs[3] = {HostTabKind::Center, 400};
  EXPECT_EQ(PropertiesAgainst(style, format),
            "<w:tabs><w:tab w:val='decimal' w:pos='200'/><w:tab w:val='right' w:pos='9360'/>"
            "<w:tab w:val='clear' w:pos='300'/></w:tabs>");
  // The style itself cannot hold the stop at the right edge.
  EXPECT_EQ(PropertiesAgainst(format, format),
            "<w:tabs><w:tab w:val='right' w:pos='9360'/></w:tabs>");
}

TEST(ExportParagraphs, NameNoTabStopThatAReaderAddsItself) {
  const std::string stop = "<w:tab w:val='left' w:pos='1440'/>";
  const std::string styles =
      "<w:style w:type='paragraph' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
      "<w:style w:type='paragraph' w:styleId='Tabbed'><w:name w:val='Tabbed'/><w:pPr><w:tabs>" +
      stop + "</w:tabs></w:pPr></w:style>";
  // What a paragraph says of its stops, and what the export then says.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"<w:tabs><w:tab w:val='center' w:pos='1000'/></w:tabs>",
       "<w:tabs><w:tab w:val='center' w:pos='1000'/></w:tabs>"},
      // Some readers put their next stop at 720, the others at 1440.
      {"<w:tabs><w:tab w:val='left' w:pos='700'/></w:tabs>",
       "<w:tabs><w:tab w:val='left' w:pos='700'/>" + stop},
      // The stop where the hanging indent ends comes by itself.
      {"<w:ind w:left='1440' w:hanging='360'/>", ""},
      {"<w:pStyle w:val='Tabbed'/>", ""},
      {"<w:pStyle w:val='Tabbed'/><w:tabs><w:tab w:val='clear' w:pos='1440'/></w:tabs>",
       "<w:tabs><w:tab w:val='left' w:pos='720'/></w:tabs>"},
  };
  // Each case is imported, exported and imported again. The wording of the export is checked
  // first, then the stops that come back.
  for (const auto& [properties, expected] : cases) {
    const BlockView block = Import(DocxBuilder(ParagraphXml("a", properties)).Styles(styles));
    const RoundTrip again = ExportAndImport(block.Bytes());
    const std::string pPr = again.docx.Elements("w:pPr").at(0);
    const size_t tabs = pPr.find("<w:tabs>");
    // Only as much text as the expectation holds is compared, so one that ends before the closing
    // tag, as for the stop at 700, leaves open what follows.
    EXPECT_EQ(tabs == std::string::npos ? "" : pPr.substr(tabs, expected.size()), expected)
        << properties;
    // Stops may be left out only if a reader supplies them, so reading the export back must give
    // the same list as before.
    EXPECT_EQ(again.block.Paragraphs()[0].format.tabs, block.Paragraphs()[0].format.tabs)
        << properties;
  }
  // Paragraphs whose stops are the same when read, but not the same to say: by their indent, or by
  // the stops of their style.
  const std::string own = "<w:tabs>" + stop + "</w:tabs>";
  const std::string indented = "<w:ind w:left='1440'/>";
  const std::string later =
      "<w:pStyle w:val='Later'/><w:tabs><w:tab w:val='left' w:pos='1440'/></w:tabs>";
  const std::string laterStyle =
      "<w:style w:type='paragraph' w:styleId='Later'><w:name w:val='Later'/><w:pPr><w:tabs>"
      "<w:tab w:val='left' w:pos='2160'/></w:tabs></w:pPr></w:style>";
  // The kinds alternate so that neighbours read alike but need different words. An answer carried
  // over from the paragraph before would name a stop in b or f, or drop one in c or e.
  const BlockView block = Import(DocxBuilder(ParagraphXml("a", own) + ParagraphXml("b", indented) +
                                             ParagraphXml("c", own) + ParagraphXml("d", later) +
                                             ParagraphXml("e", own) + ParagraphXml("f", indented))
                                     .Styles(styles + laterStyle));
  std::vector<std::string> said;
  for (const std::string& p : Export(block.Bytes()).Elements("w:p")) {
    // Paragraphs without text are not among the six and are passed over.
    if (p.find("<w:t ") == std::string::npos) continue;
    const size_t tabs = p.find("<w:tabs>");
    // The cut ends before the closing tag, so the expected text has none either. For d it also
    // shows that the style's stop at 2160 is not repeated.
    said.push_back(tabs == std::string::npos ? "" : p.substr(tabs, p.find("</w:tabs>") - tabs));
  }
  const std::string named = "<w:tabs>" + stop;
  EXPECT_THAT(said, testing::ElementsAre(named, "", named, named, named, ""));

  // A reader places its own stops at multiples of w:defaultTabStop, so the export has to state the
  // interval even for a document without content.
  const RoundTrip plain = ExportAndImport(Import(DocxBuilder().Styles(styles)).Bytes());
  EXPECT_THAT(plain.docx.Elements("w:defaultTabStop", "/word/settings.xml"),
              testing::ElementsAre("<w:defaultTabStop w:val='720'/>"));
}

}  // namespace
}  // namespace zq
