// The enumerated attribute values. Each list is in code-unit order and makes both the enum and its
// texts; FindValue and ValueText go from one to the other.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/name_search.h"

namespace zq {

// Maps attribute texts to small enums and back, with the number of an enumerator doubling as the
// index of its text. One X-macro list feeds ZQ_VALUE_LIST, which expands it twice: once into the
// enumerators, numbered from 0, and once into the kTexts of a ValueList specialization, so the two
// cannot drift apart. FindValue casts a found index to the enum, and ValueText casts the enum back
// to an index. The static_assert in ZQ_VALUE_LIST stops the build when a list is out of order or
// its count is stale. The primary template stays undefined, so using either function with an enum
// that has no list does not compile.
template <class Enum>
struct ValueList;

// Up to this many texts, comparing the text with each in turn costs less than a binary search:
// most comparisons end at the lengths.
inline constexpr size_t kLinearSearchLimit = 16;

// The texts of a list are a few units long, fewer than the general comparison costs to call.
constexpr bool IsSameText(std::u16string_view listed, std::u16string_view text) {
  // This also keeps the loop in range: it indexes both views by the length of `listed` alone.
  if (listed.size() != text.size()) return false;
  for (size_t at = 0; at < listed.size(); ++at) {
    if (listed[at] != text[at]) return false;
  }
  // Two empty texts end here as well and count as the same.
  return true;
}

// Matches the whole text unit by unit, so case and surrounding spaces matter. For LengthUnit,
// u"cm" is found at index 1 and becomes Cm, while u"CM" and u" cm" give nullopt. Callers must
// decide what an unlisted text means.
template <class Enum>
std::optional<Enum> FindValue(std::u16string_view text) {
  // Bound to the static constexpr array itself, so its size is a constant that `if constexpr` can
  // test.
  constexpr const auto& kTexts = ValueList<Enum>::kTexts;
  // Decided for each enum when it is compiled, so only one of the two searches is instantiated. A
  // list that grows from 16 texts to 17 changes over by itself, with the same results.
  if constexpr (kTexts.size() <= kLinearSearchLimit) {
    for (size_t index = 0; index < kTexts.size(); ++index) {
      // The cast is right only because the enumerators have no explicit values: the first is 0 and
      // each next one is one more, just as the texts are indexed.
      if (IsSameText(kTexts[index], text)) return static_cast<Enum>(index);
    }
    return std::nullopt;
  } else {
    // This way of searching depends on the order of the texts, which is why the lists have to stay
    // sorted.
    const std::optional<size_t> index = FindNameIndex(text, kTexts);
    // Tests whether there is an index, not the index itself, so a hit at 0 is not taken for a
    // miss.
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
  }
}

// The inverse of FindValue: the text of any listed enumerator leads back to that enumerator. A
// number beyond the list makes at() throw std::out_of_range, or fails the build in a constant
// expression. The view refers to a string literal, so it stays valid for the whole run.
template <class Enum>
constexpr std::u16string_view ValueText(Enum value) {
  return ValueList<Enum>::kTexts.at(static_cast<size_t>(value));
}

// clang-format off
#define ZQ_VALUE_ENUMERATOR(name, text) name,
// Adjacent literals are joined, and the u prefix applies to the result: u"" "left" becomes
// u"left". The lists can therefore hold plain literals. The comma left after the last entry is
// allowed both in an enum and in a braced list.
#define ZQ_VALUE_TEXT(name, text) u"" text,

// Defines `Enum` from a list of X(enumerator, "text"). For use in namespace zq.
#define ZQ_VALUE_LIST(Enum, count, LIST)                                                  \
  enum class Enum : uint8_t { LIST(ZQ_VALUE_ENUMERATOR) };                                \
  template <>                                                                             \
  struct ValueList<Enum> {                                                                \
    static constexpr auto kTexts = std::to_array<std::u16string_view>({LIST(ZQ_VALUE_TEXT)}); \
    static_assert(kTexts.size() == (count) && IsSortedByName(kTexts));                    \
  }

// The hyphen comes before the letters in code-unit order, and a text comes before any longer one
// that it begins. Enumerator names need not follow their texts: "position" is Positioning here.
#define ZQ_VML_STYLE_NAME(X) \
  X(Height, "height") X(Left, "left") X(MarginBottom, "margin-bottom") \
  X(MarginLeft, "margin-left") X(MarginRight, "margin-right") X(MarginTop, "margin-top") \
  X(MsoPositionHorizontal, "mso-position-horizontal") \
  X(MsoPositionHorizontalRelative, "mso-position-horizontal-relative") \
  X(MsoPositionVertical, "mso-position-vertical") \
  X(MsoPositionVerticalRelative, "mso-position-vertical-relative") \
  X(MsoWrapDistanceBottom, "mso-wrap-distance-bottom") \
  X(MsoWrapDistanceLeft, "mso-wrap-distance-left") \
  X(MsoWrapDistanceRight, "mso-wrap-distance-right") \
  X(MsoWrapDistanceTop, "mso-wrap-distance-top") X(MsoWrapStyle, "mso-wrap-style") \
  X(Positioning, "position") X(Top, "top") X(Visibility, "visibility") X(Width, "width") \
  X(ZIndex, "z-index")
// The count is written by hand, so adding or removing an entry means changing it too. With 20
// texts this list is past the linear limit.
ZQ_VALUE_LIST(VmlStyleName, 20, ZQ_VML_STYLE_NAME);

// One list serves values of different kinds, such as "hidden", "absolute" and "square". A hit says
// only that the word is known, not that it suits the property it was given for.
#define ZQ_VML_STYLE_VALUE(X) \
  X(Absolute, "absolute") X(Auto, "auto") X(Bottom, "bottom") X(Center, "center") \
  X(Char, "char") X(Hidden, "hidden") X(Inherit, "inherit") X(Inside, "inside") X(Left, "left") \
  X(Line, "line") X(Margin, "margin") X(None, "none") X(Outside, "outside") X(Page, "page") \
  X(Relative, "relative") X(Right, "right") X(Square, "square") X(Static, "static") \
  X(Text, "text") X(Top, "top") X(Visible, "visible")
ZQ_VALUE_LIST(VmlStyleValue, 21, ZQ_VML_STYLE_VALUE);

// "%" precedes the letters, so Percent is 0. Only the bare unit matches: a number must be cut off
// first, since u"12pt" equals no entry, while u"pt" is found at index 7.
#define ZQ_LENGTH_UNIT(X) \
  X(Percent, "%") X(Cm, "cm") X(Em, "em") X(Ex, "ex") X(In, "in") X(Mm, "mm") X(Pc, "pc") \
  X(Pt, "pt") X(Px, "px")
ZQ_VALUE_LIST(LengthUnit, 9, ZQ_LENGTH_UNIT);

// Some of these words are also in VmlStyleValue, under other numbers: Left is 2 here and 8 there.
// Convert between such enums by name, never by casting.
#define ZQ_HORIZONTAL_ALIGNMENT(X) \
  X(Center, "center") X(Inside, "inside") X(Left, "left") X(Outside, "outside") \
  X(Right, "right")
ZQ_VALUE_LIST(HorizontalAlignment, 5, ZQ_HORIZONTAL_ALIGNMENT);

// Inside is 2 here but 1 in HorizontalAlignment, because "bottom" comes first.
#define ZQ_VERTICAL_ALIGNMENT(X) \
  X(Bottom, "bottom") X(Center, "center") X(Inside, "inside") X(Outside, "outside") \
  X(Top, "top")
ZQ_VALUE_LIST(VerticalAlignment, 5, ZQ_VERTICAL_ALIGNMENT);

// Code-unit order puts digits before capitals and capitals before small letters. So "stars" is
// followed by "stars3d" and then "starsBlack", and "dashSmallGap" stands before "dashed". An entry
// placed by dictionary order can fail the assertion.
#define ZQ_BORDER_STYLE(X) \
  X(Apples, "apples") X(ArchedScallops, "archedScallops") X(BabyPacifier, "babyPacifier") \
  X(BabyRattle, "babyRattle") X(Balloons3Colors, "balloons3Colors") \
  X(BalloonsHotAir, "balloonsHotAir") X(BasicBlackDashes, "basicBlackDashes") \
  X(BasicBlackDots, "basicBlackDots") X(BasicBlackSquares, "basicBlackSquares") \
  X(BasicThinLines, "basicThinLines") X(BasicWhiteDashes, "basicWhiteDashes") \
  X(BasicWhiteDots, "basicWhiteDots") X(BasicWhiteSquares, "basicWhiteSquares") \
  X(BasicWideInline, "basicWideInline") X(BasicWideMidline, "basicWideMidline") \
  X(BasicWideOutline, "basicWideOutline") X(Bats, "bats") X(Birds, "birds") \
  X(BirdsFlight, "birdsFlight") X(Cabins, "cabins") X(CakeSlice, "cakeSlice") \
  X(CandyCorn, "candyCorn") X(CelticKnotwork, "celticKnotwork") \
  X(CertificateBanner, "certificateBanner") X(ChainLink, "chainLink") \
  X(ChampagneBottle, "champagneBottle") X(CheckedBarBlack, "checkedBarBlack") \
  X(CheckedBarColor, "checkedBarColor") X(Checkered, "checkered") \
  X(ChristmasTree, "christmasTree") X(CirclesLines, "circlesLines") \
  X(CirclesRectangles, "circlesRectangles") X(ClassicalWave, "classicalWave") \
  X(Clocks, "clocks") X(Compass, "compass") X(Confetti, "confetti") \
  X(ConfettiGrays, "confettiGrays") X(ConfettiOutline, "confettiOutline") \
  X(ConfettiStreamers, "confettiStreamers") X(ConfettiWhite, "confettiWhite") \
  X(CornerTriangles, "cornerTriangles") X(CouponCutoutDashes, "couponCutoutDashes") \
  X(CouponCutoutDots, "couponCutoutDots") X(CrazyMaze, "crazyMaze") \
  X(CreaturesButterfly, "creaturesButterfly") X(CreaturesFish, "creaturesFish") \
  X(CreaturesInsects, "creaturesInsects") X(CreaturesLadyBug, "creaturesLadyBug") \
  X(CrossStitch, "crossStitch") X(Cup, "cup") X(DashDotStroked, "dashDotStroked") \
  X(DashSmallGap, "dashSmallGap") X(Dashed, "dashed") X(DecoArch, "decoArch") \
  X(DecoArchColor, "decoArchColor") X(DecoBlocks, "decoBlocks") X(DiamondsGray, "diamondsGray") \
  X(DotDash, "dotDash") X(DotDotDash, "dotDotDash") X(Dotted, "dotted") X(Double, "double") \
  X(DoubleD, "doubleD") X(DoubleDiamonds, "doubleDiamonds") X(DoubleWave, "doubleWave") \
  X(Earth1, "earth1") X(Earth2, "earth2") X(EclipsingSquares1, "eclipsingSquares1") \
  X(EclipsingSquares2, "eclipsingSquares2") X(EggsBlack, "eggsBlack") X(Fans, "fans") \
  X(Film, "film") X(Firecrackers, "firecrackers") X(FlowersBlockPrint, "flowersBlockPrint") \
  X(FlowersDaisies, "flowersDaisies") X(FlowersModern1, "flowersModern1") \
  X(FlowersModern2, "flowersModern2") X(FlowersPansy, "flowersPansy") \
  X(FlowersRedRose, "flowersRedRose") X(FlowersRoses, "flowersRoses") \
  X(FlowersTeacup, "flowersTeacup") X(FlowersTiny, "flowersTiny") X(Gems, "gems") \
  X(GingerbreadMan, "gingerbreadMan") X(Gradient, "gradient") X(Handmade1, "handmade1") \
  X(Handmade2, "handmade2") X(HeartBalloon, "heartBalloon") X(HeartGray, "heartGray") \
  X(Hearts, "hearts") X(HeebieJeebies, "heebieJeebies") X(Holly, "holly") \
  X(HouseFunky, "houseFunky") X(Hypnotic, "hypnotic") X(IceCreamCones, "iceCreamCones") \
  X(Inset, "inset") X(LightBulb, "lightBulb") X(Lightning1, "lightning1") \
  X(Lightning2, "lightning2") X(MapPins, "mapPins") X(MapleLeaf, "mapleLeaf") \
  X(MapleMuffins, "mapleMuffins") X(Marquee, "marquee") X(MarqueeToothed, "marqueeToothed") \
  X(Moons, "moons") X(Mosaic, "mosaic") X(MusicNotes, "musicNotes") X(Nil, "nil") \
  X(None, "none") X(Northwest, "northwest") X(Outset, "outset") X(Ovals, "ovals") \
  X(Packages, "packages") X(PalmsBlack, "palmsBlack") X(PalmsColor, "palmsColor") \
  X(PaperClips, "paperClips") X(Papyrus, "papyrus") X(PartyFavor, "partyFavor") \
  X(PartyGlass, "partyGlass") X(Pencils, "pencils") X(People, "people") \
  X(PeopleHats, "peopleHats") X(PeopleWaving, "peopleWaving") X(Poinsettias, "poinsettias") \
  X(PostageStamp, "postageStamp") X(Pumpkin1, "pumpkin1") X(PushPinNote1, "pushPinNote1") \
  X(PushPinNote2, "pushPinNote2") X(Pyramids, "pyramids") X(PyramidsAbove, "pyramidsAbove") \
  X(Quadrants, "quadrants") X(Rings, "rings") X(Safari, "safari") X(Sawtooth, "sawtooth") \
  X(SawtoothGray, "sawtoothGray") X(ScaredCat, "scaredCat") X(Seattle, "seattle") \
  X(ShadowedSquares, "shadowedSquares") X(SharksTeeth, "sharksTeeth") \
  X(ShorebirdTracks, "shorebirdTracks") X(Single, "single") X(Skyrocket, "skyrocket") \
  X(SnowflakeFancy, "snowflakeFancy") X(Snowflakes, "snowflakes") X(Sombrero, "sombrero") \
  X(Southwest, "southwest") X(Stars, "stars") X(Stars3d, "stars3d") X(StarsBlack, "starsBlack") \
  X(StarsShadowed, "starsShadowed") X(StarsTop, "starsTop") X(Sun, "sun") \
  X(Swirligig, "swirligig") X(Thick, "thick") X(ThickThinLargeGap, "thickThinLargeGap") \
  X(ThickThinMediumGap, "thickThinMediumGap") X(ThickThinSmallGap, "thickThinSmallGap") \
  X(ThinThickLargeGap, "thinThickLargeGap") X(ThinThickMediumGap, "thinThickMediumGap") \
  X(ThinThickSmallGap, "thinThickSmallGap") X(ThinThickThinLargeGap, "thinThickThinLargeGap") \
  X(ThinThickThinMediumGap, "thinThickThinMediumGap") \
  X(ThinThickThinSmallGap, "thinThickThinSmallGap") X(ThreeDEmboss, "threeDEmboss") \
  X(ThreeDEngrave, "threeDEngrave") X(TornPaper, "tornPaper") \
  X(TornPaperBlack, "tornPaperBlack") X(Trees, "trees") X(TriangleParty, "triangleParty") \
  X(Triangles, "triangles") X(Tribal1, "tribal1") X(Tribal2, "tribal2") X(Tribal3, "tribal3") \
  X(Tribal4, "tribal4") X(Tribal5, "tribal5") X(Tribal6, "tribal6") X(Triple, "triple") \
  X(TwistedLines1, "twistedLines1") X(TwistedLines2, "twistedLines2") X(Vine, "vine") \
  X(Wave, "wave") X(Waveline, "waveline") X(WeavingAngles, "weavingAngles") \
  X(WeavingBraid, "weavingBraid") X(WeavingRibbon, "weavingRibbon") \
  X(WeavingStrips, "weavingStrips") X(WhiteFlowers, "whiteFlowers") X(Woodwork, "woodwork") \
  X(XIllusions, "xIllusions") X(ZanyTriangles, "zanyTriangles") X(ZigZag, "zigZag") \
  X(ZigZagStitch, "zigZagStitch")
// The enum is stored in a uint8_t, which leaves room for 256 enumerators. At 191 this is the list
// nearest to that bound; an enumerator past 255 would not compile.
ZQ_VALUE_LIST(BorderStyle, 191, ZQ_BORDER_STYLE);

// The one word of a colour.
#define ZQ_AUTO_COLOR(X) X(Auto, "auto")
// Any other text, such as a colour in hexadecimal digits, gives nullopt and has to be read in
// another way.
ZQ_VALUE_LIST(AutoColor, 1, ZQ_AUTO_COLOR);

// The number 0 goes to the first text in order, not to a default: a value-initialized BreakType is
// Column.
#define ZQ_BREAK_TYPE(X) \
  X(Column, "column") X(Page, "page") X(TextWrapping, "textWrapping")
ZQ_VALUE_LIST(BreakType, 3, ZQ_BREAK_TYPE);

// ThemeColor has these names too, but only the six accents have the same numbers there. Dark1 is 6
// here and 8 in ThemeColor, after its two backgrounds.
#define ZQ_SCHEME_COLOR(X) \
  X(Accent1, "accent1") X(Accent2, "accent2") X(Accent3, "accent3") X(Accent4, "accent4") \
  X(Accent5, "accent5") X(Accent6, "accent6") X(Dark1, "dark1") X(Dark2, "dark2") \
  X(FollowedHyperlink, "followedHyperlink") X(Hyperlink, "hyperlink") X(Light1, "light1") \
  X(Light2, "light2")
ZQ_VALUE_LIST(SchemeColor, 12, ZQ_SCHEME_COLOR);

// "orgchart" is listed in small letters throughout, so "orgChart" is not found.
#define ZQ_DIAGRAM_KIND(X) \
  X(Bullseye, "bullseye") X(Canvas, "canvas") X(Cycle, "cycle") X(Orgchart, "orgchart") \
  X(Radial, "radial") X(Stacked, "stacked") X(Venn, "venn")
ZQ_VALUE_LIST(DiagramKind, 7, ZQ_DIAGRAM_KIND);

// The numbers follow the spelling, not the order in which the parts of a field occur: End is 1 and
// Separate is 2. Do not compare them with < to tell which comes first.
#define ZQ_FIELD_CHAR_TYPE(X) \
  X(Begin, "begin") X(End, "end") X(Separate, "separate")
ZQ_VALUE_LIST(FieldCharType, 3, ZQ_FIELD_CHAR_TYPE);

// Sorted by text, so the numbers are not the family codes that Windows uses; writing such a code
// takes a mapping by name.
#define ZQ_FONT_FAMILY(X) \
  X(Auto, "auto") X(Decorative, "decorative") X(Modern, "modern") X(Roman, "roman") \
  X(Script, "script") X(Swiss, "swiss")
ZQ_VALUE_LIST(FontFamily, 6, ZQ_FONT_FAMILY);

// PageBorderOffset also has Page and Text, but as 0 and 1, where here they are 1 and 2.
#define ZQ_FRAME_REFERENCE(X) \
  X(Margin, "margin") X(Page, "page") X(Text, "text")
ZQ_VALUE_LIST(FrameReference, 3, ZQ_FRAME_REFERENCE);

#define ZQ_HEADER_FOOTER_TYPE(X) \
  X(Default, "default") X(Even, "even") X(First, "first")
ZQ_VALUE_LIST(HeaderFooterType, 3, ZQ_HEADER_FOOTER_TYPE);

// LineRule lists the same three texts. As scoped enums the two are distinct types, so one cannot
// be passed for the other by mistake.
#define ZQ_HEIGHT_RULE(X) \
  X(AtLeast, "atLeast") X(Auto, "auto") X(Exact, "exact")
ZQ_VALUE_LIST(HeightRule, 3, ZQ_HEIGHT_RULE);

// Default is 1, since "cs" sorts before it; a zeroed FontHint is Cs.
#define ZQ_FONT_HINT(X) \
  X(Cs, "cs") X(Default, "default") X(EastAsia, "eastAsia")
ZQ_VALUE_LIST(FontHint, 3, ZQ_FONT_HINT);

#define ZQ_INFO_TEXT_TYPE(X) \
  X(AutoText, "autoText") X(Text, "text")
ZQ_VALUE_LIST(InfoTextType, 2, ZQ_INFO_TEXT_TYPE);

#define ZQ_INSET_MODE(X) \
  X(Auto, "auto") X(Custom, "custom")
ZQ_VALUE_LIST(InsetMode, 2, ZQ_INSET_MODE);

// Texts outside the list, such as "start" and "end", give nullopt rather than the nearest
// alignment.
#define ZQ_JUSTIFICATION(X) \
  X(Both, "both") X(Center, "center") X(Distribute, "distribute") X(HighKashida, "highKashida") \
  X(Left, "left") X(LowKashida, "lowKashida") X(MediumKashida, "mediumKashida") \
  X(NumTab, "numTab") X(Right, "right") X(ThaiDistribute, "thaiDistribute")
ZQ_VALUE_LIST(Justification, 10, ZQ_JUSTIFICATION);

// "nothing" is a match like the others and yields Nothing, which is 0; it is not the same as
// nullopt.
#define ZQ_LEVEL_SUFFIX(X) \
  X(Nothing, "nothing") X(Space, "space") X(Tab, "tab")
ZQ_VALUE_LIST(LevelSuffix, 3, ZQ_LEVEL_SUFFIX);

#define ZQ_LINE_RULE(X) \
  X(AtLeast, "atLeast") X(Auto, "auto") X(Exact, "exact")
ZQ_VALUE_LIST(LineRule, 3, ZQ_LINE_RULE);

#define ZQ_MERGE_VALUE(X) \
  X(Continue, "continue") X(Restart, "restart")
ZQ_VALUE_LIST(MergeValue, 2, ZQ_MERGE_VALUE);

#define ZQ_MULTI_LEVEL_TYPE(X) \
  X(HybridMultilevel, "hybridMultilevel") X(Multilevel, "multilevel") \
  X(SingleLevel, "singleLevel")
ZQ_VALUE_LIST(MultiLevelType, 3, ZQ_MULTI_LEVEL_TYPE);

// "none" yields an enumerator of its own, so a caller can tell it from an unknown format. It
// stands before "numberInDash" because o comes before u.
#define ZQ_NUMBER_FORMAT(X) \
  X(Bullet, "bullet") X(Decimal, "decimal") X(LowerLetter, "lowerLetter") \
  X(LowerRoman, "lowerRoman") X(None, "none") X(NumberInDash, "numberInDash") \
  X(UpperLetter, "upperLetter") X(UpperRoman, "upperRoman")
ZQ_VALUE_LIST(NumberFormat, 8, ZQ_NUMBER_FORMAT);

// These texts begin with a capital, unlike those of most lists here, and "icon" is not found.
#define ZQ_OLE_DRAW_ASPECT(X) \
  X(Content, "Content") X(Icon, "Icon")
ZQ_VALUE_LIST(OleDrawAspect, 2, ZQ_OLE_DRAW_ASPECT);

#define ZQ_OLE_LINK_KIND(X) \
  X(Embed, "Embed") X(Link, "Link")
ZQ_VALUE_LIST(OleLinkKind, 2, ZQ_OLE_LINK_KIND);

// The digits sort first, which gives Zero 0, One 1, False 2, Off 3, On 4 and True 5. The number is
// therefore no truth value: False and Off would both cast to true. Compare with the enumerators by
// name.
#define ZQ_ON_OFF_WORD(X) \
  X(Zero, "0") X(One, "1") X(False, "false") X(Off, "off") X(On, "on") X(True, "true")
ZQ_VALUE_LIST(OnOffWord, 6, ZQ_ON_OFF_WORD);

#define ZQ_PAGE_BORDER_DISPLAY(X) \
  X(AllPages, "allPages") X(FirstPage, "firstPage") X(NotFirstPage, "notFirstPage")
ZQ_VALUE_LIST(PageBorderDisplay, 3, ZQ_PAGE_BORDER_DISPLAY);

#define ZQ_PAGE_BORDER_OFFSET(X) \
  X(Page, "page") X(Text, "text")
ZQ_VALUE_LIST(PageBorderOffset, 2, ZQ_PAGE_BORDER_OFFSET);

#define ZQ_PAGE_BORDER_ORDER(X) \
  X(Back, "back") X(Front, "front")
ZQ_VALUE_LIST(PageBorderOrder, 2, ZQ_PAGE_BORDER_ORDER);

#define ZQ_PAGE_ORIENTATION(X) \
  X(Landscape, "landscape") X(Portrait, "portrait")
ZQ_VALUE_LIST(PageOrientation, 2, ZQ_PAGE_ORIENTATION);

#define ZQ_FONT_PITCH(X) \
  X(Default, "default") X(Fixed, "fixed") X(Variable, "variable")
ZQ_VALUE_LIST(FontPitch, 3, ZQ_FONT_PITCH);

// Margin is 4 here and 3 in VerticalReference, and Page is 6 here and 5 there, so a reference for
// one axis cannot be cast to the other.
#define ZQ_HORIZONTAL_REFERENCE(X) \
  X(Character, "character") X(Column, "column") X(InsideMargin, "insideMargin") \
  X(LeftMargin, "leftMargin") X(Margin, "margin") X(OutsideMargin, "outsideMargin") \
  X(Page, "page") X(RightMargin, "rightMargin")
ZQ_VALUE_LIST(HorizontalReference, 8, ZQ_HORIZONTAL_REFERENCE);

#define ZQ_VERTICAL_REFERENCE(X) \
  X(BottomMargin, "bottomMargin") X(InsideMargin, "insideMargin") X(Line, "line") \
  X(Margin, "margin") X(OutsideMargin, "outsideMargin") X(Page, "page") \
  X(Paragraph, "paragraph") X(TopMargin, "topMargin")
ZQ_VALUE_LIST(VerticalReference, 8, ZQ_VERTICAL_REFERENCE);

#define ZQ_SECTION_TYPE(X) \
  X(Continuous, "continuous") X(EvenPage, "evenPage") X(NextColumn, "nextColumn") \
  X(NextPage, "nextPage") X(OddPage, "oddPage")
ZQ_VALUE_LIST(SectionType, 5, ZQ_SECTION_TYPE);

// The percentages are sorted as text, not as numbers: "pct5" falls between "pct45" and "pct50",
// which makes Pct5 16 and Pct10 6. The number of an enumerator therefore tells neither the
// percentage nor which shade is darker.
#define ZQ_SHADING_PATTERN(X) \
  X(Clear, "clear") X(DiagCross, "diagCross") X(DiagStripe, "diagStripe") \
  X(HorzCross, "horzCross") X(HorzStripe, "horzStripe") X(Nil, "nil") X(Pct10, "pct10") \
  X(Pct12, "pct12") X(Pct15, "pct15") X(Pct20, "pct20") X(Pct25, "pct25") X(Pct30, "pct30") \
  X(Pct35, "pct35") X(Pct37, "pct37") X(Pct40, "pct40") X(Pct45, "pct45") X(Pct5, "pct5") \
  X(Pct50, "pct50") X(Pct55, "pct55") X(Pct60, "pct60") X(Pct62, "pct62") X(Pct65, "pct65") \
  X(Pct70, "pct70") X(Pct75, "pct75") X(Pct80, "pct80") X(Pct85, "pct85") X(Pct87, "pct87") \
  X(Pct90, "pct90") X(Pct95, "pct95") X(ReverseDiagStripe, "reverseDiagStripe") \
  X(Solid, "solid") X(ThinDiagCross, "thinDiagCross") X(ThinDiagStripe, "thinDiagStripe") \
  X(ThinHorzCross, "thinHorzCross") X(ThinHorzStripe, "thinHorzStripe") \
  X(ThinReverseDiagStripe, "thinReverseDiagStripe") X(ThinVertStripe, "thinVertStripe") \
  X(VertStripe, "vertStripe")
ZQ_VALUE_LIST(ShadingPattern, 38, ZQ_SHADING_PATTERN);

#define ZQ_STYLE_TYPE(X) \
  X(Character, "character") X(Numbering, "numbering") X(Paragraph, "paragraph") \
  X(Table, "table")
ZQ_VALUE_LIST(StyleType, 4, ZQ_STYLE_TYPE);

// "clear" stands among the alignments though it aligns nothing: it removes a tab stop, so code
// that places tabs has to treat Clear apart. A zeroed value is Bar, not Left.
#define ZQ_TAB_ALIGNMENT(X) \
  X(Bar, "bar") X(Center, "center") X(Clear, "clear") X(Decimal, "decimal") X(Left, "left") \
  X(Num, "num") X(Right, "right")
ZQ_VALUE_LIST(TabAlignment, 7, ZQ_TAB_ALIGNMENT);

// Capitalized like the OLE lists, and matched that way: "external" gives nullopt.
#define ZQ_TARGET_MODE(X) \
  X(External, "External") X(Internal, "Internal")
ZQ_VALUE_LIST(TargetMode, 2, ZQ_TARGET_MODE);

#define ZQ_TABLE_LAYOUT(X) \
  X(Autofit, "autofit") X(Fixed, "fixed")
ZQ_VALUE_LIST(TableLayout, 2, ZQ_TABLE_LAYOUT);

// With 13 texts this list is searched in turn, and it would be up to 16.
#define ZQ_TABLE_STYLE_PART(X) \
  X(Band1Horz, "band1Horz") X(Band1Vert, "band1Vert") X(Band2Horz, "band2Horz") \
  X(Band2Vert, "band2Vert") X(FirstCol, "firstCol") X(FirstRow, "firstRow") \
  X(LastCol, "lastCol") X(LastRow, "lastRow") X(NeCell, "neCell") X(NwCell, "nwCell") \
  X(SeCell, "seCell") X(SwCell, "swCell") X(WholeTable, "wholeTable")
ZQ_VALUE_LIST(TableStylePart, 13, ZQ_TABLE_STYLE_PART);

#define ZQ_WIDTH_TYPE(X) \
  X(Auto, "auto") X(Dxa, "dxa") X(Nil, "nil") X(Pct, "pct")
ZQ_VALUE_LIST(WidthType, 4, ZQ_WIDTH_TYPE);

// Both halves have their four endings in the same order, so each Minor value is its Major
// counterpart plus 4: MajorBidi is 1 and MinorBidi is 5. An entry added to one half alone would
// end that.
#define ZQ_THEME_FONT(X) \
  X(MajorAscii, "majorAscii") X(MajorBidi, "majorBidi") X(MajorEastAsia, "majorEastAsia") \
  X(MajorHAnsi, "majorHAnsi") X(MinorAscii, "minorAscii") X(MinorBidi, "minorBidi") \
  X(MinorEastAsia, "minorEastAsia") X(MinorHAnsi, "minorHAnsi")
ZQ_VALUE_LIST(ThemeFont, 8, ZQ_THEME_FONT);

#define ZQ_THEME_COLOR(X) \
  X(Accent1, "accent1") X(Accent2, "accent2") X(Accent3, "accent3") X(Accent4, "accent4") \
  X(Accent5, "accent5") X(Accent6, "accent6") X(Background1, "background1") \
  X(Background2, "background2") X(Dark1, "dark1") X(Dark2, "dark2") \
  X(FollowedHyperlink, "followedHyperlink") X(Hyperlink, "hyperlink") X(Light1, "light1") \
  X(Light2, "light2") X(None, "none") X(Text1, "text1") X(Text2, "text2")
// One text past the linear limit, so this list goes through FindNameIndex, while the 12 texts of
// SchemeColor are compared in turn.
ZQ_VALUE_LIST(ThemeColor, 17, ZQ_THEME_COLOR);

// Neither digits nor "on" and "off" are in this list, unlike in OnOffWord. Here too the number is
// no truth value, as False is 1; T and True both have to be tested for.
#define ZQ_VML_BOOLEAN(X) \
  X(F, "f") X(False, "false") X(T, "t") X(True, "true")
ZQ_VALUE_LIST(VmlBoolean, 4, ZQ_VML_BOOLEAN);

// Capitals again precede small letters, so "dashLongHeavy" stands before "dashedHeavy". Names
// shared with BorderStyle, such as DotDash and Double, have other numbers there.
#define ZQ_UNDERLINE_STYLE(X) \
  X(Dash, "dash") X(DashDotDotHeavy, "dashDotDotHeavy") X(DashDotHeavy, "dashDotHeavy") \
  X(DashLong, "dashLong") X(DashLongHeavy, "dashLongHeavy") X(DashedHeavy, "dashedHeavy") \
  X(DotDash, "dotDash") X(DotDotDash, "dotDotDash") X(Dotted, "dotted") \
  X(DottedHeavy, "dottedHeavy") X(Double, "double") X(None, "none") X(Single, "single") \
  X(Thick, "thick") X(Wave, "wave") X(WavyDouble, "wavyDouble") X(WavyHeavy, "wavyHeavy") \
  X(Words, "words")
ZQ_VALUE_LIST(UnderlineStyle, 18, ZQ_UNDERLINE_STYLE);

#define ZQ_VERTICAL_TEXT_ALIGNMENT(X) \
  X(Baseline, "baseline") X(Subscript, "subscript") X(Superscript, "superscript")
ZQ_VALUE_LIST(VerticalTextAlignment, 3, ZQ_VERTICAL_TEXT_ALIGNMENT);

// Differs from VerticalAlignment: it has "both" but neither "inside" nor "outside", and Center is
// 2 here and 1 there.
#define ZQ_CELL_VERTICAL_ALIGNMENT(X) \
  X(Both, "both") X(Bottom, "bottom") X(Center, "center") X(Top, "top")
ZQ_VALUE_LIST(CellVerticalAlignment, 4, ZQ_CELL_VERTICAL_ALIGNMENT);

// "both" alone is not found, since "bothSides" has to match in full.
#define ZQ_WRAP_SIDE(X) \
  X(BothSides, "bothSides") X(Largest, "largest") X(Left, "left") X(Right, "right")
ZQ_VALUE_LIST(WrapSide, 4, ZQ_WRAP_SIDE);

#define ZQ_WRAP_TYPE(X) \
  X(None, "none") X(Square, "square") X(Through, "through") X(Tight, "tight") \
  X(TopAndBottom, "topAndBottom")
ZQ_VALUE_LIST(WrapType, 5, ZQ_WRAP_TYPE);

// "default" is a listed value, so an attribute that says so can be told from one with an unknown
// text, for which FindValue gives nullopt.
#define ZQ_XML_SPACE(X) \
  X(Default, "default") X(Preserve, "preserve")
ZQ_VALUE_LIST(XmlSpace, 2, ZQ_XML_SPACE);
// clang-format on

}  // namespace zq
