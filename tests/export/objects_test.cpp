// Pictures, embedded objects, text boxes and the page's text frame.
#include <gmock/gmock.h>

#include <algorithm>

#include "frame/numbers.h"
#include "hostdoc/host/field_types.h"
#include "hostdoc/objects/object_data.h"
#include "support/export_helpers.h"
#include "support/media.h"

namespace zq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Sizes are in twips: 1440 by 720 is an inch by half an inch, which is 914400 by 457200 in the
// units of DrawingML (635 to a twip) or 72 by 36 points in VML.
HostInlineHeader Inline(HostObjectKind kind = HostObjectKind::Picture) {
  HostInlineHeader header;
  header.kind = ToIndex(kind);
  header.width = 1440;
  header.height = 720;
  return header;
}

// The anchor is a position in the text of the chunk. The odd y of -101 makes it visible in the
// results whether a distance or half a border was added to it.
HostObjectHeader Anchored(HostObjectKind kind = HostObjectKind::Picture, uint16_t anchor = 0) {
  HostObjectHeader header;
  header.kind = kind;
  header.anchor = anchor;
  header.x = 1440;
  header.y = -101;
  header.width = 2880;
  header.height = 1440;
  return header;
}

ByteVector PictureData(std::string_view extension = "png", const ByteVector& image = MakePng()) {
  HostPictureDescriptor descriptor;
  // Copies no more than the field holds and adds no null. The link name size keeps its default, so
  // the word of 0 follows the descriptor directly.
  extension.copy(descriptor.extension.data(), descriptor.extension.size());
  return JoinBytes({BytesOf(descriptor), Words({0}), image});
}

ByteVector LinkData(std::string_view name, ByteSpan rest = {}) {
  HostPictureDescriptor descriptor;
  // The size counts the bytes of the narrow name only, not the word of 0 behind it. What is passed
  // as rest can hold the wide name.
  descriptor.linkNameSize = Narrow<uint16_t>(name.size());
  return JoinBytes({BytesOf(descriptor), BytesOf(name), Words({0}), rest});
}

// The host ends an item with 4 bytes that its size does not count, and the import with 16.
ByteVector OleData(ByteSpan storage, size_t uncounted = 4, HostOlePrefix prefix = {}) {
  // The item's size covers the prefix and the storage but leaves out the trailing bytes.
  prefix.itemSize = Narrow<uint32_t>(sizeof prefix + storage.size());
  // A storage size set by the caller is kept, so that a test can plant a wrong one.
  if (prefix.storageSize == 0) prefix.storageSize = Narrow<uint32_t>(storage.size());
  return JoinBytes({BytesOf(prefix), storage, ByteVector(uncounted)});
}

BlockBuilder TextBox(std::u16string_view text) {
  BlockBuilder box;
  // The content of a text box is a whole block of its own, only without sections.
  box.WithoutSections().Body().Text(text);
  // Left, top, right and bottom in twips, which become an inset of 7.2, 3.6, 7.25 and 0 points.
  box.Info().page.margins = {144, 72, 145, 0};
  return box;
}

// The attribute's value in each element of that name.
std::vector<std::string> Values(const std::string& xml, const std::string& element,
                                const std::string& attribute) {
  std::vector<std::string> values;
  // The blank after the name keeps a:blip from matching a:blipFill.
  for (size_t at = 0; (at = xml.find('<' + element + ' ', at)) != xml.npos;) {
    // Skips the blank, the equals sign and the quote as well as the name. The search does not stop
    // at the end of the element, so each element of that name must have the attribute.
    at = xml.find(' ' + attribute + "='", at) + attribute.size() + 3;
    values.push_back(xml.substr(at, xml.find('\'', at) - at));
  }
  return values;
}

std::vector<std::string> PictureNames(const std::string& xml) {
  return Values(xml, "wp:docPr", "name");
}

std::vector<std::string> Targets(const UnpackedDocx& docx, const std::string& element,
                                 const std::string& attribute, std::string_view part = kMainPart) {
  std::vector<std::string> targets = Values(docx.Xml(part), element, attribute);
  // Relationship ids mean something only within their part, so each is looked up in the part that
  // it was read from.
  for (std::string& id : targets) id = docx.Target(id, part);
  return targets;
}

