/*
 * Builds small packages in memory, saves them and reads the result back as an unpacked document.
 * The fixture supplies a package with a main document part and its root element; tests add parts,
 * relationships and content, then call Saved to inspect the output or SaveError to see the
 * failure. Content has to be in place before the save, since that is when the package is checked.
 * The last two tests need no package and cover the text of external targets and of relationship
 * ids.
 */
#include "package/export_package.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>

#include "support/docx.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ExportPackageTest : public testing::Test {
 protected:
  ExportPackageTest() {
    m_package.AddRelationship(m_main.Name(), RelationshipType::OfficeDocument);
  }

  // Save has to come before SaveToGlobal, which copies the finished package out. The block can be
  // larger than the package, so just the first size bytes are unpacked.
  UnpackedDocx Saved() {
    m_package.Save();
    GlobalBlock block;
    const uint32_t size = m_package.SaveToGlobal(block);
    return UnpackedDocx(block.Lock().first(size));
  }

  FilterError SaveError() {
    return ErrorOf([&] { m_package.Save(); });
  }

  // The order of these three members matters: the part is created from the package and the root
  // from the part, and members are initialized in the order of their declaration. The constructor
  // body then links the finished part to the package.
  ExportPackage m_package;
  ExportPart& m_main = m_package.AddPart(PartName(u"/word/document.xml"), ContentType::Document);
  XmlElementNode m_root = m_main.GetXmlDocument().CreateRootElement(w::document);
};

TEST_F(ExportPackageTest, WritesContentTypesAndPackageRelationships) {
  // The core properties are linked from the package itself and take rId2, because the fixture's
  // constructor has already used rId1.
  m_package.CreateSubPart(kCorePropertiesPartName, ContentType::CoreProperties)
      .document.CreateRootElement(cp::coreProperties);
  const UnpackedDocx docx = Saved();

  EXPECT_THAT(docx.PartNames(), ElementsAre("/[Content_Types].xml", "/_rels/.rels",
                                            "/docProps/core.xml", "/word/document.xml"));
  EXPECT_EQ(docx.Xml("/_rels/.rels"),
            "<Relationships><Relationship Id='rId1' Type='http://schemas.openxmlformats.org/"
            "officeDocument/2006/relationships/officeDocument' Target='word/document.xml'/>"
            "<Relationship Id='rId2' Type='http://schemas.openxmlformats.org/package/2006/"
            "relationships/metadata/core-properties' Target='docProps/core.xml'/></Relationships>");
  // The defaults are written in full, even though this package has no picture.
  EXPECT_THAT(
      docx.Elements("Default", "/[Content_Types].xml"),
      testing::AllOf(testing::SizeIs(12),
                     testing::Contains("<Default Extension='bmp' ContentType='image/x-bmp'/>")));
  // Overrides follow the order in which parts were added, so the document comes first here, unlike
  // in the list of names above.
  EXPECT_THAT(docx.Elements("Override", "/[Content_Types].xml"),
              ElementsAre("<Override PartName='/word/document.xml' ContentType='application/"
                          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/>",
                          "<Override PartName='/docProps/core.xml' ContentType='application/"
                          "vnd.openxmlformats-package.core-properties+xml'/>"));
}

TEST_F(ExportPackageTest, EachPartHasItsOwnRelationships) {
  // Unlike the core properties, a header is linked from the main document. It gets rId1 there
  // although the package also has an rId1, because ids count separately for each source.
  const SubPart header = m_package.CreateSubPart(u"/word/header1.xml", ContentType::Header);
  m_root.AddChildElement(w::headerReference)
      .Set(Namespace::Relationships, Attribute::id, FormatRelId(header.relationshipId));
  header.document.CreateRootElement(w::hdr);

  const ByteVector png = {1, 2, 3};
  ExportPart& image = m_package.AddPart(PartName(u"/word/media/a b.png"), ContentType::Png);
  image.SetBuffer(SharedBuffer(png));
  // An id can be drawn first and handed in, in which case AddRelationship uses and returns that
  // same number.
  const uint32_t id = NextRelationshipId();
  EXPECT_EQ(header.part.AddRelationship(image.Name(), RelationshipType::Image, id), id);
  header.part.AddRelationship(PartName(u"C:\\x.png", TargetMode::External),
                              RelationshipType::Image);
  // The id is known to the header that owns it and not to the main document.
  EXPECT_TRUE(header.part.HasRelationshipId(id));
  EXPECT_FALSE(m_main.HasRelationshipId(id));

  const UnpackedDocx docx = Saved();
  EXPECT_EQ(docx.ContentOf("w:document"), "<w:headerReference r:id='rId1'/>");
  EXPECT_EQ(docx.Target("rId1"), "header1.xml");
  // The target is relative to the header's folder and has its blank escaped, while the part name
  // below keeps the plain blank.
  EXPECT_THAT(docx.Elements("Relationship", "/word/_rels/header1.xml.rels"),
              ElementsAre(EndsWith("/image' Target='media/a%20b.png'/>"),
                          EndsWith(" Target='file:///C:/x.png' TargetMode='External'/>")));
  EXPECT_EQ(docx.Bytes("/word/media/a b.png"), png);
  // The document and the header need an override; the picture is covered by the default for its
  // extension.
  EXPECT_EQ(docx.Elements("Override", "/[Content_Types].xml").size(), 2U);
}

