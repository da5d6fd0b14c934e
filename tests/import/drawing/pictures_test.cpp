/*
 * Follows pictures from DrawingML and VML markup into the host's block and, in the round-trip
 * tests, out to a package and in again. An inline picture takes the character \1 in its
 * paragraph's text and an entry in InlineObjects, a floating one just an entry in AnchoredObjects.
 * What cannot be shown becomes a link or a placeholder, and what is hidden or to be ignored leaves
 * no trace. Parts that cannot be unpacked and text that would grow without bound end in an error
 * code.
 */
#include "drawing_markup.h"
#include "robustness/crafting.h"
#include "support/export_helpers.h"

namespace zq::markup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::literals;

TEST(InlinePicture, ArrivesWithItsBytesSizeNameAndLocks) {
  const BlockView block = Import(Document(
      Paragraph(Text("a") +
                Inline("<wp:docPr name='_zq_id_7_Logo'/><wp:cNvGraphicFramePr><a:graphicFrameLocks "
                       "noMove='x'/></wp:cNvGraphicFramePr>" +
                       Graphic("r:embed='png'",
                               "<pic:cNvPr name='other'/><pic:cNvPicPr><a:picLocks "
                               "noResize='1' noMove='0'/></pic:cNvPicPr>")) +
                Text("b"))));

  EXPECT_EQ(block.Paragraphs().front().text, u"a\1b");
  ASSERT_EQ(block.InlineObjects().size(), 1u);
  const ObjectView& object = block.InlineObjects()[0];
  // The name in wp:docPr wins over that of pic:cNvPr, and the prefix _zq_id_7_ is taken off it.
  EXPECT_EQ(object.name, u"Logo");
  EXPECT_EQ(RectOf(object), (Rect{0, 0, 1000, 500}));
  EXPECT_EQ(object.header.flags.ToBits(), 0x300);
  EXPECT_EQ(PictureView(object).extension, "png");
  EXPECT_EQ(PictureView(object).bytes, MakePng());
}

TEST(InlinePicture, AnOldHostGetsNoNames) {
  // The first argument of HostInfo is the host's version; at 1500 both the inline and the floating
  // picture lose their names.
  const BlockView block = Import(Document(Paragraph(Inline("<wp:docPr name='a'/>" + Graphic()) +
                                                    Anchor("<wp:docPr name='b'/>"))),
                                 HostInfo(1500));
  EXPECT_EQ(block.InlineObjects().at(0).name, u"");
  EXPECT_EQ(block.AnchoredObjects().at(0).name, u"");
}

// A picture's graphic, but for the namespace that its data names.
Xml GraphicOfUri(const std::string& uri) {
  // The search has to succeed: were the namespace not in Graphic(), replace would throw
  // out_of_range at npos instead of handing back an unchanged picture.
  const std::string picture = "http://schemas.openxmlformats.org/drawingml/2006/picture";
  Xml graphic = Graphic();
  return graphic.replace(graphic.find(picture), picture.size(), uri);
}

TEST(InlinePicture, WhatCannotBeShownIsALinkOrAPlaceholder) {
  // An embedded part wins over a link, and the link steps in when the part is missing. r:embed has
  // to lead to a part of the package and r:link to a target outside it, so the two swapped cases
  // give the placeholder, as does a part without bytes. The last two namespaces are one letter too
  // long and one too short, so the whole name has to match.
  const std::pair<Xml, std::string> cases[] = {
      {Graphic("r:link='outside'"), "C:\\pictures\\a.png"},
      {Graphic("r:embed='gone' r:link='outside'"), "C:\\pictures\\a.png"},
      {Graphic("r:embed='png' r:link='outside'"), ""},
      {Graphic("r:embed='outside'"), "Unknown Format"},
      {Graphic("r:link='png'"), "Unknown Format"},
      {Graphic("r:embed='gone'"), "Unknown Format"},
      {Graphic("r:embed='empty'"), "Unknown Format"},
      {Graphic("r:link='unknown'"), "Unknown Format"},
      {"<a:graphic><a:graphicData uri='chart'/></a:graphic>", "Unknown Format"},
      {GraphicOfUri("http://schemas.openxmlformats.org/drawingml/2006/pictures"), "Unknown Format"},
      {GraphicOfUri("http://schemas.openxmlformats.org/drawingml/2006/pictur"), "Unknown Format"},
  };
  for (const auto& [graphic, link] : cases) {
    const BlockView block =
        Import(Document(Paragraph(Inline(graphic)))
                   .Image("empty", "empty.png", {})
                   .Internal("gone", RelationshipType::Image, "media/gone.png")
                   .External("unknown", RelationshipType::Image, "Unknown Format")
                   .External("outside", RelationshipType::Image, "C:\\pictures\\a.png"));
    EXPECT_EQ(PictureView(block.InlineObjects().at(0)).link, link) << graphic;
  }
}