TEST(ExportPictures, WritesAnInlinePicture) {
  BlockBuilder block = StyledBlock();
  block.Body().Text(u"a").InlineObject(Inline(), PictureData(), u"Logo").Text(u"b");
  const UnpackedDocx docx = Export(block.Build());
  // The id is taken from the output, since the test does not fix how ids are formed; its target is
  // checked below.
  const std::string id = Values(docx.Xml(), "a:blip", "r:embed").at(0);
  EXPECT_EQ(
      BodyXml(docx),
      PlainParagraphXml(
          PlainRunXml("a") +
          "<w:r><w:drawing><wp:inline distT='0' distB='0' distL='0' distR='0'>"
          "<wp:extent cx='914400' cy='457200'/><wp:docPr id='1' name='Logo'/><a:graphic>"
          "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic>"
          "<pic:nvPicPr><pic:cNvPr id='0' name='Image 1'/><pic:cNvPicPr/></pic:nvPicPr>"
          "<pic:blipFill><a:blip r:embed='" +
          id +
          "'/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm>"
          "<a:off x='0' y='0'/><a:ext cx='914400' cy='457200'/></a:xfrm>"
          "<a:prstGeom prst='rect'><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
          "</a:graphic></wp:inline></w:drawing></w:r>" +
          PlainRunXml("b")));
  EXPECT_EQ(docx.Target(id), "media/image0001.png");
  // The image must arrive byte for byte, without the descriptor in front of it.
  EXPECT_EQ(docx.Bytes("/word/media/image0001.png"), MakePng());
}

TEST(ExportPictures, PlacesAnchoredPictures) {
  HostObjectHeader offset = Anchored();
  offset.wrap = HostWrap::Square;
  // Half of 2880 twips is 1440, so the width comes out as 914400, equal to the unscaled height.
  offset.scaleX = 50;
  // Left, top, right and bottom. The left and top distances also shift the position: 1440 + 180 =
  // 1620 twips give 1028700, and -101 + 1 = -100 give -63500.
  offset.wrapDistances = {180, 1, 2, 3};
  HostObjectHeader aligned = Anchored();
  // The largest offset must stay at the limit of 2147483647 when it is converted, where a plain
  // multiplication would overflow.
  aligned.y = INT32_MAX;
  // The alignment takes the place of the horizontal offset, and NoMove shows twice, as locked='1'
  // and as a picture lock.
  aligned.flags = {ObjectFlag::AlignRight, ObjectFlag::BehindText, ObjectFlag::NoMove,
                   ObjectFlag::Hidden};
  BlockBuilder block = StyledBlock();
  block.Body().AnchoredObject(offset, PictureData()).AnchoredObject(aligned, PictureData());
  EXPECT_THAT(
      Export(block.Build()).Elements("wp:anchor"),
      ElementsAre(
          StartsWith("<wp:anchor distT='635' distB='1905' distL='114300' distR='1270' "
                     "relativeHeight='1000000' simplePos='0' behindDoc='0' locked='0' "
                     "layoutInCell='1' allowOverlap='1' hidden='false'><wp:simplePos x='0' y='0'/>"
                     "<wp:positionH relativeFrom='column'><wp:posOffset>1028700</wp:posOffset>"
                     "</wp:positionH><wp:positionV relativeFrom='paragraph'>"
                     "<wp:posOffset>-63500</wp:posOffset></wp:positionV>"
                     "<wp:extent cx='914400' cy='914400'/><wp:wrapSquare wrapText='bothSides'/>"
                     "<wp:docPr id='1' name='_zq_id_1_'/>"),
          AllOf(HasSubstr("relativeHeight='1000001' simplePos='0' behindDoc='1' locked='1'"),
                HasSubstr("hidden='true'"), HasSubstr("<wp:align>right</wp:align>"),
                HasSubstr("<wp:posOffset>2147483647<"), HasSubstr("<wp:wrapNone/>"),
                HasSubstr("<a:picLocks noMove='1'/>"))));
}