// SaveSoFar writes what stands below the given element and leaves that element open. The calls for
// the two parts alternate, so output mixed up between them, written twice or lost would show in
// the texts below. The header gets its paragraph after its last partial save, and Saved has to add
// it.
TEST_F(ExportPackageTest, PartsSavedInTurnKeepTheirOwnContent) {
  const SubPart header = m_package.CreateSubPart(u"/word/header1.xml", ContentType::Header);
  const XmlElementNode hdr = header.document.CreateRootElement(w::hdr);
  const XmlElementNode body = m_root.AddChildElement(w::body);
  body.AddChildElement(w::p);
  m_package.SaveSoFar(m_main, body);
  hdr.AddChildElement(w::tbl);
  m_package.SaveSoFar(header.part, hdr);
  hdr.AddChildElement(w::p);

  const UnpackedDocx docx = Saved();
  EXPECT_EQ(docx.ContentOf("w:document"), "<w:body><w:p/></w:body>");
  EXPECT_EQ(docx.ContentOf("w:hdr", "/word/header1.xml"), "<w:tbl/><w:p/>");
}

TEST_F(ExportPackageTest, APictureWithoutDataFailsTheSave) {
  // The part is never given a buffer.
  m_package.AddPart(PartName(u"/word/media/a.png"), ContentType::Png);
  EXPECT_EQ(SaveError(), FilterError::Internal);
  GlobalBlock block;
  // After a failed Save the package must not be handed out either.
  EXPECT_EQ(ErrorOf([&] { m_package.SaveToGlobal(block); }), FilterError::Internal);
}

TEST_F(ExportPackageTest, ARepeatedPartNameFailsTheSave) {
  // The second part gets a root element, so the repeated name is the one thing left that can fail.
  m_package.CreateSubPart(m_main.Name().Name(), ContentType::Styles)
      .document.CreateRootElement(w::styles);
  EXPECT_EQ(SaveError(), FilterError::Internal);
}

TEST_F(ExportPackageTest, ATargetOutsideTheSourcesFolderFailsTheSave) {
  // The target has "/word/" in the middle of its name, so a search for the source's folder
  // anywhere in the name would wrongly accept it.
  m_main.AddRelationship(PartName(u"/other/word/a.png"), RelationshipType::Image);
  EXPECT_EQ(SaveError(), FilterError::Internal);
}

TEST(PartName, WritesAnExternalPathAsTheUriOfTheSameFile) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"D:/a b.png", u"file:///D:/a%20b.png"},
      {uR"(C:\d\a%41#b?.png)", u"file:///C:/d/a%2541%23b%3F.png"},
      {uR"(\\server\share\p q.png)", u"file://///server/share/p%20q.png"},
      {uR"(sub\tiny-picture 1.png)", u"sub/tiny-picture%201.png"},
      {u"example.org/a.png", u"example.org/a.png"},
      {u"Unknown Format", u"Unknown%20Format"},
      {u"me@example.org", u"me@example.org"},
      {u"ftp://example.org/a b%41", u"ftp://example.org/a%20b%41"},
      {uR"(\\?\C:\a)", uR"(\\?\C:\a)"},
  };
  for (const auto& [given, written] : cases) {
    EXPECT_EQ(RelTargetText(PartName(u"/"), PartName(given, TargetMode::External)), written);
  }
}

// Five digits are a minimum: 1234 gets a leading zero, while larger numbers are written whole, up
// to the highest 32-bit value.
TEST(RelationshipIds, ArePaddedToFiveDigitsAndChecked) {
  const std::pair<uint32_t, std::string_view> cases[] = {{1, "rId00001"},
                                                         {1234, "rId01234"},
                                                         {12345, "rId12345"},
                                                         {123456, "rId123456"},
                                                         {4294967295, "rId4294967295"}};
  CFRIdOwner owner(std::size(cases));
  // All ids are set before the first is read, so a slot that overwrote another would show.
  for (size_t index = 0; index < std::size(cases); ++index) owner.SetId(index, cases[index].first);
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(owner.IdText(index), cases[index].second);
  }
  // Valid indexes end one below the count, and an owner of zero ids cannot be made.
  EXPECT_THROW(owner.IdText(std::size(cases)), CFRIdOwner::ErrBadIDIndex);
  EXPECT_THROW(CFRIdOwner(0), CFRIdOwner::ErrBadIDCount);
}

}  // namespace
}  // namespace zq
