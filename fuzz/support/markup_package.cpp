/*
 * Builds a DOCX package by expanding each outermost node of a markup tree to XML and handing it to
 * the builder under the part that its name selects. BuildPackage first gives the main part its
 * fixed objects, then takes the nodes in order, all drawing on one size budget. A node whose name
 * selects nothing adds no part, but its size and nested tables still count in the result.
 */
#include "support/markup_package.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "support/docx.h"
#include "support/media.h"

namespace zq {
namespace {

// Enough for more than one chunk of paragraphs, and little enough to stay quick.
constexpr size_t kMaxXmlSize = 400000;

void AddObjects(DocxBuilder& docx, std::string_view source) {
  static const ByteVector storage = MakeOleStorage();
  static const ByteVector png = MakePng();
  docx.Image("png", "a.png", png, source)
      .Image("wmf", "b.wmf", MakePlaceableWmf(), source)
      .Image("emf", "c.emf", MakeEmf(), source)
      .Image("jpeg", "d.jpeg", NoiseBytes(20), source)
      .OleObject("ole", storage, source)
      .External("linked", RelationshipType::Image, "file:///C:/base/a%20b.png", source)
      .External("url", RelationshipType::Hyperlink, "https://example.org/a#b", source);
}

// Gives false for an element that is no such part.
bool AddSinglePart(DocxBuilder& docx, const std::string& root, std::string_view xml) {
  static const std::map<std::string, DocxBuilder& (DocxBuilder::*)(std::string_view)> kParts = {
      {"w:document", &DocxBuilder::Document},
      {"w:styles", &DocxBuilder::Styles},
      {"w:numbering", &DocxBuilder::Numbering},
      {"w:settings", &DocxBuilder::Settings},
      {"w:fonts", &DocxBuilder::FontTable},
      {"a:theme", &DocxBuilder::Theme},
      {"cp:coreProperties", &DocxBuilder::CoreProperties},
      {"Properties", &DocxBuilder::AppProperties}};
  const auto part = kParts.find(root);
  if (part != kParts.end()) (docx.*part->second)(xml);
  return part != kParts.end();
}

// <link id='...' target='...'/> is one more external relationship of the main part.
void AddLink(DocxBuilder& docx, std::map<std::string, std::string> attributes) {
  // A missing attribute becomes an empty string in this copy of the map, and the tree stays as it
  // is. The reference survives the insertion of "target", since a std::map never moves its
  // elements.
  const std::string& id = attributes["id"];
  docx.External(id, id == "linked" ? RelationshipType::Image : RelationshipType::Hyperlink,
                attributes["target"]);
}

// Two start tags with no end tag between them mean nesting: "<w:tbl><w:tbl>" gives true, while
// "<w:tbl></w:tbl><w:tbl>" gives false. Longer names such as w:tblPr, and the empty element
// "<w:tbl/>", are passed over.
bool NestsTables(std::string_view xml) {
  constexpr std::string_view kName = "w:tbl";
  bool inTable = false;
  for (size_t at = 0; (at = xml.find(kName, at)) != std::string_view::npos; at += kName.size()) {
    const std::string_view rest = xml.substr(at + kName.size());
    if (at == 0 || (!rest.starts_with('>') && !rest.starts_with(' '))) continue;
    const bool opens = xml[at - 1] == '<';
    if (std::exchange(inTable, opens) && opens) return true;
  }
  return false;
}

}  // namespace

MarkupPackage BuildPackage(const MarkupNode& root) {
  MarkupPackage package;
  // Number gives 1 without the attribute, and the cast keeps the low eight bits, so bits='257'
  // also gives 1.
  if (!root.children.empty()) {
    package.hostBits = static_cast<uint8_t>(root.children.front().Number("bits"));
  }
  DocxBuilder docx;
  AddObjects(docx, kMainPart);
  int headers = 0;
  int footers = 0;
  for (const MarkupNode& part : root.children) {
    // A part can overshoot its share. Without the clamp the subtraction would then wrap round to a
    // huge budget; with it the budget is 0, and later parts are written without repetition.
    const std::string xml =
        ExpandMarkup(part, kMaxXmlSize - std::min(package.xmlSize, kMaxXmlSize));
    package.xmlSize += xml.size();
    package.nestsTables |= NestsTables(xml);
    if (AddSinglePart(docx, part.name, xml)) continue;
    if (part.name == "w:hdr") docx.Header("header" + std::to_string(++headers), xml);
    if (part.name == "w:ftr") docx.Footer("footer" + std::to_string(++footers), xml);
    if (part.name == "link") AddLink(docx, part.attributes);
  }
  // The first header is numbered 1 above, so this part exists as soon as the count is not 0.
  if (headers > 0) AddObjects(docx, "/word/header1.xml");
  package.bytes = docx.Build();
  return package;
}

}  // namespace zq