// Of the six objects, the pct picture and the one of an unknown kind leave nothing behind and use
// up no number. Kind 0 is taken for a picture. Where the image or all the data is empty, a WMF is
// written instead, so the space of the picture is kept.
TEST(ExportPictures, NamesPartsByTypeAndPassesOverWhatItCannotWrite) {
  BlockBuilder block = StyledBlock();
  block.Body()
      .InlineObject(Inline(), PictureData("JPEG"))
      .InlineObject(Inline(), PictureData("pct", ByteVector(600, 0)))
      .InlineObject(Inline(HostObjectKind{0x8004}), PictureData())
      .InlineObject(Inline(HostObjectKind{}), PictureData("tiff"))
      .InlineObject(Inline(), PictureData("png", {}))
      .InlineObject(Inline(), {});
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(Targets(docx, "a:blip", "r:embed"),
              ElementsAre("media/image0001.jpg", "media/image0002.tif", "media/image0003.wmf",
                          "media/image0004.wmf"));
  // A rectangle of an inch by half an inch, in hundredths of a millimetre.
  EXPECT_THAT(WmfRecords(docx.Bytes("/word/media/image0003.wmf")),
              testing::Contains(testing::Field(&WmfRecord::parameters, Words({1270, 2540, 0, 0}))));
}

// Hosts write pictures of formats that they have no name for without an extension.
TEST(ExportPictures, KnowAPictureWithoutExtensionByItsBytes) {
  // An unknown extension such as xyz is treated like a missing one. The last picture is not
  // recognised and is left out, so four objects give three targets.
  BlockBuilder block = StyledBlock();
  block.Body()
      .InlineObject(Inline(), PictureData("", {0xFF, 0xD8, 0xFF, 0xDB, 0, 0x43}))
      .InlineObject(Inline(), PictureData("", MakeEmf()))
      .InlineObject(Inline(), PictureData("xyz", MakeWmf()))
      .InlineObject(Inline(), PictureData("", {'G', 'I', 'F', '8'}));
  EXPECT_THAT(Targets(Export(block.Build()), "a:blip", "r:embed"),
              ElementsAre("media/image0001.jpg", "media/image0002.emf", "media/image0003.wmf"));
}

TEST(ExportPictures, TakesALinkFromItsWideNameWhenThatIsSound) {
  // The explicit length of 13 keeps the closing null in the view: 12 characters and the null make
  // the 26 bytes that the first link declares.
  const ByteSpan wide = BytesOf(std::u16string_view(u"C:\\a b\\Ω.png\0", 13));
  BlockBuilder block = StyledBlock();
  // The first link has a sound wide name, which wins over the narrow "?". The second has only a
  // narrow name, whose byte 0x80 is read as the euro sign of Windows-1252. The third declares 28
  // bytes where 26 follow, so its narrow name is used.
  block.Body()
      .InlineObject(Inline(), LinkData("?", JoinBytes({Dwords({1, 26, 0}), wide})))
      .InlineObject(Inline(), LinkData("C:\\\x80.png"))
      .InlineObject(Inline(), LinkData("C:\\c.png", JoinBytes({Dwords({1, 28, 0}), wide})));
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(Targets(docx, "a:blip", "r:link"),
              ElementsAre("file:///C:/a%20b/Ω.png", "file:///C:/€.png", "file:///C:/c.png"));
  // The description keeps the path as it was stored, while the name is only its last part.
  EXPECT_THAT(docx.Xml(), AllOf(HasSubstr("descr='C:\\a b\\Ω.png'"), HasSubstr("name='Ω.png'")));
}

TEST(ExportObjects, MakesNamesUniqueAndIgnoresThoseOfOldHosts) {
  const auto names = [](uint16_t version) {
    BlockBuilder block = StyledBlock(version);
    // The repeated name gets a prefix with a counter, which counts the prefixes given and not the
    // objects: the second object gets 1. A long name is cut to 1024 characters.
    for (const std::u16string& name : {std::u16string(u"a"), {u"a"}, std::u16string(5000, u'x')}) {
      block.Body().InlineObject(Inline(), PictureData(), name);
    }
    return PictureNames(Export(block.Build()).Xml());
  };
  EXPECT_THAT(names(1510), ElementsAre("a", "_zq_id_1_a", std::string(1024, 'x')));
  // For a block of version 1509 the stored names are ignored, so the prefix with its counter is
  // the whole name.
  EXPECT_THAT(names(1509), ElementsAre("_zq_id_1_", "_zq_id_2_", "_zq_id_3_"));
}