TEST(InlinePicture, AMetafileHasExactlyOnePlaceableHeader) {
  const BlockView block = Import(
      DocxBuilder(Paragraph(Inline(Graphic("r:embed='bare'")) + Inline(Graphic("r:embed='full'")) +
                            Inline(Graphic("r:embed='odd'"))))
          .Image("bare", "bare.wmf", MakeWmf())
          .Image("full", "full.wmf", MakePlaceableWmf())
          .AddPart("/word/odd.bin", ContentType::UnknownImage, MakePlaceableWmf())
          .Internal("odd", RelationshipType::Image, "odd.bin"));
  const std::vector<ObjectView>& objects = block.InlineObjects();
  // The bare file gains the 22 bytes of a placeable header, while the one that already has it
  // comes through unchanged. So does odd.bin, which is known as a metafile by its bytes alone.
  EXPECT_EQ(PictureView(objects.at(0)).bytes.size(), MakeWmf().size() + 22);
  EXPECT_EQ(PictureView(objects.at(1)).bytes, MakePlaceableWmf());
  EXPECT_EQ(PictureView(objects.at(2)).bytes, MakePlaceableWmf());
  EXPECT_EQ(PictureView(objects.at(2)).extension, "wmf");
}

TEST(InlinePicture, ALinkCoversJustThePictureUnlessItIsWithinOne) {
  const Xml linked = Inline("<wp:docPr><a:hlinkClick r:id='own'/></wp:docPr>" + Graphic());
  // The text reads a, picture, b, picture, c. The first picture's own link covers its one
  // character. The second picture stands in a w:hyperlink, whose mark covers it and the c, and its
  // own link adds no third mark.
  const BlockView block =
      Import(Document(Paragraph(Text("a") + linked + Text("b") + "<w:hyperlink r:id='outer'>" +
                                linked + Text("c") + "</w:hyperlink>"))
                 .External("own", RelationshipType::Hyperlink, "https://example.org/own")
                 .External("outer", RelationshipType::Hyperlink, "https://example.org/outer"));
  ASSERT_EQ(block.Marks().size(), 2u);
  EXPECT_EQ(block.Marks()[0].data, u"https://example.org/own");
  EXPECT_EQ(block.Marks()[0].text, u"\1");
  EXPECT_EQ(block.Marks()[1].text, u"\1c");
}

