/*
 * Builds small packages in memory and checks what PackageReader makes of them: which part fills a
 * slot, what content type a name has, where relationships lead and which inputs are refused. A
 * test describes its package as a map from part name to text, with the XML put together by the row
 * helpers, and ZipWriter turns the map into bytes. Many expectations concern names only, so a
 * package may name parts that it does not hold.
 */
#include "package/package_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "package/zip_writer.h"
#include "support/printers.h"

namespace zq {
namespace {

using Parts = std::map<std::u16string, std::string>;

constexpr const char16_t* kTypesName = u"[Content_Types].xml";
// Ends in a dot, so a test appends only the last piece, such as "styles+xml".
const std::string kWordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The image must have its full size before WriteTo fills it. The map keeps names unique, which
// matters because ZipWriter refuses a name given twice.
ByteVector Zipped(const Parts& parts) {
  ZipWriter writer;
  for (const auto& [name, text] : parts) writer.AddPart(name, BytesOf(std::string_view(text)));
  ByteVector image(writer.SizeToWrite());
  writer.WriteTo(image);
  return image;
}

std::string Types(const std::string& rows) {
  return "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>" + rows +
         "</Types>";
}

std::string Default(const std::string& extension, const std::string& type) {
  return "<Default Extension='" + extension + "' ContentType='" + type + "'/>";
}

std::string Override(const std::string& name, const std::string& type) {
  return "<Override PartName='" + name + "' ContentType='" + type + "'/>";
}

std::string Rels(const std::string& rows) {
  return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" +
         rows + "</Relationships>";
}

// The values go into the XML unescaped, so they must hold no apostrophe, ampersand or opening
// angle bracket.
std::string Rel(const std::string& id, const std::string& type, const std::string& target,
                const std::string& mode = "Internal") {
  return "<Relationship Id='" + id + "' Target='" + target + "' TargetMode='" + mode +
         "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
         "'/>";
}

// Adds what `parts` lacks to be a package whose main document is "word/d.xml".
ByteVector Package(Parts parts) {
  // emplace leaves an existing entry alone, so a test that passes its own content types or root
  // relationships keeps them.
  parts.emplace(kTypesName, Types(""));
  parts.emplace(u"_rels/.rels", Rels(Rel("1", "officeDocument", "word/d.xml")));
  return Zipped(parts);
}

TEST(PackageReader, FindsPartsByRelationshipAndElseByContentType) {
  // Of the five styles rows only the last counts. The external one, the one whose mode is
  // "internal" in lower case and the two whose target is NULL, in capitals or not, are passed
  // over. "../s.xml" starts from the folder of word/d.xml and so becomes "/s.xml".
  const ByteVector bytes =
      Package({{kTypesName, Types(Override("/late.xml", kWordType + "styles+xml") +
                                  Override("/n.xml", kWordType + "numbering+xml"))},
               {u"word/_rels/d.xml.rels",
                Rels(Rel("1", "styles", "out.xml", "External") +
                     Rel("2", "styles", "odd.xml", "internal") + Rel("3", "styles", "NULL") +
                     Rel("5", "styles", "null") + Rel("4", "styles", "../s.xml"))}});
  const PackageReader reader(bytes);
  EXPECT_EQ(reader.PartNameOf(PartSlot::Document), u"word/d.xml");
  // The relationship wins although an override names "/late.xml" as styles.
  EXPECT_EQ(reader.PartNameOf(PartSlot::Styles), u"/s.xml");
  // No relationship leads to a numbering part, so the override decides.
  EXPECT_EQ(reader.PartNameOf(PartSlot::Numbering), u"/n.xml");
  EXPECT_EQ(reader.PartNameOf(PartSlot::Theme), u"");
  // The slot has a name, but the zip holds no part "/s.xml"; that gives an empty result and no
  // error.
  EXPECT_FALSE(reader.ReadXmlPart(PartSlot::Styles));
}

TEST(PackageReader, AnOverrideNamesTheMainDocumentFirst) {
  // The template comes first in the list, yet the document type is preferred to it. Both outrank
  // the root relationship to "word/d.xml" that Package adds.
  const ByteVector bytes =
      Package({{kTypesName, Types(Override("/t.xml", kWordType + "template.main+xml") +
                                  Override("/m.xml", kWordType + "document.main+xml"))}});
  EXPECT_EQ(PackageReader(bytes).PartNameOf(PartSlot::Document), u"/m.xml");
}

TEST(PackageReader, RelationshipPartsMayHaveAnotherExtension) {
  // Zipped is used here because Package would add "_rels/.rels". The extension "r" has the content
  // type of relationships, so the root's part is "_rels/.r" and that of d.xml is "_rels/d.xml.r".
  const ByteVector bytes =
      Zipped({{kTypesName,
               Types(Default("r", "application/vnd.openxmlformats-package.relationships+xml"))},
              {u"_rels/.r", Rels(Rel("1", "officeDocument", "d.xml"))},
              {u"_rels/d.xml.r", Rels(Rel("1", "theme", "t.xml"))}});
  EXPECT_EQ(PackageReader(bytes).PartNameOf(PartSlot::Theme), u"/t.xml");
}

TEST(PackageReader, ContentTypesComeFromOverridesAndThenExtensions) {
  // 305 characters with the slash and the extension, to show that a long name is matched whole and
  // does not fall back to the default for "bin".
  const std::string longName = "/" + std::string(300, 'l') + ".bin";
  // The first of the two defaults for "bin" holds, so the extension means Bmp and not Gif.
  const ByteVector bytes = Package(
      {{kTypesName, Types(Default("bin", "image/x-ms-bmp") + Default("bin", "image/gif") +
                          Override("/a.bin", "image/png") + Override("/b.bin", "image/novel") +
                          Override(longName, "image/jpeg") + Default("x/bin", "image/gif") +
                          Default("x\\bin", "image/gif") + Default("x:bin", "image/gif"))}});
  const PackageReader reader(bytes);
  EXPECT_EQ(reader.ContentTypeOf(u"/a.bin"), ContentType::Png);
  // A name without its leading slash meets the same override.
  EXPECT_EQ(reader.ContentTypeOf(u"a.bin"), ContentType::Png);
  // The override's type is not a known one, so the lookup goes on to the extension.
  EXPECT_EQ(reader.ContentTypeOf(u"/b.bin"), ContentType::Bmp);
  EXPECT_EQ(reader.ContentTypeOf(u"/c.bin"), ContentType::Bmp);
  EXPECT_EQ(reader.ContentTypeOf(u"/" + std::u16string(300, u'l') + u".bin"), ContentType::Jpeg);
  // An extension ends no folder or drive.
  for (const char16_t* name : {u"/a.x/bin", u"/a.x\\bin", u"/a.x:bin"}) {
    // What follows the last dot, such as "x/bin", is literally the extension of one of the
    // defaults above, and still it must not match.
    EXPECT_EQ(reader.ContentTypeOf(name), std::nullopt) << ToUtf8(name);
  }
}

TEST(PackageReader, IdsAndTargetsBelongToTheirPart) {
  // The first row with the id "a" has an unknown type and is dropped, so "a" means target "1", the
  // first of the rows that remain.
  const ByteVector bytes =
      Package({{u"word/_rels/d.xml.rels",
                Rels(Rel("a", "novel", "0") + Rel("a", "header", "1") + Rel("a", "header", "2"))},
               {u"sub/_rels/h.xml.rels", Rels(Rel("b", "image", "i.png"))}});
  PackageReader reader(bytes);
  const PartRelationships header = reader.ReadPartRels(u"/sub/h.xml");
  const PartRelationships document = reader.ReadPartRels(u"word/d.xml");
  // The header's rows are asked after the document's were read as well, so the second read must
  // leave the first result intact.
  EXPECT_EQ(header.FindPartRelById(u"a"), nullptr);
  EXPECT_EQ(header.ResolvePartTarget(header.FindPartRelById(u"b")->target), u"/sub/i.png");
  EXPECT_EQ(document.FindPartRelById(u"b"), nullptr);
  EXPECT_EQ(document.FindPartRelById(u"a")->target, u"1");
  EXPECT_EQ(document.ResolvePartTarget(u"../x.xml"), u"/x.xml");
  EXPECT_EQ(reader.DocumentRels().FindPartRelById(u"a")->target, u"1");
  // An object without any rows answers a lookup too.
  EXPECT_EQ(PartRelationships().FindPartRelById(u"a"), nullptr);
}

// Enough ids for many to share a first slot of the table, each given twice.
TEST(PackageReader, FindsEachOfManyIdsAtItsFirstRow) {
  constexpr int kCount = 300;
  std::string rows;
  for (int pass = 0; pass < 2; ++pass) {
    for (int n = 0; n < kCount; ++n) {
      // The target records the pass: id "r7" has "0_7" in its first row and "1_7" in its second,
      // so a lookup that finds the later row shows.
      rows += Rel("r" + std::to_string(n), "image", std::to_string(pass) + "_" + std::to_string(n));
    }
  }
  PackageReader reader(Package({{u"word/_rels/d.xml.rels", Rels(rows)}}));
  const PartRelationships& rels = reader.DocumentRels();
  for (int n = 0; n < kCount; ++n) {
    const RelationshipRow* row = rels.FindPartRelById(WidenBytes("r" + std::to_string(n)));
    ASSERT_NE(row, nullptr) << n;
    EXPECT_EQ(ToUtf8(row->target), "0_" + std::to_string(n));
  }
  // One past the last id, a prefix of all ids, the empty id and a text that occurs only as a
  // target.
  for (const std::u16string_view missing : {u"r300", u"r", u"", u"0_1"}) {
    EXPECT_EQ(rels.FindPartRelById(missing), nullptr) << ToUtf8(missing);
  }
}

// Ids are mostly looked up in the order of their rows, whose next row is then tried first.
TEST(PackageReader, FindsTheFirstRowOfAnIdInAnyOrderOfLookups) {
  struct Case {
    std::string rows;
    std::vector<std::pair<std::u16string, std::string>> lookups;  // id and target found
  };
  // In the second case "b" is found in row two, and the row after it holds "a" with target "3";
  // the lookup of "a" must still give "1". In the third, "a" is asked twice in a row, and the
  // second "a" row must not answer.
  const std::vector<Case> cases = {
      {Rel("a", "image", "1") + Rel("b", "image", "2") + Rel("c", "image", "3"),
       {{u"a", "1"}, {u"b", "2"}, {u"c", "3"}, {u"a", "1"}, {u"c", "3"}, {u"b", "2"}}},
      // The row after the one found holds an id given before.
      {Rel("a", "image", "1") + Rel("b", "image", "2") + Rel("a", "image", "3"),
       {{u"b", "2"}, {u"a", "1"}, {u"b", "2"}}},
      {Rel("a", "image", "1") + Rel("a", "image", "2") + Rel("b", "image", "3"),
       {{u"a", "1"}, {u"a", "1"}, {u"b", "3"}}},
  };
  for (const Case& each : cases) {
    PackageReader reader(Package({{u"word/_rels/d.xml.rels", Rels(each.rows)}}));
    // One object serves all lookups of a case, since the outcome may depend on what the previous
    // lookup found.
    const PartRelationships& rels = reader.DocumentRels();
    for (const auto& [id, target] : each.lookups) {
      const RelationshipRow* row = rels.FindPartRelById(id);
      ASSERT_NE(row, nullptr) << each.rows;
      EXPECT_EQ(ToUtf8(row->target), target) << each.rows << " " << ToUtf8(id);
    }
    EXPECT_EQ(rels.FindPartRelById(u"d"), nullptr);
  }
}

TEST(PackageReader, KnowsEveryRelationshipTypeByItsWholeUri) {
  // Enum values are taken as row numbers of kTexts, so a type added there is covered without a
  // change here.
  for (size_t row = 0; row < ValueList<RelationshipType>::kTexts.size(); ++row) {
    const auto type = static_cast<RelationshipType>(row);
    EXPECT_EQ(RelTypeFromUri(RelTypeUri(type)), type) << row;
    EXPECT_EQ(RelTypeFromUri(RelTypeUri(type) + u"s"), std::nullopt) << row;
    EXPECT_EQ(RelTypeFromUri(RelTypeUri(type).substr(1)), std::nullopt) << row;
  }
  const std::u16string_view office =
      u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The shared prefix with and without its slash, a shorter one, another namespace, another case
  // and a last letter that differs: a match needs every character.
  for (const std::u16string_view uri :
       {office, office.substr(0, office.size() - 1),
        std::u16string_view(u"http://schemas.openxmlformats.org/"),
        std::u16string_view(u"http://purl.oclc.org/ooxml/officeDocument/relationships/image"),
        std::u16string_view(
            u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/Image"),
        std::u16string_view(
            u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/imagf")}) {
    EXPECT_EQ(RelTypeFromUri(uri), std::nullopt) << ToUtf8(uri);
  }
}

TEST(PackageReader, RefusesWhatIsNoDocument) {
  // Only the constructor runs, so these errors must come from opening the package, before any part
  // is asked for.
  const auto errorOf = [](const ByteVector& bytes) {
    return ErrorOf([&] { PackageReader reader(bytes); });
  };
  ByteVector compound = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  compound.resize(1024);
  EXPECT_EQ(errorOf({}), FilterError::BadInput);
  EXPECT_EQ(errorOf(compound), FilterError::BadInput);
  // Zipped leaves the gaps that Package would fill: first no content types, then content types but
  // nothing that leads to a main document. Broken XML in the last case is BadContent instead.
  EXPECT_EQ(errorOf(Zipped({{u"word/document.xml", "<a/>"}})), FilterError::BadInput);
  EXPECT_EQ(errorOf(Zipped({{kTypesName, Types("")}})), FilterError::BadInput);
  EXPECT_EQ(errorOf(Package({{kTypesName, "<Types"}})), FilterError::BadContent);
}

TEST(PackageReader, OnlyDamagedBytesCanBeTolerated) {
  const std::string_view name = "s.xml";
  // The bytes of this part are sound, but its XML never closes the element, so even the tolerant
  // read must fail with BadContent.
  ByteVector bytes = Package({{kTypesName, Types(Override("/s.xml", kWordType + "styles+xml"))},
                              {u"s.xml", "<styles>cut short"}});
  EXPECT_EQ(ErrorOf([&] { PackageReader(bytes).ReadXmlPartIfReadable(PartSlot::Styles); }),
            FilterError::BadContent);

  // The data follows the name in the local header.
  *(std::search(bytes.begin(), bytes.end(), name.begin(), name.end()) + name.size() + 2) ^= 0xFF;
  // The flipped byte is the third of the part's data, so the package still opens and only reading
  // this part goes wrong.
  const PackageReader reader(bytes);
  EXPECT_EQ(ErrorOf([&] { reader.ReadXmlPart(PartSlot::Styles); }), FilterError::ReadFailed);
  EXPECT_FALSE(reader.ReadXmlPartIfReadable(PartSlot::Styles));
}

}  // namespace
}  // namespace zq