TEST(ExportObjects, WritesEachAnchoredObjectInTheParagraphThatHoldsItsAnchor) {
  const auto anchor = [](ChunkBuilder& chunk, uint16_t position, std::u16string_view name) {
    chunk.AnchoredObject(Anchored(HostObjectKind::Picture, position), PictureData(), name);
  };
  BlockBuilder block = StyledBlock();
  // Each paragraph takes four positions, three letters and its end. So 6 lies in "two", and 13
  // lies past the 12 positions of the chunk and falls to its last paragraph.
  block.Body().Paragraph(u"one").Paragraph(u"two").Paragraph(u"six");
  anchor(block.Body(), 13, u"at the chunk end");
  anchor(block.Body(), 6, u"inside");
  // This chunk has no paragraph that could hold the picture, so it is carried over to the first
  // one of the next chunk.
  anchor(block.AddChunk(), 1, u"without a paragraph");
  block.AddChunk().Paragraph(u"ten").Text(u"end");
  // Body now stands for the chunk added last, so position 1 lies in "ten".
  anchor(block.Body(), 1, u"last chunk");

  std::vector<std::vector<std::string>> names;
  for (const std::string& p : Export(block.Build()).Elements("w:p")) {
    names.push_back(PictureNames(p));
  }
  EXPECT_THAT(names, ElementsAre(IsEmpty(), ElementsAre("inside"), ElementsAre("at the chunk end"),
                                 ElementsAre("without a paragraph", "last chunk"), IsEmpty()));
}

TEST(ExportObjects, StayOnTheirSideOfATableThatCutsTheirParagraph) {
  HostParaFormat item = ListParagraph(ListType::Decimal);
  item.firstLineIndent = -360;
  BlockBuilder block = StyledBlock();
  ChunkBuilder& body = block.Body();
  // Counted from 1, the letter a is at 1, the first picture at 2, b at 3, c at 4, the second
  // picture at 5 and the paragraph end at 6. The table from 4 to 6 thus cuts the run "bc".
  body.Text(u"a").InlineObject(Inline(), PictureData(), u"inline before").Text(u"bc");
  body.InlineObject(Inline(), PictureData(), u"inline within").EndParagraph(item);
  // The table begins in the middle of a run.
  body.TableOver(1,
                 {{4, 6, 0, ChunkBuilder::kCellWidth, body.CellFormatNumber(PlainCell()), {}, {}}});
  // Anchors 4 and 3 lie directly on either side of the cut, so an error of one position would move
  // a picture into or out of the cell.
  body.AnchoredObject(Anchored(HostObjectKind::Picture, 4), PictureData(), u"within");
  body.AnchoredObject(Anchored(HostObjectKind::Picture, 3), PictureData(), u"before");

  const UnpackedDocx docx = Export(block.Build());
  const std::string before = docx.Elements("w:p").front();
  const std::string within = docx.ContentOf("w:tc");
  // Anchored pictures come first in their paragraph, ahead of the inline ones.
  EXPECT_THAT(PictureNames(before), ElementsAre("before", "inline before"));
  EXPECT_THAT(PictureNames(within), ElementsAre("within", "inline within"));
  // The number and the indent stay with the first part of the paragraph. Repeated in the cell,
  // they would count and indent the same item twice.
  EXPECT_THAT(before, AllOf(HasSubstr(">b<"), HasSubstr("w:numPr"), HasSubstr("w:hanging")));
  EXPECT_THAT(within, AllOf(HasSubstr(">c<"), Not(HasSubstr("w:numPr")), Not(HasSubstr("w:ind "))));
}

TEST(ExportObjects, StaysInStepAfterTheResultOfACheckBox) {
  BlockBuilder block = StyledBlock();
  block.Body().Mark(MarkType::Field, u"FORMCHECKBOX", u"\1", ToIndex(FieldType::FormCheckBox));
  // The field's result already holds the character that stands for an object, so only the object's
  // data is added. The result is not written, yet its object must be used up, or the next
  // character would get this one's data instead of "after".
  block.Body().Draft().inlineObjects.push_back({Inline(), 0, PictureData()});
  block.Body().InlineObject(Inline(), PictureData(), u"after");
  EXPECT_THAT(PictureNames(Export(block.Build()).Xml()), ElementsAre("after"));
}

