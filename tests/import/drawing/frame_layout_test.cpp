/*
 * Imports frames anchored in paragraphs, cells, headers and groups and checks the place, size,
 * wrapping and distances in their object records. A test joins markup into a document, imports it
 * and reads the anchored objects in the order in which the document has them. Expected positions
 * are in twips and count from where the text begins, so a place measured from the page's edge has
 * the margin taken off. The round-trip tests also export the block and import it again, to see
 * that nothing moves from one trip to the next.
 */
#include "drawing_markup.h"
#include "support/export_helpers.h"

// The page is 12240 x 15840 twips with margins of 1440, which leaves 9360 for the text.
namespace zq::markup {
namespace {

using testing::ElementsAre;

// The distance on the right is not zero, so the tests show which alignments leave room for it.
const Xml kSquare = "<wp:wrapSquare distL='0' distR='" + Emu(100) + "'/>";

struct HorizontalCase {
  Xml from;
  Xml value;
  int32_t x = 0;
  uint16_t flags = 0;
};

// Each case becomes a document of its own, with `before` and `after` around the anchor. The flags
// are compared as a whole, so one that is not expected fails as well.
void ExpectPositions(const Xml& before, const Xml& after, const Xml& attributes,
                     std::initializer_list<HorizontalCase> cases) {
  for (const HorizontalCase& each : cases) {
    const Xml anchor = Anchor(Horizontal(each.from, each.value) + kSquare, attributes);
    const BlockView block = Import(Document(before + anchor + after));
    const HostObjectHeader& header = block.AnchoredObjects().at(0).header;
    EXPECT_EQ(header.x, each.x) << each.from << each.value;
    EXPECT_EQ(header.flags.ToBits(), each.flags) << each.from << each.value;
  }
}

// A row of two cells of 3000 twips with margins of 100, around the content of the second.
Xml RowStart() {
  // Leaves the second cell open: the caller adds its paragraphs and closes the row with kRowEnd.
  // The text of a cell is 3000 - 2 * 100 = 2800 wide and starts 100 to the right of the cell's
  // edge.
  return "<w:tbl><w:tblPr><w:tblLayout w:type='fixed'/><w:tblCellMar><w:left w:w='100'/>"
         "<w:top w:w='40'/><w:right w:w='100'/></w:tblCellMar></w:tblPr><w:tblGrid>" +
         Repeat("<w:gridCol w:w='3000'/>", 2) +
         "</w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w='3000'/></w:tcPr><w:p/></w:tc>"
         "<w:tc><w:tcPr><w:tcW w:w='3000'/></w:tcPr>";
}
const Xml kRowEnd = "</w:tc></w:tr></w:tbl><w:p/>";

TEST(FrameLayout, HorizontalPositionsOnThePage) {
  // The anchor is 1000 wide. An unknown reference counts as the page, so 500 becomes -940.
  // Centring on the page ignores the distance of 100: (12240 - 1000) / 2 - 1440 = 4180. Right
  // alignment to the page or a margin does leave room for it. Only alignments to the column set a
  // flag, 2 for left, 8 for centre and 4 for right; the others are plain numbers.
  ExpectPositions("<w:p><w:pPr><w:ind w:left='300' w:right='200'/></w:pPr>", "</w:p>", "",
                  {{"margin", Offset(500), 500},
                   {"page", Offset(500), 500 - 1440},
                   {"nonsense", Offset(500), 500 - 1440},
                   {"column", Offset(-2), -1},
                   {"character", Offset(500), 300},
                   {"leftMargin", "", 0},
                   {"leftMargin", Align("center"), 4180},
                   {"page", Align("center"), 4180},
                   {"rightMargin", Align("nonsense"), 9360 - 1000 - 100},
                   {"page", Align("outside"), 12240 - 1440 - 1000 - 100},
                   {"column", Align("inside"), 300, 2},
                   {"column", Align("center"), (9360 - 400 - 1000) / 2, 8},
                   {"column", Align("right"), 9360 - 200 - 1000, 4}});
}

TEST(FrameLayout, HorizontalPositionsInACell) {
  // With layoutInCell the cell takes the place of the page, and its text area that of the margins.
  // The page's left edge is thus at -100 and its right edge at 2900. An offset of 5000 would leave
  // the cell and is held at 2900 - 1000.
  ExpectPositions(RowStart() + "<w:p>", "</w:p>" + kRowEnd, "layoutInCell='1'",
                  {{"margin", Offset(500), 500},
                   {"page", Offset(500), 400},
                   {"margin", Align("center"), 900},
                   {"margin", Align("right"), 2800 - 1000 - 100},
                   {"page", Align("right"), 2900 - 1000 - 100},
                   {"page", Align("left"), -100},
                   {"column", Align("right"), 1800, 4},
                   {"column", Offset(5000), 2900 - 1000}});

  // Wider than the cell's text, so it sticks out on the left, and the alignment is kept as a
  // number without its flag.
  const Xml wide =
      Anchor(Horizontal("column", Align("right")) + Extent(4000, 9), "layoutInCell='1'");
  // Used in two paragraphs. In the first the cell's top edge is known to lie 40 above the text, so
  // 500 becomes 460. Where the second one begins depends on the text before it, so its frame
  // starts at 0.
  const Xml atTop = Anchor(Vertical("page", Offset(500)), "layoutInCell='1'");
  // Without wrapping nothing keeps it in the cell, so the page's margin shows.
  const Xml leftOfPage =
      Anchor(Horizontal("page", Align("left")) + "<wp:wrapNone/>", "layoutInCell='1'");
  const BlockView block = Import(Document(RowStart() + Paragraph(wide + atTop) + Paragraph(atTop) +
                                          Paragraph(leftOfPage) + kRowEnd));
  const std::vector<ObjectView>& objects = block.AnchoredObjects();
  EXPECT_EQ(objects.at(0).header.x, 2800 - 4000);
  EXPECT_TRUE(objects.at(0).header.flags.Empty());
  EXPECT_EQ(objects.at(1).header.y, 500 - 40);
  EXPECT_EQ(objects.at(2).header.y, 0);
  EXPECT_EQ(objects.at(3).header.x, -100 - 1440);
}

TEST(FrameLayout, TheOffsetsOfNestedCellsAddUp) {
  // There is no layoutInCell here, so the margin is that of the page, even for an anchor deep in a
  // cell.
  const Xml anchor = Paragraph(Anchor(Horizontal("margin", Offset(0))));
  for (const uint16_t version : {kHostVersion16, kHostVersion17}) {
    const BlockView block =
        Import(Document(RowStart() + RowStart() + anchor + kRowEnd + anchor + kRowEnd + anchor),
               HostInfo(version));
    // The cells' own positions are read from the imported tables, so the test holds for either
    // version, however it places them.
    const int32_t outer = block.Tables().at(0).Cell(0, 1).record.x;
    const int32_t inner = block.Tables().at(1).Cell(0, 1).record.x;
    // The objects come from the inside out: in the inner cell, in the outer cell after the nested
    // table, and after both tables. Each step outwards drops one offset, down to 0 in the main
    // text.
    EXPECT_EQ(block.AnchoredObjects().at(0).header.x, -(outer + inner + 100));
    EXPECT_EQ(block.AnchoredObjects().at(1).header.x, -(outer + 100));
    EXPECT_EQ(block.AnchoredObjects().at(2).header.x, 0);
  }
}

TEST(FrameLayout, TheParagraphAfterANestedTableStaysForItsFrame) {
  // The paragraph that follows the nested table has no text, only the frame. If it were dropped as
  // empty, the frame would have nothing to be anchored to.
  const Xml nested = "<w:tbl><w:tr><w:tc>" + Paragraph(Text("in")) + "</w:tc></w:tr></w:tbl>";
  const Xml frame = Pict(VmlShape(kFloatingStyle, Box("kept")));
  const BlockView block = Import(Document(RowStart() + nested + Paragraph(frame) + kRowEnd));
  ASSERT_EQ(block.AnchoredObjects().size(), 1u);
  EXPECT_EQ(TextOf(block.AnchoredObjects()[0]), u"kept");
  EXPECT_EQ(block.Tables().at(0).CellTexts().at(1), u"in\n");
}

TEST(FrameLayout, AFrameFollowsItsTextThroughAMerge) {
  // The second cell of both rows has a frame beside the word "side", while the first cell takes
  // its merge setting and content from the caller.
  const auto row = [](const Xml& merge, const Xml& content) {
    return "<w:tr><w:tc><w:tcPr>" + merge + "</w:tcPr>" + Paragraph(content) + "</w:tc><w:tc>" +
           Paragraph(Text("side") + Anchor()) + "</w:tc></w:tr>";
  };
  const Xml table = "<w:tbl>" + row("<w:vMerge w:val='restart'/>", Text("head")) +
                    row("<w:vMerge/>", Text("under") + Pict(VmlShape(kFloatingStyle, Box("box")))) +
                    "</w:tbl>" + Paragraph(Text("end") + Anchor());
  for (const uint16_t version : {kHostVersion14, kHostVersion16, kHostVersion17}) {
    const BlockView block = Import(Document(table), HostInfo(version));
    const std::u16string& text = block.Text();
    // The places are looked up in the imported text, because where the merged cell's "under" ends
    // up is not what the test is about. Each of the three words starts a paragraph with one frame;
    // "head" has none and is not looked for.
    std::vector<size_t> expected;
    for (size_t at = 0; at < text.size(); ++at) {
      const std::u16string_view rest = std::u16string_view(text).substr(at);
      if (rest.starts_with(u"side") || rest.starts_with(u"under") || rest.starts_with(u"end")) {
        // Anchors count characters from 1.
        expected.push_back(at + 1);
      }
    }
    std::vector<size_t> anchors;
    for (const ObjectView& object : block.AnchoredObjects()) {
      anchors.push_back(object.header.anchor);
    }
    EXPECT_EQ(anchors, expected) << version;
  }
}

TEST(FrameLayout, FramesOnThePageKeepTheirDistancesWithinAParagraph) {
  // The height of the second paragraph on the page is unknown. Its frames are therefore measured
  // from the highest of them, the one at 1500, which gets 0: 2000 becomes 500, and 1060 below the
  // margin, which is 2500 on the page, becomes 1000.
  const BlockView block = Import(Document(
      Paragraph(Text("x")) +
      Paragraph(Anchor(Vertical("page", Offset(2000))) + Text("a") +
                Anchor(Vertical("margin", Offset(1060))) + Anchor(Vertical("page", Offset(1500))) +
                Anchor(Vertical("paragraph", Offset(77))) + Anchor(Vertical("line", Offset(77))) +
                Anchor(Vertical("page", Align("bottom"))) + Anchor(Vertical("bottomMargin", "")) +
                Anchor(Vertical("page", Align("center")))) +
      Paragraph(Anchor(Vertical("page", Offset(9000))))));
  std::vector<int32_t> tops;
  for (const ObjectView& object : block.AnchoredObjects()) tops.push_back(object.header.y);
  // The frame placed by the paragraph keeps its 77 and does not take part in this. The last one is
  // alone in its paragraph, so its 9000 turns into 0.
  EXPECT_THAT(tops, ElementsAre(500, 1000, 0, 77, 0, 15340 - 1500, 13900 - 1500, 7670 - 1500, 0));
  // "x" and its mark take positions 1 and 2, "a" and its mark 3 and 4.
  EXPECT_EQ(block.AnchoredObjects().at(1).header.anchor, 3);
  EXPECT_EQ(block.AnchoredObjects().at(8).header.anchor, 5);
}

// A side bar or a box at the foot of the page, anchored where the page's text begins.
TEST(FrameLayout, FramesOfTheFirstParagraphKeepTheirPlaceOnThePage) {
  // Here the paragraph is known to start 1440 below the page's edge, so 2000 becomes 560 and no
  // frame has to serve as the origin. The group adds two more objects: its 1000 units cover 2000
  // twips, which puts its shapes 200 above and 1000 below its own top.
  const Xml frames =
      Anchor(Vertical("page", Offset(2000))) + Anchor(Vertical("margin", Offset(1060))) +
      Anchor(Vertical("page", Align("bottom"))) + Anchor(Vertical("bottomMargin", "")) +
      Anchor(Vertical("page", Align("center"))) + Anchor(Vertical("margin", Align("center"))) +
      Anchor(Vertical("topMargin", "")) + Anchor(Vertical("paragraph", Offset(77))) +
      Pict(
          "<v:group style='position:absolute;mso-position-vertical-relative:page;"
          "margin-top:100pt;width:100pt;height:100pt'>" +
          VmlShape("top:-100;width:500;height:500", kImage) +
          VmlShape("top:500;width:500;height:500", kImage) + "</v:group>");
  const Xml sections =
      "<w:sectPr><w:headerReference w:type='default' r:id='h'/>"
      "<w:footerReference w:type='default' r:id='f'/><w:pgMar w:top='1440' w:bottom='1440' "
      "w:left='1440' w:right='1440' w:header='600' w:footer='500'/></w:sectPr>";
  const BlockView block = Import(
      Document(Paragraph(frames) + Paragraph(Anchor(Vertical("page", Offset(9000)))) + sections)
          .Header("h", Paragraph(Anchor(Vertical("page", Offset(1000)))))
          .Footer("f", Paragraph(Anchor(Vertical("page", Offset(15000))))));
  std::vector<int32_t> tops;
  for (const ObjectView& object : block.AnchoredObjects()) tops.push_back(object.header.y);
  // The final 0 belongs to the second paragraph, whose place on the page is not known.
  EXPECT_THAT(tops, ElementsAre(2000 - 1440, 1060, 15840 - 500 - 1440, 15840 - 500 - 2 * 1440,
                                (15840 - 500) / 2 - 1440, (15840 - 2 * 1440 - 500) / 2, 0, 77,
                                2000 - 1440 - 200, 2000 - 1440 + 1000, 0));

  const auto headerTop = [&](HeaderSlot slot) {
    return block.SectionStory(1, slot).value().AnchoredObjects().at(0).header.y;
  };
  // A header's text begins 600 below the page's edge, as w:header says. Where a footer begins is
  // not taken from the page, so its frame gets 0.
  EXPECT_EQ(headerTop(HeaderSlot::Header), 1000 - 600);
  EXPECT_EQ(headerTop(HeaderSlot::Footer), 0);
}

// A long text has several chunks, here of two paragraphs each, and a frame is placed in its own,
// which need not be the first. Only the text's first paragraph is known to begin at the top of the
// page.
TEST(FrameLayout, AFrameMayStandInAnyChunkOfALongText) {
  // Each paragraph has 9999 letters and a mark, so two of them make 20000 characters. The frame
  // stands in "c", which opens the second chunk.
  Xml body;
  std::vector<std::u16string> texts;
  for (const char letter : std::string_view("abcdefg")) {
    const Xml frame = letter == 'c' ? Anchor(Vertical("page", Offset(2000))) : "";
    body += Paragraph(Text(Xml(9999, letter)) + frame);
    texts.emplace_back(9999, letter);
  }
  // The text ends with an empty paragraph that the body does not have.
  texts.emplace_back();
  const BlockView block = Import(Document(body));
  EXPECT_EQ(block.ParagraphTexts(), texts);
  EXPECT_EQ(block.Document().Chunks().size(), 4u);
  // Not 2000 - 1440: being the first paragraph of a chunk does not make it the first of the text.
  EXPECT_EQ(block.AnchoredObjects().at(0).header.y, 0);
}

TEST(FrameLayout, WrappingAndDistances) {
  // 70000 is more than the 16 bits of a distance hold and must end at 65535.
  const Xml distances = "distL='" + Emu(1) + "' distT='" + Emu(2) + "' distR='" + Emu(3) +
                        "' distB='" + Emu(70000) + "'";
  const BlockView block = Import(
      Document(Paragraph(Anchor("<wp:wrapTopAndBottom distL='6350' distT='6350'/>", distances) +
                         Anchor("<wp:wrapTight distL='-99999' distT='6350'/>", distances) +
                         Anchor("<wp:wrapNone/>", distances) +
                         Anchor("<wp:simplePos x='" + Emu(2000) + "' y='0'/>", "simplePos='1'") +
                         Anchor("<wp:simplePos x='" + Emu(2000) + "' y='0'/>"))));
  const std::vector<ObjectView>& objects = block.AnchoredObjects();
  EXPECT_EQ(objects.at(0).header.wrap, HostWrap::TopAndBottom);
  EXPECT_EQ(DistancesOf(objects.at(0)), (Rect{1, 10, 3, 65535}));
  // The frame is at 0, 0, and the record's corner lies outside it by the left and the top
  // distance.
  EXPECT_EQ(RectOf(objects.at(0)), (Rect{-1, -10, 1000, 500}));
  EXPECT_EQ(DistancesOf(objects.at(1)), (Rect{0, 2, 3, 65535}));
  EXPECT_EQ(objects.at(2).header.wrap, HostWrap::None);
  EXPECT_EQ(DistancesOf(objects.at(2)), Rect{});
  // The simple position counts only if the anchor's attribute turns it on; the last anchor has the
  // element alone and stays at 0.
  EXPECT_EQ(objects.at(3).header.x, 2000 - 1440);
  EXPECT_EQ(objects.at(4).header.x, 0);
}

TEST(FrameLayout, EachSectionHasItsOwnPage) {
  const Xml anchor = Anchor(Horizontal("page", Offset(0)));
  // The first section's properties are in the paragraph that ends it, those of the last at the end
  // of the body, so the same offset gives a different result in each.
  const BlockView block = Import(
      Document("<w:p><w:pPr><w:sectPr><w:pgMar w:left='700'/></w:sectPr></w:pPr>" + anchor +
               "</w:p>" + Paragraph(anchor) + "<w:sectPr><w:pgMar w:left='900'/></w:sectPr>"));
  EXPECT_EQ(block.AnchoredObjects().at(0).header.x, -700);
  EXPECT_EQ(block.AnchoredObjects().at(1).header.x, -900);
}

TEST(FrameLayout, AHeaderWrapsNothingAndLosesItsWatermarks) {
  const auto group = [](const Xml& height) {
    return Pict("<v:group coordsize='21600,21600' style='width:100pt;height:" + height + "'>" +
                VmlShape("width:21600;height:21600", kImage) + "</v:group>");
  };
  // Half the page's height is 7920 twips, or 396pt. In a header, whatever is at least that high is
  // left out as a watermark: of the five objects the anchor of 7919 and the group of 50pt remain.
  // The main text keeps all five.
  const Xml content = Anchor(Extent(10, 7919) + kSquare) + Anchor(Extent(10, 7920)) +
                      Pict(VmlShape("width:1pt;height:396pt", kImage)) + group("50pt") +
                      group("396pt");
  const BlockView block =
      Import(Document(Paragraph(content) +
                      "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                 .Header("h", Paragraph(content))
                 .Image("png", "own.wmf", MakePlaceableWmf(), "/word/h.xml"));
  EXPECT_EQ(block.AnchoredObjects().size() + block.InlineObjects().size(), 5u);

  const StoryView header = block.SectionStory(1, HeaderSlot::Header).value();
  ASSERT_EQ(header.AnchoredObjects().size() + header.InlineObjects().size(), 2u);
  EXPECT_EQ(DistancesOf(header.AnchoredObjects()[0]), Rect{});
  // The extension tells which of the two pictures the id led to.
  EXPECT_EQ(PictureView(header.AnchoredObjects()[0]).extension, "wmf");
  EXPECT_EQ(header.AnchoredObjects()[1].header.height, 1000);
}

// The anchored objects of the import, then of the import of its export, and so on.
std::vector<std::vector<ObjectView>> RoundTrips(const DocxBuilder& docx, int trips) {
  std::vector<std::vector<ObjectView>> objects;
  // With `trips` at 3 the result has four entries: the first import and one after each export. The
  // loop ends before a further export that nobody would read.
  ByteVector block = Import(docx).Bytes();
  for (int trip = 0;; ++trip) {
    objects.push_back(BlockView(block).AnchoredObjects());
    if (trip == trips) return objects;
    const ExportResult exported = TryExport(block);
    // ASSERT_EQ returns without a value, so it cannot stand in a function that returns one.
    EXPECT_EQ(exported.code, FilterError::Ok);
    block = TryImport(exported.package).block;
  }
}

TEST(FrameRoundTrip, ObjectsKeepTheirPlaceWrappingAndSideOfTheText) {
  struct Case {
    Xml markup;
    HostWrap wrap;
    bool behind = false;
  };
  // The border weights of the boxes are there for the sake of rounding: 1.05pt is 21 twips, which
  // cannot be halved evenly, so an error that grows with each trip would move the frame.
  const Xml box = Box("box");
  const Xml page = "mso-position-horizontal:center;mso-position-horizontal-relative:page;";
  // Either behindDoc or a negative z-index puts a frame behind the text. Frames without a wrap
  // element, such as the first box, are not wrapped.
  const Case cases[] = {
      {Anchor("<wp:wrapNone/>"), HostWrap::None},
      {Anchor("<wp:wrapNone/>", "behindDoc='1'"), HostWrap::None, true},
      {Anchor(Horizontal("page", Align("center")) + kSquare, "behindDoc='0'"), HostWrap::Square},
      {Pict(VmlShape(kFloatingStyle, box)), HostWrap::None},
      {Pict(VmlShape(kFloatingStyle + ";z-index:-3;margin-left:7pt", box, "strokeweight='3pt'")),
       HostWrap::None, true},
      {Pict(VmlShape(page + kFloatingStyle, box + "<w10:wrap type='square'/>",
                     "strokeweight='1.05pt'")),
       HostWrap::Square},
      {Pict(VmlShape(kFloatingStyle + ";z-index:-3", kImage)), HostWrap::None, true},
      {Pict(VmlShape(kFloatingStyle + ";z-index:5", kImage + "<w10:wrap type='topAndBottom'/>")),
       HostWrap::TopAndBottom},
  };
  for (const Case& each : cases) {
    const std::vector<std::vector<ObjectView>> trips =
        RoundTrips(Document(Paragraph(Text("a")) + Paragraph(each.markup)), 3);
    const HostObjectHeader& first = trips.front().at(0).header;
    EXPECT_EQ(first.wrap, each.wrap) << each.markup;
    EXPECT_EQ(first.flags.Has(ObjectFlag::BehindText), each.behind) << each.markup;
    // Every trip is compared with the first import and not with the one before, so small shifts
    // cannot add up unseen.
    for (const std::vector<ObjectView>& objects : trips) {
      ASSERT_EQ(objects.size(), 1u) << each.markup;
      const HostObjectHeader& header = objects[0].header;
      EXPECT_EQ(header.wrap, first.wrap) << each.markup;
      EXPECT_EQ(header.flags.ToBits(), first.flags.ToBits()) << each.markup;
      EXPECT_EQ(RectOf(objects[0]), RectOf(trips.front()[0])) << each.markup;
    }
  }
}

TEST(FrameRoundTrip, WhatLiesBehindTheTextKeepsItsOrder) {
  const auto named = [](const Xml& name, const Xml& attributes) {
    // The name is expected without the prefix in front of it.
    return Anchor("<wp:wrapNone/><wp:docPr name='_zq_id_1_" + name + "'/>", attributes);
  };
  // The z-index is on the group alone, yet both shapes must come out behind the text. They have no
  // names, hence the two empty ones at the end.
  const Xml group = "<v:group style='position:absolute;width:100pt;height:100pt;z-index:-9'>" +
                    VmlShape("width:500;height:500", kImage) +
                    VmlShape("left:500;width:500;height:500", kImage) + "</v:group>";
  // Frames behind and in front of the text alternate, so gathering the ones behind it into one
  // sequence would change the order and fail.
  const std::vector<std::vector<ObjectView>> trips = RoundTrips(
      Document(Paragraph(named("back", "behindDoc='1'") + named("front", "behindDoc='0'") +
                         named("under", "behindDoc='1'") + Pict(group))),
      2);
  for (const std::vector<ObjectView>& objects : trips) {
    std::vector<std::pair<std::u16string, bool>> order;
    for (const ObjectView& object : objects) {
      order.emplace_back(object.name, object.header.flags.Has(ObjectFlag::BehindText));
    }
    EXPECT_THAT(order,
                ElementsAre(std::pair{u"back", true}, std::pair{u"front", false},
                            std::pair{u"under", true}, std::pair{u"", true}, std::pair{u"", true}));
  }
}

TEST(FrameGroup, ScalesItsMembersAndLetsTheFirstWrapForAll) {
  // One unit is 2 twips, as 1000 units cover 100pt. The first shape is thus at 1000 + (200 - 100)
  // * 2 = 1200 and 200 + (300 - 100) * 2 = 600. The v:image has no picture and yields no object.
  // The nested group is at 2000, 1200 and keeps the scale of 2, so its box lies (60 - 10) * 2 =
  // 100 further right. The 200pt of the box count as 200 units.
  const Xml members =
      VmlShape("left:200;top:300;width:100;height:50", kImage) +
      "<v:image style='left:9;width:9'/>" +
      "<v:group coordorigin='10 20' style='left:600;top:600;width:300;height:300'>" +
      VmlShape("left:60;top:120;width:200pt;height:200", Box("in"), "stroked='f'") + "</v:group>" +
      VmlShape("left:100;top:100;width:10;height:10", kImage) + "<w10:wrap type='topAndBottom'/>";
  const BlockView block = Import(Document(
      Paragraph(Pict("<v:group coordorigin='100,100' style='position:absolute;margin-left:50pt;"
                     "margin-top:10pt;width:100pt;height:100pt'>" +
                     members + "</v:group>"))));
  const std::vector<ObjectView>& objects = block.AnchoredObjects();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0].header.wrap, HostWrap::TopAndBottom);
  // The first object keeps the text away from the whole group. From its left edge at 1200 it is
  // 200 to the group's, and from its right edge at 1400 it is 1600 to the group's at 3000; both
  // sides get another 180. Above there are 600 - 200 = 400, below 2200 - 700 = 1500.
  EXPECT_EQ(DistancesOf(objects[0]), (Rect{200 + 180, 400, 1600 + 180, 1500}));
  // The corner is moved out by those distances, to 1200 - 380 and 600 - 400, while the size
  // remains that of the picture.
  EXPECT_EQ(RectOf(objects[0]), (Rect{1000 - 180, 200, 200, 100}));
  EXPECT_EQ(RectOf(objects[1]), (Rect{1000 + 1000 + 100, 200 + 1000 + 200, 400, 400}));
  EXPECT_EQ(TextOf(objects[1]), u"in");
  EXPECT_EQ(RectOf(objects[2]), (Rect{1000, 200, 20, 20}));
}

TEST(FrameGroup, IsAlignedWithWhatStandsOutOfIt) {
  const BlockView block = Import(Document(Paragraph(
      Pict("<v:group coordsize='0,0' style='mso-position-horizontal:right;" + kFloatingStyle +
           "'>" + VmlShape("left:-500;top:-30;width:3000;height:10", kImage) + "</v:group>"))));
  // With a coordsize of zero a unit is one twip. The shape reaches from -500 to 2500 and so beyond
  // both sides of the group, which is 2000 wide. The whole 3000 are aligned, so the shape's right
  // edge meets that of the text.
  EXPECT_EQ(RectOf(block.AnchoredObjects().at(0)), (Rect{9360 - 3000, -30, 3000, 10}));
}

TEST(FrameGroup, MayBeDeepAndHuge) {
  // Offsets and sizes of two thousand million, scaled again at each of 980 levels, soon leave the
  // range of 32 bits.
  const Xml huge = "left:2000000000;top:-2000000000;width:2000000000;height:2000000000";
  const Xml nested = Repeat("<v:group coordorigin='-2000000000' style='" + huge + "'>", 980) +
                     VmlShape(huge, Box("x"), "strokeweight='9999999in'") +
                     Repeat("</v:group>", 980);
  const BlockView block = Import(Document(Paragraph(
      Pict("<v:group coordsize='1,1' style='" + kFloatingStyle + "'>" + nested + "</v:group>"))));
  // The position has no meaningful value here, so the test only asks that the import gets through
  // and the text arrives.
  EXPECT_EQ(TextOf(block.AnchoredObjects().at(0)), u"x");
}

}  // namespace
}  // namespace zq::markup
