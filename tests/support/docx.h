// Making packages to import, and looking into exported ones. All text is UTF-8, and part names
// begin with '/'.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.h"
#include "package/package_types.h"

namespace zq {

inline constexpr std::string_view kMainPart = "/word/document.xml";

// <root>content</root> with the usual prefixes declared: w, r, wp, a, pic, v, o, w10, mc, m, cp,
// dc, dcterms, vt, xsi, and w14, wp14, wps and wpg, which the filter does not know.
std::string WrapXml(std::string_view root, std::string_view content);

// Each XML argument is the content of the part's root element.
//
//   DocxBuilder("<w:p><w:hyperlink r:id='link'/></w:p>")
//       .Styles("<w:style w:styleId='a'/>")
//       .External("link", RelationshipType::Hyperlink, "https://example.org/")
//       .Build();
class DocxBuilder {
 public:
  explicit DocxBuilder(std::string_view body = "<w:p/>");

  // The content of w:body, or all content of w:document.
  DocxBuilder& Body(std::string_view xml);
  DocxBuilder& Document(std::string_view xml);

  DocxBuilder& Styles(std::string_view xml);
  DocxBuilder& Numbering(std::string_view xml);
  DocxBuilder& Settings(std::string_view xml);
  DocxBuilder& FontTable(std::string_view xml);
  DocxBuilder& Theme(std::string_view xml);  // the content of a:theme
  DocxBuilder& CoreProperties(std::string_view xml);
  DocxBuilder& AppProperties(std::string_view xml);

  // The part /word/<id>.xml, related from the main part as `id`.
  DocxBuilder& Header(std::string_view id, std::string_view xml);
  DocxBuilder& Footer(std::string_view id, std::string_view xml);

  // The part /word/media/<fileName> or /word/embeddings/<id>.bin, related from `source` as `id`.
  // A picture's content type follows from its extension.
  DocxBuilder& Image(std::string_view id, std::string_view fileName, ByteSpan bytes,
                     std::string_view source = kMainPart);
  DocxBuilder& OleObject(std::string_view id, ByteSpan bytes, std::string_view source = kMainPart);

  // Any part, without a relationship.
  DocxBuilder& AddPart(std::string_view name, ContentType type, ByteSpan bytes);

  // The target is written as it is given. The source "/" is the package.
  DocxBuilder& Internal(std::string_view id, RelationshipType type, std::string_view target,
                        std::string_view source = kMainPart);
  DocxBuilder& External(std::string_view id, RelationshipType type, std::string_view target,
                        std::string_view source = kMainPart);

  // The last word on an entry, be it "/[Content_Types].xml" or a relationship part. Content types
  // and relationships stay as they are.
  DocxBuilder& Raw(std::string_view name, std::string_view bytes);
  DocxBuilder& Remove(std::string_view name);

  ByteVector Build() const;

 private:
  struct Content {
    ContentType type{};
    std::string bytes;
  };

  DocxBuilder& RelatedXmlPart(std::string_view id, std::string_view name, ContentType type,
                              RelationshipType relationship, std::string_view xml);
  DocxBuilder& Relate(std::string_view id, RelationshipType type, std::string_view target,
                      std::string_view source, TargetMode mode);

  std::map<std::string, Content> m_parts;
  std::map<std::string, std::map<std::string, std::string>> m_relationships;  // by source and id
  std::map<std::string, std::optional<std::string>> m_overrides;
};

// Asking for a part or a relationship that is not there throws, and so fails the test.
class UnpackedDocx {
 public:
  explicit UnpackedDocx(ByteSpan package);

  // Sorted.
  std::vector<std::string> PartNames() const;
  // What the parts hold together.
  size_t Size() const;
  bool Has(std::string_view name) const;
  const ByteVector& Bytes(std::string_view name) const;

  // The part in a form to compare with: no XML declaration, indentation or namespace declarations,
  // attributes in single quotes, and relationship ids numbered rId1, rId2 ... in the order of the
  // part's relationships.
  std::string Xml(std::string_view name = kMainPart) const;

  // In that form: the outermost elements of a name such as "w:pPr", and the content of the first.
  std::vector<std::string> Elements(std::string_view element,
                                    std::string_view name = kMainPart) const;
  std::string ContentOf(std::string_view element, std::string_view name = kMainPart) const;

  // The Target of the relationship that Xml shows as `id`. The source "/" is the package.
  std::string Target(std::string_view id, std::string_view source = kMainPart) const;

 private:
  std::string Text(std::string_view name) const;

  std::map<std::string, ByteVector, std::less<>> m_parts;
};

}  // namespace zq