TEST(ExportObjects, RelatesAHeaderThatIsWrittenTwiceToTheSameParts) {
  BlockBuilder box = TextBox(u"boxed");
  box.Body().InlineObject(Inline(), PictureData(), u"inner");
  BlockBuilder block = StyledBlock();
  block.Section(1)
      .Text(HeaderSlot::Header)
      .AnchoredObject(Anchored(), PictureData(), u"logo")
      .InlineObject(Inline(HostObjectKind::TextFrame), box.Build(), u"box");
  // A special first page needs a header of its own, so the ordinary header is written a second
  // time, into header0001_first.xml.
  block.Section(1).Text(HeaderSlot::FirstFooter).Text(u"makes the first page special");
  block.Body().InlineObject(Inline(), PictureData(), u"body");
  const UnpackedDocx docx = Export(block.Build());

  for (const char* part : {"/word/header0001.xml", "/word/header0001_first.xml"}) {
    // Both copies point to the same two images; the body's picture being number 3 confirms that no
    // image was stored again. The inline one in the box is numbered before the anchored logo,
    // although the logo is written first.
    EXPECT_THAT(Targets(docx, "a:blip", "r:embed", part),
                ElementsAre("media/image0002.png", "media/image0001.png"));
  }
  // Names must be unique in the whole document, so the second copy gets prefixes. Counter 2 is
  // missing here because the box itself, which has no wp:docPr, takes it.
  EXPECT_THAT(PictureNames(docx.Xml("/word/header0001.xml")), ElementsAre("logo", "inner"));
  EXPECT_THAT(PictureNames(docx.Xml("/word/header0001_first.xml")),
              ElementsAre("_zq_id_1_logo", "_zq_id_3_inner"));
  EXPECT_THAT(Targets(docx, "a:blip", "r:embed"), ElementsAre("media/image0003.png"));
}

TEST(ExportOle, WritesTheStorageWithItsPreview) {
  // One storage has a class and a cached picture, the other below has neither, so the second
  // preview has to be made by the export.
  const ByteVector storage =
      MakeOleStorage({{kOleClassStream, OleClassStream("Sheet.8")},
                      {kOlePresentationStream, OlePresentationStream(MakeWmf(), 2540, 1270)}});
  HostInlineHeader scaled = Inline(HostObjectKind::OleObject);
  // The scale changes the shape, 72 by 36 points to 144 by 72, but not the original size in
  // w:dxaOrig and w:dyaOrig.
  scaled.uniformScale = 200;
  HostObjectHeader floating = Anchored(HostObjectKind::OleObject);
  floating.wrap = HostWrap::TopAndBottom;
  BlockBuilder block = StyledBlock();
  block.Body().InlineObject(scaled, OleData(storage), u"Sheet").EndParagraph();
  // The 16 trailing bytes are accepted like the usual 4, and must not end up in the embedded part.
  block.Body().AnchoredObject(floating, OleData(MakeOleStorage(), 16), u"Bare").Text(u"a");
  const UnpackedDocx docx = Export(block.Build());

  EXPECT_THAT(
      docx.Elements("w:object"),
      ElementsAre(AllOf(
          StartsWith("<w:object w:dxaOrig='1440' w:dyaOrig='720'><v:shapetype id='_x0000_t75'"),
          HasSubstr("<v:shape id='Sheet' type='#_x0000_t75' style='width:144pt;height:72pt;' "
                    "o:ole='' o:allowoverlap='f'><v:imagedata "),
          HasSubstr("</v:shape><o:OLEObject Type='Embed' ProgID='Sheet.8' ShapeID='Sheet' "
                    "DrawAspect='Content' ObjectID='1' "))));
  // An anchored object is written as w:pict with an absolute position; -101 twips are -5.05
  // points.
  EXPECT_THAT(
      docx.Elements("w:pict"),
      ElementsAre(AllOf(StartsWith("<w:pict><v:shape id='Bare' type='#_x0000_t75' "
                                   "style='width:144pt;height:72pt;position:absolute;"
                                   "margin-left:72pt;margin-top:-5.05pt;z-index:1000001;'>"),
                        HasSubstr("<w10:wrap type='topAndBottom'/></v:shape>"))));
  EXPECT_THAT(Targets(docx, "o:OLEObject", "r:id"),
              ElementsAre("embeddings/OLEObject0001.bin", "embeddings/OLEObject0002.bin"));
  EXPECT_THAT(Targets(docx, "v:imagedata", "r:id"),
              ElementsAre("media/OLEImage0001.wmf", "media/OLEImage0002.wmf"));
  EXPECT_EQ(docx.Bytes("/word/embeddings/OLEObject0001.bin"), storage);
  EXPECT_EQ(docx.Bytes("/word/embeddings/OLEObject0002.bin"), MakeOleStorage());
  EXPECT_EQ(docx.Bytes("/word/media/OLEImage0001.wmf"), MakeWmf());
  EXPECT_THAT(WmfRecords(docx.Bytes("/word/media/OLEImage0002.wmf")), Not(IsEmpty()));
}