TEST(Pictures, WhatIsDroppedLeavesNothingBehind) {
  const Xml member = VmlShape("width:10;height:10", kImage);
  // The unitless 100 by 50 is dropped, whereas kInlineStyle has the same numbers in points and is
  // kept in other tests. An id that starts with _zq_ignore counts both on the shape and on its
  // text box.
  const Xml cases[] = {
      Inline("<wp:docPr hidden='1'/>" + Graphic()),
      Anchor("", "hidden='true'"),
      Anchor("<wp:docPr hidden='1'/>"),
      "<w:r><w:rPr><w:vanish/></w:rPr><w:pict>" + VmlShape(kInlineStyle, kImage) +
          "</w:pict></w:r>",
      Pict(VmlShape("width:100;height:50", kImage)),
      Pict(VmlShape(kInlineStyle, kImage, "o:bullet='t'")),
      Pict(VmlShape(kFloatingStyle, Box("x"), "id='_zq_ignore1'")),
      Pict(VmlShape(kFloatingStyle, Textbox("<w:p/>", "id='_zq_ignore'"))),
      Pict("<v:group editas='venn' style='" + kFloatingStyle + "'>" + member + "</v:group>"),
      Pict("<v:group style='" + kFloatingStyle + "'><v:group>" + member + "</v:group><v:rect " +
           "style='width:9;height:9'>" + Box("x") + "</v:rect></v:group>"),
      "<w:r><w:object>" + VmlShape(kFloatingStyle, Box("x")) + "</w:object></w:r>",
  };
  for (const Xml& run : cases) {
    // The plain Anchor() follows in the same paragraph and has to be the only object, at its usual
    // place. A character left by the dropped run would show in the text, a leftover position in
    // the rectangle.
    const BlockView block = Import(Document(Paragraph(run + Anchor())));
    EXPECT_THAT(block.InlineObjects(), IsEmpty()) << run;
    EXPECT_EQ(block.Paragraphs().front().text, u"") << run;
    ASSERT_EQ(block.AnchoredObjects().size(), 1u) << run;
    EXPECT_EQ(RectOf(block.AnchoredObjects()[0]), (Rect{0, 0, 1000, 500})) << run;
  }
}

TEST(VmlPicture, IsInlineOnlyWhereACharacterWouldStand) {
  const Xml atCharacter =
      ";mso-position-horizontal-relative:char;mso-position-vertical-relative:line";
  const Xml wrap = "<w10:wrap type='none'/>";
  // A wrap element makes a shape float, unless its position is relative to character and line;
  // that does not help a shape of kFloatingStyle. A margin makes it float too, but left:auto does
  // not. The spaces, quote marks and trailing x in the second style must not spoil its 100pt.
  const std::pair<Xml, bool> cases[] = {
      {VmlShape(kInlineStyle, kImage), true},
      {VmlShape(" width : \" 100pt\" x; height:50pt;left:auto", "<v:fill r:id='png'/>"), true},
      {VmlShape(kInlineStyle, "<v:imagedata o:href='C:\\a.png'/>"), true},
      {VmlShape(kInlineStyle + atCharacter, kImage + wrap), true},
      {VmlShape(kInlineStyle, kImage + wrap), false},
      {VmlShape(kInlineStyle + ";margin-left:1pt", kImage), false},
      {VmlShape(kFloatingStyle + atCharacter, kImage), false},
      {"<v:rect style='" + kInlineStyle + "'>" + kImage + "</v:rect>", false},
  };
  for (const auto& [shape, isInline] : cases) {
    const BlockView block = Import(Document(Paragraph(Pict(shape))));
    const auto& objects = isInline ? block.InlineObjects() : block.AnchoredObjects();
    ASSERT_EQ(objects.size(), 1u) << shape;
    EXPECT_EQ(objects[0].header.width, 2000) << shape;
    EXPECT_EQ(block.Paragraphs().front().text, isInline ? u"\1" : u"") << shape;
  }
}

TEST(VmlPicture, DoesNotSwallowTheOtherShapesOfItsContainer) {
  // A w:pict may hold several shapes: the text box floats and the picture after it stays inline,
  // so neither may claim the whole container.
  const BlockView block = Import(Document(
      Paragraph(Pict(VmlShape(kFloatingStyle, Box("kept")) + VmlShape(kInlineStyle, kImage)))));
  EXPECT_EQ(block.InlineObjects().size(), 1u);
  EXPECT_EQ(TextOf(block.AnchoredObjects().at(0)), u"kept");
}

