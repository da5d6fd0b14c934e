// Properties as they are read at once, and as they are recorded and replayed.
#include <gmock/gmock.h>

#include "frame/limits.h"
#include "import/styles/token_recorder.h"
#include "support/docx.h"

namespace zq {
namespace {

using testing::ElementsAre;

// Feeds the same markup through two paths: the Direct methods read properties straight into a
// struct, while the Replayed ones record tokens first and apply them afterwards. Both use the one
// font table, so font indexes from either path can be compared.
class Properties : public testing::Test {
 protected:
  Properties() { m_fonts.AddDefaultFont(); }

  // Starts from the given props and applies the children in document order, so a caller can see
  // what a property does to values already set.
  RunProps DirectRun(std::string_view xml, RunProps props = {}) {
    ForEachChild(xml,
                 [&] { ReadRunProperty(props, m_sax.Current(), m_sax.Attributes(), m_fonts); });
    return props;
  }

  ParaProps DirectPara(std::string_view xml) {
    ParaProps props;
    ForEachChild(xml, [&] { ReadParaProperty(props, m_sax.Current(), m_sax.Attributes()); });
    return props;
  }

  // Capture has to begin while the root element is being opened, so that its children are
  // recorded. The root is w:pPr for every kind; it is the kind passed in that tells the recorder
  // what to expect.
  TokenList Record(PropertyKind kind, std::string_view xml) {
    TokenRecorder recorder(m_sax, m_fonts);
    Parse(xml, [&] { recorder.BeginTokenCapture(kind, {}); });
    return recorder.TakeTokens();
  }

  RunProps ReplayedRun(std::string_view xml, RunProps props = {}, Toggle toggle = Toggle::No) {
    ReplayRunProps(props, Record(PropertyKind::Run, xml), toggle);
    return props;
  }

  ParaProps ReplayedPara(std::string_view xml) {
    ParaProps props;
    ReplayParaProps(props, Record(PropertyKind::Paragraph, xml));
    return props;
  }

  Fonts m_fonts;

 private:
  // The handler holds only the address of the action, which must therefore outlive the parse. The
  // callers keep it in a by-value parameter that lives until parsing is done. The cast is sound
  // because Action is deduced from that same object.
  template <class Action>
  static ElementHandler HandlerOf(Action& action) {
    return {&action, [](void* self) { (*static_cast<Action*>(self))(); }};
  }

  void Parse(std::string_view xml, auto onRoot) {
    const std::string part = WrapXml("w:pPr", xml);
    m_sax.ParsePart(XmlEvents(ByteVector(part.begin(), part.end())), HandlerOf(onRoot));
  }

  // The child handler is pushed from within the root callback, so it sees the children and not the
  // root itself.
  void ForEachChild(std::string_view xml, auto onChild) {
    Parse(xml, [&] { m_sax.PushElementHandler(HandlerOf(onChild)); });
  }