TEST(ExportOle, DrawsACachedBitmapIntoThePreview) {
  // One pixel of three bytes, filled up to four because the rows of a DIB are multiples of four
  // bytes.
  const ByteVector pixels{0x11, 0x22, 0x33, 0};
  const ByteVector dib =
      JoinBytes({Dwords({40, 1, 1}), Words({1, 24}), Dwords({0, 4, 0, 0, 0, 0}), pixels});
  const ByteVector storage =
      MakeOleStorage({{kOlePresentationStream, OlePresentationStream(dib, 26, 26, 8)}});
  BlockBuilder block = StyledBlock();
  block.Body().InlineObject(Inline(HostObjectKind::OleObject), OleData(storage));
  const ByteVector preview = Export(block.Build()).Bytes("/word/media/OLEImage0001.wmf");
  EXPECT_THAT(WmfRecords(preview), Not(IsEmpty()));
  // Finding the pixels shows that the bitmap itself was drawn; a WMF that merely has records could
  // be an empty frame.
  EXPECT_NE(std::search(preview.begin(), preview.end(), pixels.begin(), pixels.end()),
            preview.end());
}

TEST(ExportOle, JudgesEachItemOnItsOwn) {
  const ByteVector storage = MakeOleStorage();
  HostOlePrefix foreign;
  foreign.className[1] = 'X';
  HostOlePrefix overlong;
  // Four uncounted bytes follow the storage, so 5 more is the first size that reaches past the end
  // of the data.
  overlong.storageSize = Narrow<uint32_t>(storage.size() + 5);
  // In turn: a foreign class name, a storage size that is too large, 8 trailing bytes where 4 or
  // 16 are expected, an empty storage, and data shorter than the prefix.
  const ByteVector badItems[] = {OleData(storage, 4, foreign), OleData(storage, 4, overlong),
                                 OleData(storage, 8), OleData({}), ByteVector(3)};
  BlockBuilder block = StyledBlock();
  for (const ByteVector& bad : badItems) {
    block.Body().InlineObject(Inline(HostObjectKind::OleObject), bad);
    // A good item follows each bad one, so a failure that spread to the next item would change the
    // count of 5 objects and 5 notices.
    block.Body().InlineObject(Inline(HostObjectKind::OleObject), OleData(storage));
  }
  const UnpackedDocx docx = Export(block.Build());
  EXPECT_THAT(docx.Elements("o:OLEObject"), SizeIs(5));
  EXPECT_THAT(
      docx.Elements("w:pict"),
      AllOf(SizeIs(5),
            Each(AllOf(HasSubstr("fillcolor='#CCCCCC' stroked='f'"),
                       HasSubstr("<v:textbox inset='5pt,5pt,5pt,5pt'><w:txbxContent><w:p><w:r>"
                                 "<w:rPr><w:sz w:val='16'/></w:rPr>"
                                 "<w:t>Problem with OLE-object</w:t>")))));
}