// Packages declare pictures as image/jpg, image/unknown or application/octet-stream, or give them
// no type at all; the bytes tell what they are, and the picture is written back as that.
TEST(Pictures, AreKnownByTheirBytesWhereTheirTypeSaysNothing) {
  const auto bytes = [](std::string_view text) { return ByteVector(text.begin(), text.end()); };
  // The sv suffix keeps the zero bytes, at which a plain character pointer would end the text.
  const std::pair<std::string, ByteVector> cases[] = {
      {"jpg", bytes("\xFF\xD8\xFF\xE0\0\x10JFIF"sv)},
      {"gif", bytes("GIF89a\1\0\1\0"sv)},
      {"gif", bytes("GIF87a\1\0\1\0"sv)},
      {"tif", bytes("II*\0\x08\0\0\0"sv)},
      {"tif", bytes("MM\0*\0\0\0\x08"sv)},
      {"bmp", bytes("BM\x3A\0\0\0"sv)},
      {"png", MakePng()},
      {"emf", MakeEmf()},
      {"wmf", MakePlaceableWmf()},
  };
  for (const auto& [extension, image] : cases) {
    // Untyped, the part is written raw and gets no content type; typed, it is declared as an
    // unknown image. Its name, p.bin, says nothing in either case.
    for (const bool typed : {false, true}) {
      DocxBuilder docx(Paragraph(Inline(Graphic("r:embed='p'"))));
      if (typed) {
        docx.AddPart("/word/p.bin", ContentType::UnknownImage, image);
      } else {
        docx.Raw("/word/p.bin", std::string(image.begin(), image.end()));
      }
      const BlockView block = Import(docx.Internal("p", RelationshipType::Image, "p.bin"));
      const PictureView picture(block.InlineObjects().at(0));
      EXPECT_EQ(picture.extension, extension) << extension << typed;

      const UnpackedDocx exported = Export(block.Bytes());
      const std::string part = "/word/media/image0001." + extension;
      ASSERT_TRUE(exported.Has(part)) << extension << typed;
      EXPECT_EQ(exported.Bytes(part), picture.bytes);
    }
  }
}

TEST(Pictures, OnePartMayBeUsedOftenButNotWithoutBound) {
  const BlockView block = Import(Document(Paragraph(Repeat(Inline() + Anchor(), 2000))));
  EXPECT_EQ(PictureView(block.InlineObjects().at(1999)).bytes, MakePng());
  EXPECT_EQ(PictureView(block.AnchoredObjects().at(1999)).bytes, MakePng());

  // The package holds the text of 1 << 20 letters once, but 5000 shapes take it from their type,
  // which would come to 5000 * 1048576, more than five thousand million letters. The import has to
  // answer with an error code.
  const Xml type = "<v:shapetype id='t'>" + Box(Xml(1 << 20, 'x')) + "</v:shapetype>";
  const Xml shapes = Repeat(VmlShape(kFloatingStyle, "", "type='t'"), 5000);
  EXPECT_EQ(TryImport(DocxBuilder(Paragraph(Pict(type + shapes))).Build()).code,
            FilterError::OutOfMemory);
}

// Small pictures share the memory that they are unpacked into; each must still come out whole and
// as its own, whether it is small or large, and however many come before it.
TEST(Pictures, ManyDifferentOnesKeepTheirOwnBytes) {
  // The sizes repeat every five images, so each occurs 40 times, with large ones in between the
  // small.
  const size_t sizes[] = {300, 4000, 5000, 20000, 1};
  std::vector<ByteVector> images;
  Xml body;
  for (size_t i = 0; i < 200; ++i) {
    ByteVector& image = images.emplace_back(sizes[i % std::size(sizes)]);
    // At offset 0 the byte is i itself, and i stays below 200, so even the images of a single byte
    // all differ.
    for (size_t at = 0; at < image.size(); ++at) image[at] = static_cast<uint8_t>(at * 7 + i);
    body += Inline(Graphic("r:embed='p" + std::to_string(i) + "'"));
  }
  DocxBuilder docx(Paragraph(body));
  for (size_t i = 0; i < images.size(); ++i) {
    const std::string id = "p" + std::to_string(i);
    docx.Image(id, id + ".gif", images[i]);
  }
  const BlockView block = Import(docx);
  ASSERT_EQ(block.InlineObjects().size(), images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(PictureView(block.InlineObjects()[i]).bytes, images[i]) << i;
  }
}

