/*
 * Checks how a VML shape and the o:OLEObject element beside it become one object in the host's
 * block. The tests build the markup with the parts it refers to, import it, and read the result
 * back through StorageOf and, for the size of the preview, CachedExtentOf. The element has to name
 * its shape, and where embedding is not possible the shape still arrives as a picture. The last
 * two tests also export the block.
 */
#include "drawing_markup.h"
#include "platform/ole_storage.h"
#include "support/export_helpers.h"

namespace zq::markup {
namespace {

const Xml kEmbedded = "Type='Embed' DrawAspect='Content' ShapeID='s'";
const Xml kPreview = VmlShape("width:144pt;height:72pt", kImage, "id='s'");

Xml OleElement(const Xml& id = "ole", const Xml& attributes = kEmbedded) {
  return "<o:OLEObject r:id='" + id + "' " + attributes + "/>";
}
Xml Object(const Xml& children) { return "<w:r><w:object>" + children + "</w:object></w:r>"; }

// The object's data starts with a HostOlePrefix, whose storageSize tells how many of the bytes
// after it are the storage. Reading the prefix moves the reader on before Take runs, and the bytes
// are copied out because a span owns nothing.
ByteVector StorageOf(const ObjectView& object) {
  EXPECT_EQ(object.header.kind, HostObjectKind::OleObject);
  ByteReader reader(object.data);
  const ByteSpan storage = reader.Take(reader.Read<HostOlePrefix>().storageSize);
  return {storage.begin(), storage.end()};
}

// The extent follows seven words of the stream's header.
std::array<uint32_t, 2> CachedExtentOf(const ObjectView& object) {
  const ByteVector stream = ReadOleStreams(StorageOf(object)).at(kOlePresentationStream);
  const std::span<const U32> words = ByteReader(stream).ReadArray<U32>(9);
  return {words[7], words[8]};
}

TEST(OleObject, GetsItsPreviewAsItsPresentation) {
  const ByteVector dib = Dwords({40, 1, 1, 0x00180001, 0, 4, 3780, 3780, 0, 0, 0x123456});
  // Eleven dwords make a bitmap of 44 bytes, 40 of them header. The file header is 2 + 12 = 14
  // bytes, hence a file size of 58 and pixels at 54.
  const ByteVector bmp = JoinBytes({ByteVector{'B', 'M'}, Dwords({14 + 44, 0, 14 + 40}), dib});
  const std::pair<std::string, ByteVector> previews[] = {
      {"a.png", MakePng()}, {"a.emf", MakeEmf()},          {"a.wmf", MakeWmf()},
      {"a.bmp", bmp},       {"b.wmf", MakePlaceableWmf()}, {"c.jpeg", MakePng()}};
  for (const auto& [name, bytes] : previews) {
    const BlockView block = Import(DocxBuilder(Paragraph(Object(kPreview + OleElement())))
                                       .Image("png", name, bytes)
                                       .OleObject("ole", MakeOleStorage()));
    // The size comes from the shape's style, whatever the image is: 144pt are 2 inches or 50.8 mm,
    // which is 5080 in hundredths of a millimetre.
    EXPECT_THAT(CachedExtentOf(block.InlineObjects().at(0)), testing::ElementsAre(5080, 2540))
        << name;
  }
}

TEST(OleObject, AFloatingOneHasTheSizeOfItsFrame) {
  const Xml shape = VmlShape("position:absolute;width:72pt;height:36pt", kImage, "id='s'");
  // Here the element stands before the shape it names, and in a w:pict.
  const BlockView block =
      Import(Document(Paragraph(Pict(OleElement() + shape))).OleObject("ole", MakeOleStorage()));
  EXPECT_THAT(CachedExtentOf(block.AnchoredObjects().at(0)), testing::ElementsAre(2540, 1270));
}

TEST(OleObject, KeepsItsOwnStorageWhenThePreviewIsOfNoUseOrItsIdIsShared) {
  const ByteVector other = MakeOleStorage({{u"Other", NoiseBytes(100)}});
  // All three shapes have the id 's', so an element must be matched within its own w:object; the
  // third object has no element and is a plain picture. The noise gives no usable preview, and the
  // storages must then come through byte for byte.
  const BlockView block =
      Import(DocxBuilder(Paragraph(Object(kPreview + OleElement()) +
                                   Object(kPreview + OleElement("other")) + Object(kPreview)))
                 .Image("png", "a.jpeg", NoiseBytes(50))
                 .OleObject("ole", MakeOleStorage())
                 .OleObject("other", other));
  EXPECT_EQ(StorageOf(block.InlineObjects().at(0)), MakeOleStorage());
  EXPECT_EQ(StorageOf(block.InlineObjects().at(1)), other);
  EXPECT_EQ(block.InlineObjects().at(2).header.kind, HostObjectKind::Picture);
}

TEST(OleObject, StaysAPictureWhenItCannotBeEmbedded) {
  ByteVector cut = MakeOleStorage();
  cut.resize(513);
  // Each case differs from an embeddable object in one thing: the host's flag, the type, the
  // aspect, a shape id that matches nothing, or a relationship that leads to an image, to noise or
  // to a storage cut to 513 bytes.
  const std::pair<Xml, uint32_t> cases[] = {
      {OleElement(), ZQ_NO_OLE_OBJECTS},
      {OleElement("ole", "Type='Link' DrawAspect='Content' ShapeID='s'"), 0},
      {OleElement("ole", "Type='Embed' DrawAspect='Icon' ShapeID='s'"), 0},
      {OleElement("ole", "Type='Embed' DrawAspect='Content' ShapeID='t'"), 0},
      {OleElement("png"), 0},
      {OleElement("noise"), 0},
      {OleElement("cut"), 0},
  };
  for (const auto& [element, flags] : cases) {
    const BlockView block = Import(Document(Paragraph(Object(kPreview + element)))
                                       .OleObject("ole", MakeOleStorage())
                                       .OleObject("noise", NoiseBytes(2000))
                                       .OleObject("cut", cut),
                                   HostInfo(1700, flags));
    ASSERT_EQ(block.InlineObjects().at(0).header.kind, HostObjectKind::Picture) << element;
    EXPECT_EQ(PictureView(block.InlineObjects()[0]).bytes, MakePng());
  }
}

// The platform draws no JPEG or GIF, so the export has to write the preview that the host was
// given.
TEST(OleObject, KeepsAPreviewThatIsNoMetafile) {
  const ByteVector jpeg = JoinBytes({Dwords({0xE0FFD8FF}), NoiseBytes(300)});
  const ByteVector gif = JoinBytes({ByteVector{'G', 'I', 'F', '8', '9', 'a'}, NoiseBytes(30)});
  const Xml second = VmlShape("width:144pt;height:72pt", "<v:imagedata r:id='gif'/>", "id='t'");
  const BlockView block =
      Import(Document(Paragraph(Object(kPreview + OleElement()) +
                                Object(second + OleElement("ole",
                                                           "Type='Embed' DrawAspect='Content' "
                                                           "ShapeID='t'"))))
                 .Image("png", "a.jpeg", jpeg)
                 .Image("gif", "b.gif", gif)
                 .OleObject("ole", MakeOleStorage()));
  ASSERT_EQ(block.InlineObjects().size(), 2u);
  // Both elements use the same part, yet each storage must hold the picture of its own shape.
  EXPECT_EQ(DescribeOleStorage(StorageOf(block.InlineObjects()[0])).value().picture, jpeg);
  EXPECT_EQ(DescribeOleStorage(StorageOf(block.InlineObjects()[1])).value().picture, gif);

  const UnpackedDocx docx = Export(block.Bytes());
  EXPECT_EQ(docx.Bytes("/word/media/OLEImage0001.jpg"), jpeg);
  EXPECT_EQ(docx.Bytes("/word/media/OLEImage0002.gif"), gif);
  EXPECT_THAT(docx.Xml("/[Content_Types].xml"),
              testing::AllOf(testing::HasSubstr("image/jpeg"), testing::HasSubstr("image/gif")));
}

TEST(OleObject, ItsStreamsSurviveARoundTrip) {
  const BlockView first = Import(Document(Paragraph(Repeat(Object(kPreview + OleElement()), 2)))
                                     .OleObject("ole", MakeOleStorage()));
  const BlockView second(TryImport(TryExport(first.Bytes()).package).block);

  ASSERT_EQ(second.InlineObjects().size(), 2u);
  for (const ObjectView& object : second.InlineObjects()) {
    // Streams are compared rather than whole storages, so their layout within the storage may
    // differ. Once the presentation stream is taken out, the rest has to equal what went in.
    OleStreams streams = ReadOleStreams(StorageOf(object));
    EXPECT_EQ(streams, ReadOleStreams(StorageOf(first.InlineObjects()[0])));
    streams.erase(kOlePresentationStream);
    EXPECT_EQ(streams, ReadOleStreams(MakeOleStorage()));
  }
}

}  // namespace
}  // namespace zq::markup