TEST(ExportTextBoxes, WritesTheShapeAroundItsParagraphs) {
  BlockBuilder box = TextBox(u"boxed");
  // The border is drawn around the edge of the shape, so the shape shrinks by its width: 2880 - 15
  // = 2865 twips are 143.25 points, and 1440 - 15 = 1425 are 71.25.
  box.Info().borderWidth = 15;
  box.Info().page.background = Rgb(0x12, 0x34, 0x56);
  HostObjectHeader header = Anchored(HostObjectKind::TextFrame);
  header.wrap = HostWrap::Square;
  header.flags = ObjectFlag::AlignCenter;
  // The position moves by the distance and by half the border, rounded down to 7: 1440 + 20 + 7 =
  // 1467 twips are 73.35 points, and -101 + 0 + 7 = -94 are -4.7. A distance of 0 is not written.
  header.wrapDistances = {20, 0, 2, 3};
  BlockBuilder block = StyledBlock();
  block.Body().AnchoredObject(header, box.Build(), u"Note");
  block.Body().InlineObject(Inline(HostObjectKind::TextFrame), TextBox(u"inline").Build());
  EXPECT_THAT(
      Export(block.Build()).Elements("v:shape"),
      ElementsAre(
          "<v:shape id='Note' coordsize='21600,21600' o:spt='202' path='m,l,21600r21600,l21600,xe' "
          "fillcolor='#123456' strokeweight='9525' style='width:143.25pt;height:71.25pt;"
          "position:absolute;margin-left:73.35pt;margin-top:-4.7pt;z-index:1;"
          "mso-position-horizontal:center;mso-wrap-distance-right:1270;"
          "mso-wrap-distance-bottom:1905;mso-wrap-distance-left:12700;'>"
          "<v:stroke joinstyle='miter'/><v:path gradientshapeok='t' o:connecttype='rect'/>"
          "<v:textbox inset='7.2pt,3.6pt,7.25pt,0pt'><w:txbxContent>" +
              PlainParagraphXml(PlainRunXml("boxed")) +
              "</w:txbxContent></v:textbox><w10:wrap type='square'/></v:shape>",
          AllOf(HasSubstr("xe' stroked='f' strokeweight='0' style='width:72pt;height:36pt;"
                          "mso-position-horizontal-relative:char;"
                          "mso-position-vertical-relative:line;'>"),
                HasSubstr("<w10:wrap type='none'/><w10:anchorlock/></v:shape>"))));
}

// Pictures say so with behindDoc; shapes, which have nothing else to say it with, lost it.
TEST(ExportTextBoxes, KeepThemselvesBehindTheText) {
  BlockBuilder block = StyledBlock();
  HostObjectHeader header = Anchored(HostObjectKind::TextFrame);
  for (const bool behind : {true, false, true}) {
    header.flags = behind ? Flags<ObjectFlag>(ObjectFlag::BehindText) : Flags<ObjectFlag>();
    block.Body().AnchoredObject(header, TextBox(u"boxed").Build());
  }
  // The shapes count 1, 2, 3. Those behind the text add their count to the lowest 32-bit integer,
  // which makes them negative but keeps their order among themselves.
  EXPECT_THAT(Export(block.Build()).Elements("v:shape"),
              ElementsAre(HasSubstr("z-index:-2147483647;"), HasSubstr("z-index:2;"),
                          HasSubstr("z-index:-2147483645;")));
}

TEST(ExportTextBoxes, HoldInlinePicturesButNothingThatFloatsAndNoOtherBox) {
  BlockBuilder box = TextBox(u"outer");
  box.Body()
      .InlineObject(Inline(HostObjectKind::TextFrame), TextBox(u"nested").Build())
      .AnchoredObject(Anchored(), PictureData(), u"floating")
      .EndParagraph();
  // The second chunk checks that a box is read to its end. The picture after the box checks that
  // what was left out inside does not upset the order of the objects outside.
  box.AddChunk().InlineObject(Inline(), PictureData(), u"inner");
  BlockBuilder block = StyledBlock();
  block.Body()
      .InlineObject(Inline(HostObjectKind::TextFrame), box.Build())
      .InlineObject(Inline(), PictureData(), u"after");
  const std::string xml = Export(block.Build()).Xml();
  EXPECT_THAT(PictureNames(xml), ElementsAre("inner", "after"));
  EXPECT_THAT(xml, AllOf(HasSubstr("outer"), Not(HasSubstr("nested"))));
}