// A picture that cannot be unpacked fails the import, whether its bytes were to share memory with
// those of other small pictures or to have memory of their own.
TEST(Pictures, OneThatCannotBeUnpackedFailsTheImport) {
  for (const size_t size : {300, 4096, 4097}) {
    // The part b really has size + 1 bytes, so once its claim is lowered by one it claims exactly
    // the size under test. The parts a and c are whole and stand around it, yet the one bad part
    // has to fail the import.
    ByteVector package =
        DocxBuilder(Paragraph(Inline(Graphic("r:embed='a'")) + Inline(Graphic("r:embed='b'")) +
                              Inline(Graphic("r:embed='c'"))))
            .Image("a", "a.gif", NoiseBytes(300, 1))
            .Image("b", "b.gif", NoiseBytes(size + 1, 2))
            .Image("c", "c.gif", NoiseBytes(300, 3))
            .Build();
    // The part claims `size` bytes and so loses its last one.
    U32& claimed = CentralHeaderOf(package, "/word/media/b.gif").info.size;
    claimed = claimed.Get() - 1;
    EXPECT_EQ(TryImport(package).code, FilterError::ReadFailed) << size;
  }
}

TEST(Pictures, SurviveARoundTrip) {
  const Xml floating =
      Anchor(Horizontal("column", Offset(700)) + Vertical("paragraph", Offset(300)) +
             "<wp:wrapSquare/><wp:docPr name='Float'/>");
  const BlockView first = Import(Document(Paragraph(Inline() + floating)));
  const BlockView second(TryImport(TryExport(first.Bytes()).package).block);

  EXPECT_EQ(PictureView(second.InlineObjects().at(0)).bytes, MakePng());
  const ObjectView& anchored = second.AnchoredObjects().at(0);
  EXPECT_EQ(PictureView(anchored).bytes, MakePng());
  EXPECT_EQ(anchored.name, u"Float");
  // The x of 520 is the offset of 700 less 180, and the second import must not take off another
  // 180.
  EXPECT_THAT(RectOf(anchored), ElementsAre(700 - 180, 300, 1000, 500));
}

TEST(Pictures, ALinkNamesTheSameFileAfterARoundTrip) {
  // An escape is decoded exactly once: %2541 gives %41 and not the letter A, and the export writes
  // its % as %25 again. File targets and relative ones have backslashes in the link, while the
  // https address stays as it is.
  const struct {
    const char* target;
    const char* link;  // in the host's block, before and after
    const char* exported;
  } cases[] = {
      {R"(file:///\\srv\share\p%20q.png)", R"(\\srv\share\p q.png)",
       "file://///srv/share/p%20q.png"},
      {"file:///C:/d/a%2541b.png", R"(C:\d\a%41b.png)", "file:///C:/d/a%2541b.png"},
      {"file:///C:/d/a%23b.png", R"(C:\d\a#b.png)", "file:///C:/d/a%23b.png"},
      {"tiny-picture.png", "tiny-picture.png", "tiny-picture.png"},
      {"sub/a%20b.png", R"(sub\a b.png)", "sub/a%20b.png"},
      {"https://example.org/a%20b.png", "https://example.org/a%20b.png",
       "https://example.org/a%20b.png"},
      {"Unknown Format", "Unknown Format", "Unknown%20Format"},
  };
  for (const auto& [target, link, exported] : cases) {
    const BlockView first = Import(Document(Paragraph(Inline(Graphic("r:link='l'"))))
                                       .External("l", RelationshipType::Image, target));
    EXPECT_EQ(PictureView(first.InlineObjects().at(0)).link, link) << target;
    const ExportResult docx = TryExport(first.Bytes());
    EXPECT_EQ(UnpackedDocx(docx.package).Target("rId1"), exported) << target;
    const BlockView second(TryImport(docx.package).block);
    // The second import has to arrive at the same link, even for the network path, whose
    // backslashes the export has turned into slashes.
    EXPECT_EQ(PictureView(second.InlineObjects().at(0)).link, link) << target;
  }
}

TEST(Pictures, APlaceholderStaysAPlaceholder) {
  const BlockView first =
      Import(Document(Paragraph(Inline("<a:graphic><a:graphicData uri='chart'/></a:graphic>"))));
  const BlockView second(TryImport(TryExport(first.Bytes()).package).block);
  for (const BlockView* block : {&first, &second}) {
    EXPECT_EQ(PictureView(block->InlineObjects().at(0)).link, "Unknown Format");
  }
}

}  // namespace
}  // namespace zq::markup
