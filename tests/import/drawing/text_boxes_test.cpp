/*
 * Follows VML text boxes into the host's block, where a box is a TextFrame object whose data is a
 * block of its own that BlockView can read. The tests cover what a box takes from its markup and
 * its shape type, what may stand inside it, and when it is a character of the text or floats.
 * Measured adds a host window, which is asked how much room the text needs.
 */
#include <stdexcept>

#include "drawing_markup.h"
#include "support/host_window.h"

namespace zq::markup {
namespace {

using testing::ElementsAre;

Xml InlineBox(const Xml& text) { return Pict(VmlShape(kInlineStyle, Box(text))); }

TEST(TextBox, IsANestedDocumentWithItsLook) {
  const BlockView block = ImportBody(Paragraph(Pict(
      VmlShape("margin-left:50pt;margin-top:10pt;mso-wrap-distance-left:6350;" + kFloatingStyle,
               Textbox(Paragraph(Text("one")) + Paragraph(Text("two")), "inset='1pt,,-1pt 96px'") +
                   "<w10:wrap type='square'/>",
               "id='Note' fillcolor='#102030' strokeweight='2.05pt'"))));

  const ObjectView& object = block.AnchoredObjects().at(0);
  EXPECT_EQ(object.header.kind, HostObjectKind::TextFrame);
  // The x is 50pt * 20 = 1000, less 20 for half the border and 10 for the wrap distance, as 12700
  // of its units make a point.
  EXPECT_EQ(object.name, u"Note");
  // The border of 41 lies outside, and the height has grown to hold the insets and the border.
  EXPECT_EQ(RectOf(object), (Rect{1000 - 20 - 10, 200 - 20, 2041, 72 + 1440 + 82}));
  const BlockView box(object.data);
  EXPECT_EQ(box.Text(), u"one\ntwo");
  const Sides<I16>& insets = box.Page().margins;
  // The inset left empty falls back to 72, the negative one is held at 0, and 96px are an inch or
  // 1440.
  EXPECT_EQ((Rect{insets.left, insets.top, insets.right, insets.bottom}), (Rect{20, 72, 0, 1440}));
  EXPECT_EQ(box.Page().background, 0x302010u);
  EXPECT_EQ(box.Document().Info().borderWidth, 41);
}

TEST(TextBox, TakesLookAndTextFromItsShapeType) {
  const Xml types = "<v:shapetype id='t' fillcolor='red' strokeweight='1pt' style='left:9pt'>" +
                    Box("typed") + "</v:shapetype><v:shapetype id='t' fillcolor='blue'/>";
  const BlockView block = ImportBody(
      Paragraph(Pict(types)) +
      Paragraph(Pict(VmlShape(kFloatingStyle, "", "fillcolor='lime' type='#t'") +
                     VmlShape(kFloatingStyle, "<v:fill on='f'/>", "type='t' stroked='false'"))));
  const BlockView first(block.AnchoredObjects().at(0).data);
  const BlockView second(block.AnchoredObjects().at(1).data);
  EXPECT_EQ(first.Text(), u"typed");
  // Red is the low byte, so 0xFF is the red of the first type with the id t, which wins over the
  // later blue one and over the shape's own lime. The type's left:9pt is not taken: x is just
  // minus half of the 1pt border.
  EXPECT_EQ(first.Page().background, 0xFFu);
  EXPECT_EQ(block.AnchoredObjects()[0].header.x, -10);
  EXPECT_EQ(second.Text(), u"typed");
  EXPECT_EQ(second.Page().background, kNoBackground);
  EXPECT_EQ(second.Document().Info().borderWidth, 0);
}

TEST(TextBox, HoldsOnlyInlineObjectsAndUsesTheRelationshipsOfItsPart) {
  const Xml object = "<w:r><w:object>" + VmlShape(kFloatingStyle, kImage) + "</w:object></w:r>";
  const Xml box = Paragraph(Pict("<v:textbox style='" + kInlineStyle + "'><w:txbxContent>" +
                                 Paragraph(Inline() + Anchor() + InlineBox("no") + object) +
                                 "</w:txbxContent></v:textbox>"));
  const BlockView block =
      Import(Document(box + "<w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>")
                 .Footer("f", box)
                 .Image("png", "own.wmf", MakePlaceableWmf(), "/word/f.xml"));

  const BlockView inBody(block.AnchoredObjects().at(0).data);
  // The inline picture and the w:object are left as two characters; the anchor and the nested box
  // are dropped. The id png then leads to a PNG in the body but to own.wmf in the footer.
  EXPECT_EQ(inBody.Text(), u"\1\1");
  EXPECT_TRUE(inBody.AnchoredObjects().empty());
  EXPECT_EQ(PictureView(inBody.InlineObjects().at(1)).extension, "png");
  const BlockView inFooter(block.SectionStory(1, HeaderSlot::Footer)->AnchoredObjects().at(0).data);
  EXPECT_EQ(PictureView(inFooter.InlineObjects().at(1)).extension, "wmf");
}

TEST(InlineTextBox, TakesItsPlaceInTheTextAndMovesLaterAnchors) {
  const Xml filled = Pict(VmlShape(kInlineStyle, "<v:fill r:id='png'/>" + Box("3")));
  const BlockView block = Import(Document(
      Paragraph(Text("a") + InlineBox("1") + InlineBox("2") + Inline() + Text("b") + filled) +
      Paragraph(InlineBox("4") + Anchor())));

  EXPECT_THAT(block.ParagraphTexts(), ElementsAre(u"a\1\1\1b\1", u"\1"));
  std::u16string order;
  for (const ObjectView& object : block.InlineObjects()) {
    order += object.header.kind == HostObjectKind::TextFrame ? TextOf(object) : u"p";
  }
  EXPECT_EQ(order, u"12p34");
  EXPECT_EQ(RectOf(block.InlineObjects()[0]), (Rect{0, 0, 2015, 1015}));
  // The first paragraph has six characters and its end, so the second starts at 7, and box 4 takes
  // that place.
  EXPECT_EQ(block.AnchoredObjects().at(0).header.anchor, 8);
}

TEST(InlineTextBox, FloatsWhenItsChunkIsFull) {
  const BlockView block =
      ImportBody(Paragraph(Text(Xml(59990, 'x')) + Repeat(InlineBox("box"), 6000)));
  const std::u16string& text = block.Text();
  EXPECT_EQ(std::count(text.begin(), text.end(), kObjectChar), std::ssize(block.InlineObjects()));
  // The 59990 letters leave room for 5544 boxes as characters; the other 456 float, and none is
  // lost.
  EXPECT_EQ(text.size(), 65534u);
  EXPECT_EQ(block.InlineObjects().size() + block.AnchoredObjects().size(), 6000u);
}

// The box is 2000 x 1000; insets and the free pixels leave 1682 x 826 for its text.
ObjectView Measured(WindowProcedure procedure) {
  const auto window = MakeHostWindow(std::move(procedure));
  ZQ_HostInfo info = HostInfo(1600);
  info.window = window.get();
  const Xml shape = VmlShape("mso-wrap-distance-bottom:50pt;" + kFloatingStyle,
                             Box("text") + "<w10:wrap type='square'/>", "stroked='f'");
  return ImportBody(Paragraph(Pict(shape)), info).AnchoredObjects().at(0);
}

// The same answer is given to whichever message comes: zero declines, and one lets the import use
// the pixels.
WindowProcedure Answering(intptr_t measures, ZQ_Point pixels) {
  return [=](unsigned message, void* record) {
    if (message == ZQ_GET_MIN_MAX) static_cast<ZQ_MinMaxInfo*>(record)->minTrackSize = pixels;
    return measures;
  };
}

TEST(TextBoxMeasuring, TheBoxGrowsToWhatTheHostNeeds) {
  const ObjectView tall = Measured(Answering(1, {50, 99}));
  // 99 pixels of 15 twips are 1485, and 16 more make 1501, which is 675 above the 826 at hand. The
  // box takes its growth from the wrap distance on that side, here 1000 - 675 = 325; the wide box
  // needs more than its 180 and ends at 0.
  EXPECT_EQ(RectOf(tall), (Rect{-180, 0, 2000, 1000 + 675}));
  EXPECT_EQ(DistancesOf(tall), (Rect{180, 0, 180, 1000 - 675}));

  const ObjectView wide = Measured(Answering(1, {199, 0}));
  EXPECT_EQ(RectOf(wide), (Rect{-180, 0, 2000 + 1319, 1000}));
  EXPECT_EQ(DistancesOf(wide), (Rect{180, 0, 0, 1000}));

  EXPECT_EQ(Measured(Answering(1, {INT32_MAX, 0})).header.width, INT32_MAX);
}

TEST(TextBoxMeasuring, TheHostIsShownTheDocumentAndMayDecline) {
  const ByteVector document = Measured(Answering(0, {})).data;
  std::vector<unsigned> messages;
  const ObjectView declined = Measured([&](unsigned message, void* record) {
    messages.push_back(message);
    const ZQ_MeasureRequest request = *static_cast<const ZQ_MeasureRequest*>(record);
    const auto* bytes = static_cast<const uint8_t*>(request.document);
    EXPECT_EQ(uint16_t{request.version}, 1600);
    EXPECT_EQ(ByteVector(bytes, bytes + document.size()), document);
    return 0;
  });
  // After a refusal no second message may follow.
  EXPECT_THAT(messages, ElementsAre(0x800));
  EXPECT_EQ(declined.header.height, 1000);

  // The return type is spelled out because a body that only throws would give void. The exception
  // must not leave the import, and the box keeps its height.
  const auto failing = [](unsigned, void*) -> intptr_t { throw std::runtime_error("host"); };
  EXPECT_EQ(Measured(failing).header.height, 1000);
}

}  // namespace
}  // namespace zq::markup