TEST(ExportTextBoxes, BringsThePageFrameOntoThePageInTheFirstParagraphOfTheBody) {
  BlockBuilder box = TextBox(u"framed");
  box.Body().InlineObject(Inline(), PictureData(), u"inner");
  box.Info().borderWidth = 40;
  HostPageFrame frame;
  frame.kind = HostObjectKind::PageTextFrame;
  // The frame lies beyond the page and must be brought back. Expected are 74 and 30.35 points, or
  // 1480 and 607 twips; 607 is the 567 left after taking off 15840, plus 40. The width of 20000 is
  // cut to 9300, while the height loses only 60.
  frame.x = 12240;
  frame.y = 15840 + 567;
  frame.width = 20000;
  frame.height = 2000;
  BlockBuilder block = StyledBlock();
  // The data of this first frame is no text box; it must be passed over without failing the export
  // or hiding the next frame.
  block.AddPageFrame({frame, ByteVector(20)});
  block.AddPageFrame({frame, box.Build()});
  // The box has no background of its own and is filled with that of the page.
  block.Info().page.background = Rgb(1, 2, 3);
  block.Section(1).Text(HeaderSlot::Header).Text(u"header");
  block.Body().Paragraph(u"first").Text(u"second");
  const UnpackedDocx docx = Export(block.Build());

  EXPECT_THAT(
      docx.Elements("w:p"),
      ElementsAre(AllOf(HasSubstr("<v:shape id='_zq_ignore' "), HasSubstr("fillcolor='#010203'"),
                        HasSubstr("style='width:465pt;height:97pt;position:absolute;"
                                  "margin-left:74pt;margin-top:30.35pt;z-index:1;"
                                  "mso-position-horizontal-relative:page;"
                                  "mso-position-vertical-relative:page;'>"
                                  "<o:lock v:ext='edit' selection='t'/>"),
                        HasSubstr("framed"), HasSubstr("name='inner'")),
                  PlainParagraphXml(PlainRunXml("second"))));
  // The header has text so that its part exists and can be searched; the frame belongs to the body
  // alone.
  EXPECT_THAT(docx.Xml("/word/header0001.xml"), Not(HasSubstr("framed")));
}

TEST(ExportObjects, RefusesDamagedData) {
  // Every case gets a document of its own, because one export reports a single code.
  const auto codeOf = [](HostObjectKind kind, const ByteVector& data) {
    BlockBuilder block = StyledBlock();
    block.Body().InlineObject(Inline(kind), data);
    return TryExport(block.Build()).code;
  };
  ByteVector link = LinkData("a long name");
  // Cuts the data short, which is an error, whereas a picture with no data at all is still
  // exported as a WMF.
  link.resize(30);
  EXPECT_EQ(codeOf(HostObjectKind::Picture, link), FilterError::BadInput);
  // The prefix is sound here and only the storage is noise. This fails the whole export, while an
  // item with a bad prefix is replaced by a notice.
  EXPECT_EQ(codeOf(HostObjectKind::OleObject, OleData(NoiseBytes(2048))), FilterError::WriteFailed);
  EXPECT_EQ(codeOf(HostObjectKind::TextFrame, {}), FilterError::BadInput);
  // A box is a block with a version of its own, which is checked apart from that of the document
  // around it.
  EXPECT_EQ(codeOf(HostObjectKind::TextFrame, BlockBuilder(1701).Build()), FilterError::BadVersion);

  // The information record is followed by nothing but the number of sections.
  ByteVector box = TextBox(u"text").Build();
  // Steps back from the end over the section count and one DocInfoHeader, and writes a size there
  // that is one byte too small for the header.
  box[box.size() - sizeof(U16) - sizeof(DocInfoHeader)] = sizeof(DocInfoHeader) - 1;
  EXPECT_EQ(codeOf(HostObjectKind::TextFrame, box), FilterError::Internal);
}

}  // namespace
}  // namespace zq
