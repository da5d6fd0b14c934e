// The parts that are read before any text: fonts, theme, settings and document properties.
#include <gtest/gtest.h>

#include "import/parts/font_slots.h"
#include "import/parts/settings.h"
#include "package/package_reader.h"
#include "support/docx.h"
#include "xml/sax_parser.h"

namespace zq {
namespace {

class SharedParts : public testing::Test {
 protected:
  void Read(const DocxBuilder& docx) {
    const ByteVector bytes = docx.Build();
    const PackageReader package(bytes);
    SaxParser sax;
    // The order matters: the theme adds its fonts to the table, and the settings come last because
    // w:clrSchemeMapping changes which scheme colour a role of the theme gives.
    PropertiesReader(sax, package, m_settings).ReadPropsParts();
    FontTableReader(sax, package, m_fonts).ReadFontTablePart();
    ThemeReader(sax, package, m_fonts, m_theme).ReadThemePart();
    SettingsReader(sax, package, m_theme, m_settings).ReadSettingsPart();
  }

  Color ColorOf(ThemeColor role) const { return m_theme.ThemeColorToRgb({role, {}, {}}); }
  const FontRecord& FontOf(ThemeFont role) const { return m_fonts[m_theme.FontOf(role)].record; }

  Fonts m_fonts;
  Theme m_theme;
  DocumentSettings m_settings;
  // Members are built in the order of declaration, so the chooser has to follow the fonts and the
  // theme. It is built before Read runs and still has to see what Read puts there.
  FontSlotChooser m_chooser{m_fonts, m_theme};
};

constexpr std::string_view kColorScheme =
    "<a:themeElements><a:clrScheme>"
    "<a:dk1><a:sysClr val='windowText' lastClr='123456'/></a:dk1>"
    "<a:lt1><a:srgbClr val='FFFFFF'/></a:lt1><a:dk2><a:prstClr val='red'/></a:dk2>"
    "<a:accent1><a:srgbClr val='4F81BD'/></a:accent1>"
    "<a:accent2><a:srgbClr val='4F81BD'><a:lumMod val='50000'/></a:srgbClr></a:accent2>"
    "<a:accent3><a:scrgbClr r='50000' g='2147483647' b='-5'/></a:accent3>"
    "<a:accent4><a:hslClr hue='14400000' sat='100000' lum='50000'/></a:accent4>"
    "</a:clrScheme></a:themeElements>";

TEST_F(SharedParts, MissingPartsLeaveTheDefaults) {
  Read(DocxBuilder());
  EXPECT_EQ(m_fonts.Count(), 1u);
  EXPECT_EQ(FontOf(ThemeFont::MinorBidi).Face(), u"Times New Roman");
  EXPECT_EQ(ColorOf(ThemeColor::Text1), kUnsetColor);
  EXPECT_EQ(m_settings.title, std::nullopt);
}

TEST_F(SharedParts, ReadsTheFontTable) {
  // The font without a name is skipped, and the listed Times New Roman serves as the default. CC
  // is 204. Variable pitch, 2, and roman, 0x10, make 0x12, which the later auto leaves alone. The
  // second Alpha has the character set 02, so its signature does not count.
  Read(DocxBuilder().FontTable(
      "<w:font><w:charset w:val='02'/></w:font>"
      "<w:font w:name='Alpha'><w:charset w:val='CC'/><w:pitch w:val='variable'/>"
      "<w:family w:val='roman'/><w:family w:val='auto'/>"
      "<w:sig w:usb3='00000001' w:csb0='00000004'/></w:font>"
      "<w:font w:name='Alpha'><w:charset w:val='02'/><w:sig w:csb0='00000004'/></w:font>"
      "<w:font w:name='Times New Roman'/>"));
  ASSERT_EQ(m_fonts.Count(), 3u);
  EXPECT_EQ(m_fonts[0].record.charset, 204);
  EXPECT_EQ(m_fonts[0].record.pitchAndFamily, 0x12);
  EXPECT_TRUE(m_fonts[0].signature);
  EXPECT_FALSE(m_fonts[1].signature);
  EXPECT_EQ(m_fonts.DefaultFont(), 2u);
  EXPECT_EQ(m_fonts.FindOrAddFont(u"Alpha"), 0u);
  EXPECT_EQ(m_fonts.FindOrAddFontByName(u"Alpha"), 1u);
}

TEST_F(SharedParts, ANameThatIsNotItsFaceAddsOneFont) {
  for (const std::u16string& name : {std::u16string(u"Arial Cyr"), std::u16string(40, u'x')}) {
    // The stored face differs from the name asked for, so a lookup that compared faces alone would
    // add another font at each call.
    const FontIndex first = m_fonts.FindOrAddFont(name);
    EXPECT_NE(m_fonts[first].record.Face(), name);
    EXPECT_EQ(m_fonts.FindOrAddFont(name), first);
  }
}

TEST_F(SharedParts, ChoosesTheFontByScript) {
  using enum Script;
  Read(DocxBuilder());
  RunProps props;
  // Each script gets a font of its own, so the index that comes back tells which script was
  // chosen.
  for (const Script script : {Ascii, EastAsia, HighAnsi, Complex}) {
    props.FontFor(script).index = m_fonts.FindOrAddFont(IntToWide(ToIndex(script)));
  }
  const auto expect = [&](std::u16string_view text, Script script) {
    // The loop goes by UTF-16 unit, so U+20000 is tested as two surrogates, each on its own.
    for (const char16_t unit : text) {
      EXPECT_EQ(m_chooser.FontSlotForChar({}, props, unit).font, props.FontFor(script).index)
          << std::hex << int{unit};
    }
  };

  expect(u"a\x7F\u05D0\uFEFE", Ascii);
  expect(u"\x80\u00A7\u00E9\u0416\u2014\uFEFF\uFFFF", HighAnsi);
  expect(u"\u1100\u4E2D\U00020000\uFFEF", EastAsia);
  // The hint moves U+00A7, U+0416 and U+2014. The accented Latin letters below follow only once
  // the language is Simplified Chinese, and U+00E4 not even then.
  props.hint = FontHint::EastAsia;
  expect(u"\u00A7\u0416\u2014", EastAsia);
  expect(u"\u00E9\u0101\u1EA0", HighAnsi);
  props.eastAsianLanguage = kSimplifiedChinese;
  expect(u"\u00E9\u0101\u1EA0", EastAsia);
  expect(u"\u00E4\u0531", HighAnsi);

  props.FontFor(EastAsia).theme = ThemeFont::MinorEastAsia;
  // Ascii and HighAnsi now share one index, so the next check accepts either. It shows that the
  // East Asian font is passed over when its theme font has no entry.
  props.FontFor(HighAnsi) = props.FontFor(Ascii);
  expect(u"\u4E2D", Ascii);
  props.flags.Set(RunFlag::RightToLeft);
  expect(u"a\u4E2D", Complex);
}

TEST_F(SharedParts, ChoosesACharacterSetThatTheSignatureAllows) {
  Read(DocxBuilder().FontTable(
      "<w:font w:name='Alpha'><w:sig w:usb0='00000001' w:csb0='00000007'/></w:font>"));
  const RunProps props;
  const auto next = [&](const FontSlot& current, char16_t unit) {
    return m_chooser.FontSlotForChar(current, props, unit);
  };
  // csb0 of 7 sets bits 0, 1 and 2: Western, Central European and Cyrillic. U+0159 therefore finds
  // 238, but Greek has bit 3, so the omega falls back to 0.
  const FontSlot western = next({}, u'a');
  const FontSlot cyrillic = next(western, u'\u0416');
  EXPECT_EQ(western.charset, 0);
  EXPECT_EQ(cyrillic.charset, 204);
  EXPECT_EQ(next(cyrillic, u'\u0159').charset, 238);
  EXPECT_EQ(next(cyrillic, u'\u03A9').charset, 0);

  // The six are four letters, the space and U+00AB; the Cyrillic letter ends the slot. In the
  // Cyrillic slot U+00BB stays and x ends it.
  EXPECT_EQ(m_chooser.CountUnitsInSlot(western, props, u"caf\u00E9 \u00AB\u0416"), 6u);
  EXPECT_EQ(m_chooser.CountUnitsInSlot(cyrillic, props, u"\u0416\u00BBx"), 2u);
  EXPECT_EQ(m_chooser.CountUnitsInSlot({}, props, u"a"), 0u);
}

// Without a signature, or with a character set of its own, a font takes any character in one slot.
// Otherwise the signature decides, and another font for another script ends the slot too.
TEST_F(SharedParts, CountsTheUnitsThatStayInTheSlot) {
  Read(DocxBuilder().FontTable(
      "<w:font w:name='Alpha'><w:charset w:val='CC'/>"
      "<w:sig w:usb0='00000001' w:csb0='00000005'/></w:font>"
      "<w:font w:name='Beta'/>"
      "<w:font w:name='Gamma'><w:sig w:usb0='00000001' w:csb0='00000005'/></w:font>"));
  constexpr std::u16string_view kMixed = u"a\u00E9\u0416\u4E2D\u0159";
  const struct {
    FontIndex font;
    size_t staying;
  } cases[] = {{0, kMixed.size()}, {1, kMixed.size()}, {2, 2}};
  for (const auto& [font, staying] : cases) {
    RunProps props;
    props.SetAllFonts(font);
    // The default font for East Asian text does not end a slot, so Alpha and Beta keep U+4E2D and
    // reach 5. Gamma stops after 2, before the Cyrillic letter.
    props.FontFor(Script::EastAsia).index = m_fonts.DefaultFont();
    const FontSlot slot = m_chooser.FontSlotForChar({}, props, u'a');
    EXPECT_EQ(m_chooser.CountUnitsInSlot(slot, props, kMixed), staying) << font;
    EXPECT_EQ(m_chooser.CountUnitsInSlot({}, props, kMixed), 0u) << font;

    // Another listed font now takes U+4E2D, the fourth unit, so at most 3 stay.
    props.FontFor(Script::EastAsia).index = font == 0 ? 1 : 0;
    EXPECT_EQ(m_chooser.CountUnitsInSlot(slot, props, kMixed), std::min<size_t>(staying, 3))
        << font;
  }
}

TEST(CodePageMasks, TellWhoEncodesACharacter) {
  // The bits are those of csb0 in a font signature: Hebrew, with U+05D0, has bit 5 or 0x20, and
  // Thai, with U+0E01, has bit 16 or 0x10000. U+4E2D gets a mask of 0 although East Asian pages
  // have it.
  const std::pair<char16_t, CodePageBits> cases[] = {
      {0x9F, 0},         {0xA0, 0x101FF}, {0x5D0, 0x20},   {0xE01, 0x10000},
      {0x2116, 0x20004}, {0x2121, 0},     {0x2122, 0x1FF}, {0x4E2D, 0}};
  for (const auto& [unit, mask] : cases) EXPECT_EQ(CharCodePageMask(unit), mask) << int{unit};
}

TEST_F(SharedParts, ReadsThemeColors) {
  // The system colour is asked for anew, so lastClr plays no part. accent2 has a modifier inside
  // and stays unset. 50000 of 100000 gives 128, and channels beyond either end become 255 and 0. A
  // hue counts 60000 to the degree, so 14400000 is 240 degrees, blue.
  Read(DocxBuilder().Theme(kColorScheme));
  EXPECT_EQ(ColorOf(ThemeColor::Text1), GetSystemColor(SystemColor::WindowText));
  EXPECT_EQ(ColorOf(ThemeColor::Text2), Rgb(255, 0, 0));
  EXPECT_EQ(ColorOf(ThemeColor::Accent2), kUnsetColor);
  EXPECT_EQ(ColorOf(ThemeColor::Accent3), Rgb(128, 255, 0));
  EXPECT_EQ(ColorOf(ThemeColor::Accent4), Rgb(0, 0, 255));
  EXPECT_EQ(ColorOf(ThemeColor::Hyperlink), kUnsetColor);
  // Each channel moves two fifths of the way to white; a tint overrules a shade.
  EXPECT_EQ(m_theme.ThemeColorToRgb({ThemeColor::Accent1, 10, 153}), Rgb(149, 179, 215));
  // Lightness 0.394 at saturation 0.455 is 54.7, 96.2 and 145.99.
  EXPECT_EQ(m_theme.ThemeColorToRgb({ThemeColor::Accent1, 191, {}}), Rgb(54, 96, 145));
}

TEST_F(SharedParts, ShadingBecomesOneColor) {
  using enum ShadingPattern;
  Read(DocxBuilder().Theme(kColorScheme));
  const Color green = Rgb(0, 255, 0);
  const ThemeColorRef red{ThemeColor::Dark2, {}, {}};
  const ThemeColorRef unset{ThemeColor::Accent2, {}, {}};
  // A quarter of black over white, which stands in for the unset fill, leaves 191. An eighth of
  // red over green gives 31 and 223. Solid takes the front colour alone, Clear and HorzStripe the
  // fill. A theme reference wins over the colour beside it unless it leads to an unset one. With
  // no fill for Clear, or no pattern, the caller's fallback comes back.
  const std::pair<ShadingRec, Color> cases[] = {
      {{Pct25, {}, {}, 0, kUnsetColor}, Rgb(191, 191, 191)},
      {{Pct12, red, {}, 0, green}, Rgb(31, 223, 0)},
      {{Solid, {}, {}, kNoBackground, green}, kNoBackground},
      {{Clear, {}, {}, 0, kUnsetColor}, kNoShading},
      {{Clear, {}, red, 0, green}, Rgb(255, 0, 0)},
      {{HorzStripe, {}, unset, 0, green}, green},
      {{std::nullopt, {}, {}, 0, green}, kNoShading},
  };
  for (const auto& [shading, color] : cases) {
    EXPECT_EQ(m_theme.EffectiveShadingColor(shading, kNoShading), color);
  }
}

TEST_F(SharedParts, ReadsThemeFonts) {
  Read(DocxBuilder().Theme(
      "<a:themeElements><a:fontScheme>"
      "<a:majorFont><a:ea typeface='Alpha' charset='-122' pitchFamily='49'/></a:majorFont>"
      "<a:minorFont><a:latin typeface='Beta'/><a:cs typeface=''/><a:font typeface='Gamma'/>"
      "</a:minorFont></a:fontScheme></a:themeElements>"));
  // Alpha and Beta join the default font, while Gamma, in an a:font entry, is not added. An empty
  // typeface means the default font. The charset is a signed byte, so -122 is 134.
  EXPECT_EQ(m_fonts.Count(), 3u);
  EXPECT_EQ(FontOf(ThemeFont::MajorEastAsia).charset, 134);
  EXPECT_EQ(FontOf(ThemeFont::MajorEastAsia).pitchAndFamily, 49);
  EXPECT_EQ(FontOf(ThemeFont::MinorHAnsi).Face(), u"Beta");
  EXPECT_EQ(m_theme.FontOf(ThemeFont::MinorBidi), m_fonts.DefaultFont());
}

TEST_F(SharedParts, ReadsSettings) {
  // t1 now reads lt1, which is white. text2 is no name for a scheme colour, so Background1 keeps
  // its own entry and does not turn red.
  Read(DocxBuilder()
           .Theme(kColorScheme)
           .Settings(
               "<w:bordersDoNotSurroundFooter/><w:bordersDoNotSurroundHeader w:val='false'/>"
               "<w:defaultTabStop w:val='-5'/><w:clrSchemeMapping w:t1='light1' w:bg1='text2'/>"
               "<w:compat><w:noTabHangInd/><w:doNotUseHTMLParagraphAutoSpacing "
               "w:val='0'/></w:compat>"));
  EXPECT_TRUE(m_settings.bordersDoNotSurroundFooter);
  EXPECT_FALSE(m_settings.bordersDoNotSurroundHeader);
  EXPECT_EQ(m_settings.defaultTabInterval, 0);
  EXPECT_EQ(ColorOf(ThemeColor::Text1), kWhite);
  EXPECT_EQ(ColorOf(ThemeColor::Background1), kWhite);
  EXPECT_FALSE(m_settings.tabAtHangingIndent);
  EXPECT_FALSE(m_settings.doNotUseHtmlAutoSpacing);
}

TEST_F(SharedParts, ReadsDocumentProperties) {
  Read(DocxBuilder()
           .CoreProperties("<dc:title>Old</dc:title><dc:title>Q &amp; A</dc:title>")
           .AppProperties("<Application> ZQ_DOX 14.0.100.500</Application>"
                          "<HyperlinkBase>https://example.org/</HyperlinkBase>"));
  // Of two titles the later one counts.
  EXPECT_EQ(m_settings.title, u"Q & A");
  EXPECT_EQ(m_settings.hyperlinkBase, u"https://example.org/");
  EXPECT_FALSE(m_settings.TableInsetCoversBorder());
}

// Text after the fourth number is ignored. With a number missing, the version stays empty as a
// whole and no part is kept. The mark with nothing after it does not count as ours.
TEST(AppMarker, NeedsAllFourNumbersForAVersion) {
  const struct {
    std::u16string_view application;
    bool ours;
    ProducerVersion version;
  } cases[] = {{u"ZQ_DOX 17.0.140.502 beta", true, {17, 0, 140, 502}},
               {u"ZQ_DOX 17.0", true, {}},
               {u"ZQ_DOX 1.2..4", true, {}},
               {u"ZQ_DOX ", false, {}},
               {u"Other 1.2.3.4", false, {}}};
  for (const auto& [application, ours, version] : cases) {
    DocumentSettings settings;
    settings.ReadAppMarker(application);
    EXPECT_EQ(settings.writtenByThisFilter, ours) << ToUtf8(application);
    EXPECT_EQ(settings.m_producerVersion, version) << ToUtf8(application);
  }
}

}  // namespace
}  // namespace zq