  SaxParser m_sax;
};

TEST_F(Properties, RunPropertiesAreTheSameEitherWay) {
  const char* xml =
      "<w:rFonts w:ascii='Arial' w:cstheme='minorBidi' w:hint='eastAsia'/><w:b/><w:i w:val='0'/>"
      "<w:dstrike w:val='?'/><w:color w:val='FF0000' w:themeColor='text1' w:themeTint='80'/>"
      "<w:sz w:val='24'/><w:szCs w:val='28'/><w:highlight w:val='yellow'/><w:position w:val='-6'/>"
      "<w:u w:val='?'/><w:vertAlign w:val='superscript'/><m:rtl/>"
      "<w:shd w:val='pct25' w:fill='00FF00' w:themeFill='accent2' w:themeFillShade='BF'/>";
  // An unreadable on/off value counts as on, which gives DoubleStrike, and an unreadable underline
  // becomes a single one. Theme tint and shade are hexadecimal. The rtl element has another
  // namespace prefix and must leave no flag.
  RunProps expected;
  expected.FontFor(Script::Ascii).index = m_fonts.FindOrAddFont(u"Arial");
  expected.FontFor(Script::Complex).theme = ThemeFont::MinorBidi;
  expected.hint = FontHint::EastAsia;
  expected.flags = {RunFlag::Bold, RunFlag::DoubleStrike};
  expected.color = Rgb(255, 0, 0);
  expected.colorTheme = {ThemeColor::Text1, {}, 0x80};
  expected.size = 24;
  expected.sizeCs = 28;
  expected.highlight = Rgb(255, 255, 0);
  expected.position = -6;
  expected.underline = UnderlineStyle::Single;
  expected.verticalAlignment = VerticalTextAlignment::Superscript;
  expected.shading = {
      ShadingPattern::Pct25, {}, {ThemeColor::Accent2, 0xBF, {}}, kUnsetColor, Rgb(0, 255, 0)};
  EXPECT_EQ(DirectRun(xml), expected);
  EXPECT_EQ(ReplayedRun(xml), expected);
}

TEST_F(Properties, RecordingLeavesOutWhatOnlyARunCanSay) {
  // The base has a value for the hint, the shading and the size, so that a replay that wrongly
  // resets one of them would show.
  const RunProps base =
      DirectRun("<w:rFonts w:hint='cs'/><w:shd w:val='solid'/><w:sz w:val='30'/>");
  const char* xml =
      "<w:rFonts w:hint='?'/><w:shd w:fill='?'/><w:sz w:val='0'/>"
      "<w:lang w:eastAsia='zh-CN'/>";
  EXPECT_EQ(ReplayedRun(xml, base), base);

  // Read directly, the same markup does overwrite: the unreadable hint and the new shading element
  // put their fields back to the default, and size 0 is stored. Only the direct path takes the
  // language.
  RunProps expected;
  expected.size = 0;
  expected.eastAsianLanguage = kSimplifiedChinese;
  EXPECT_EQ(DirectRun(xml, base), expected);
}

TEST_F(Properties, OnlySomeFlagsToggle) {
  const RunProps base = DirectRun("<w:b/><w:dstrike/><w:caps/>");
  const char* xml = "<w:b/><w:dstrike/><w:caps w:val='0'/><w:i/><w:strike w:val='0'/>";
  // Bold set on both levels cancels out, while double strike does not toggle and stays on. An
  // explicit off clears caps in both modes.
  EXPECT_EQ(ReplayedRun(xml, base, Toggle::Yes).flags,
            (Flags{RunFlag::DoubleStrike, RunFlag::Italic}));
  EXPECT_EQ(ReplayedRun(xml, base, Toggle::No).flags,
            (Flags{RunFlag::Bold, RunFlag::DoubleStrike, RunFlag::Italic}));
}

TEST_F(Properties, ParagraphPropertiesAreTheSameEitherWay) {
  const char* xml =
      "<w:keepNext/><w:widowControl w:val='off'/><w:jc w:val='both'/><w:shd w:val='?'/>"
      "<w:ind w:left='360' w:right='99999999999' w:hanging='-2147483648'/>"
      "<w:spacing w:before='1' w:after='2' w:line='3' w:lineRule='exact' w:afterAutospacing='?'/>";
  for (const ParaProps& props : {DirectPara(xml), ReplayedPara(xml)}) {
    // Unreadable autospacing counts as on, and the space of 2 is stored beside it, so which of the
    // two applies is decided later.
    EXPECT_EQ(props.flags, (Flags{ParaFlag::KeepNext, ParaFlag::AfterAutospacing}));
    EXPECT_EQ(props.alignment, Justification::Both);
    EXPECT_EQ(props.shading.pattern, std::nullopt);
    // The right indent stops at the largest 32-bit value. A hanging indent is stored negated, and
    // since -2147483648 cannot be negated in 32 bits, it ends at that same maximum.
    EXPECT_THAT((std::array{props.leftIndent, props.rightIndent, props.firstLineIndent,
                            props.spaceBefore, props.spaceAfter, props.line}),
                ElementsAre(360, INT32_MAX, INT32_MAX, 1, 2, 3));
    EXPECT_EQ(props.lineRule, LineRule::Exact);
  }
}

TEST_F(Properties, AFrameStartsAfresh) {
  const ParaProps props =
      DirectPara("<w:framePr w:hAnchor='text' w:xAlign='right'/><w:framePr w:x='7' w:y='9'/>");
  EXPECT_TRUE(props.flags.Has(ParaFlag::Framed));
  // The second element names neither anchor nor alignment, so both return to their defaults
  // instead of keeping the values of the first.
  EXPECT_EQ(props.frameAnchor, FrameReference::Page);
  EXPECT_EQ(props.frameAlignment, std::nullopt);
  EXPECT_EQ(props.frameX, 7);
}

TEST_F(Properties, TabStopsAreSortedReplacedAndCleared) {
  // The second stop at 300 replaces the first, and clearing 250, where no stop stands, does
  // nothing. Bar stops, position 0 and a stop without a kind are not stored. The order of the two
  // attributes makes no difference.
  ParaProps props = ReplayedPara(
      "<w:tabs><w:tab w:val='left' w:pos='300'/><w:tab w:pos='100' w:val='center'/>"
      "<w:tab w:val='left' w:pos='200'/><w:tab w:val='right' w:pos='300'/>"
      "<w:tab w:val='clear' w:pos='200'/><w:tab w:val='clear' w:pos='250'/>"
      "<w:tab w:val='bar' w:pos='50'/><w:tab w:val='left' w:pos='0'/><w:tab w:pos='9'/></w:tabs>");
  EXPECT_THAT(props.tabs,
              ElementsAre(TabStop{TabAlignment::Center, 100}, TabStop{TabAlignment::Right, 300}));

  // Inserting from far to near makes each new stop the first in the list, so a list that is
  // already full must still take it in and give up another.
  for (int32_t position = 1000; position > 0; --position) props.InsertTab({.position = position});
  EXPECT_EQ(props.tabs.size(), limits::kMaxTabStops);
  EXPECT_EQ(props.tabs.front().position, 1);
}

TEST_F(Properties, ASideThatDoesNotApplyIsPassedOverWhole) {
  const std::string sides =
      "<w:insideH w:val='double'/><w:bar w:val='dotted'/><w:tl2br w:val='wave'/>"
      "<w:top w:val='single' w:sz='4' w:space='99999' w:color='0000FF'/>";
  BorderSet expected;
  expected.top = {BorderStyle::Single, {}, 4, UINT16_MAX, Rgb(0, 0, 255)};

  const ParaProps props =
      ReplayedPara("<w:pBdr>" + sides + "</w:pBdr><w:numPr><w:numId w:val='3'/></w:numPr>");
  // In a paragraph the bar border is kept in the insideV slot, while insideH and the diagonal are
  // dropped. The list id after the borders shows that reading goes on properly behind them.
  expected.insideV.style = BorderStyle::Dotted;
  EXPECT_EQ(props.borders, expected);
  EXPECT_EQ(props.listId, 3u);

  // Starting from inherited sides shows which ones the tokens set: for a cell that is insideH and
  // top, but not the bar.
  BorderSet table(kInheritedBorder);
  for (const Token& token :
       Record(PropertyKind::Cell, "<w:tcBorders>" + sides + "</w:tcBorders>")) {
    ReplayTableBorder(table, token);
  }
  BorderSet merged = props.borders;
  // Inherited sides leave the target as it was, so the dotted insideV of the paragraph survives
  // and the double insideH is added.
  merged.MergeFrom(table);
  expected.insideH.style = BorderStyle::Double;
  EXPECT_TRUE(table.insideV.IsInherited());
  EXPECT_EQ(merged, expected);
}

TEST_F(Properties, RecordsTableRowAndCellProperties) {
  // Starting at 1 tells a side set to 0 from one never touched. Widths of a type other than twips
  // become 0, and the bottom, which is not given, keeps its 1.
  Sides<int32_t> margins{1, 1, 1, 1};
  for (const Token& token : Record(PropertyKind::Table,
                                   "<w:tblStyleRowBandSize w:val='0'/><w:tblCellMar>"
                                   "<w:left w:w='108'/><w:top w:w='50' w:type='pct'/>"
                                   "<w:right w:w='50' w:type='?'/></w:tblCellMar>")) {
    // The row band size of 0 must leave no token, or this check would meet a different key.
    ASSERT_EQ(token.key, Element::tblCellMar);
    ReplayMargin(margins, token);
  }
  EXPECT_EQ(margins, (Sides<int32_t>{108, 0, 0, 1}));

  const TokenList row = Record(PropertyKind::Row, "<w:trHeight w:val='400' w:hRule='?'/>");
  EXPECT_EQ(row.at(0).Height().rule, HeightRule::Auto);
  EXPECT_EQ(row.at(0).Height().value, 400);

  const TokenList cell = Record(PropertyKind::Cell, "<w:gridSpan/><w:vMerge/><w:hMerge/>");
  // Of the three elements without a value one is recorded, a merge that continues the cell before
  // it.
  ASSERT_EQ(cell.size(), 1u);
  EXPECT_EQ(cell[0].Value().As<MergeValue>(), MergeValue::Continue);
}

TEST_F(Properties, ARecordedListIsBounded) {
  std::string xml;
  // Twice the limit makes sure that the surplus is dropped quietly and the tokens up to the limit
  // are kept.
  for (size_t i = 0; i < 2 * limits::kMaxRecordedTokens; ++i) xml += "<w:b/>";
  EXPECT_EQ(Record(PropertyKind::Run, xml).size(), limits::kMaxRecordedTokens);
}

}  // namespace
}  // namespace zq
