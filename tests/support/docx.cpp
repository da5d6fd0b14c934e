/*
 * Builds DOCX packages from XML fragments, and takes packages apart into XML that can be compared
 * as text. DocxBuilder gathers parts, relationships and overrides in maps; Build alone derives the
 * content types and relationship parts from them and zips the result. UnpackedDocx reads all parts
 * when it is constructed and normalizes XML anew on each request. The helpers scan for tags and
 * double-quoted attributes by hand instead of parsing, so they depend on the way the XML was
 * written.
 */
#include "support/docx.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "frame/strings.h"
#include "package/zip_package.h"
#include "package/zip_writer.h"
#include "xml/names.h"

namespace zq {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string text;
  (text.append(pieces), ...);
  return text;
}

// '/word/document.xml' gives '/word/_rels/document.xml.rels', and '/' gives '/_rels/.rels', the
// relationships of the package.
std::string RelsNameOf(std::string_view source) {
  const size_t file = source.rfind('/') + 1;
  return Join(source.substr(0, file), "_rels/", source.substr(file), ".rels");
}

// Enough for a value in single quotes, where double quotes and '>' may stand as they are.
std::string Quoted(std::string_view value) {
  std::string text = "'";
  for (const char byte : value) {
    switch (byte) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '\'': text += "&apos;"; break;
      default: text += byte;
    }
  }
  return text + "'";
}

// Each declaration starts with a space, so the result can go straight after an element's name.
std::string UsualDeclarations() {
  using enum Namespace;
  std::string text;
  const auto declare = [&](std::string_view prefix, std::string_view uri) {
    text += Join(" xmlns:", prefix, "='", uri, "'");
  };
  for (const Namespace space :
       {Word, Relationships, WordDrawing, Drawing, Picture, Vml, VmlOffice, VmlWord, CoreProperties,
        Dc, DcTerms, VariantTypes, SchemaInstance}) {
    declare(PrefixOf(space), UriOf(space));
  }
  declare("mc", UriOf(Compatibility));
  declare("m", UriOf(Math));
  const std::string extensions = "http://schemas.microsoft.com/office/word/2010/";
  declare("w14", extensions + "wordml");
  declare("wp14", extensions + "wordprocessingDrawing");
  declare("wps", extensions + "wordprocessingShape");
  declare("wpg", extensions + "wordprocessingGroup");
  return text;
}

std::string WrapUnprefixed(std::string_view root, Namespace space, std::string_view content) {
  // Inserts right after the root's name, at offset 11 for 'Properties', since the name follows one
  // bracket.
  return WrapXml(root, content).insert(1 + root.size(), Join(" xmlns='", UriOf(space), "'"));
}

ContentType ImageTypeOf(std::string_view fileName) {
  using enum ContentType;
  const std::map<std::string_view, ContentType> types = {
      {"bmp", Bmp}, {"emf", Emf},  {"gif", Gif},   {"jpeg", Jpeg}, {"jpg", Jpeg},
      {"png", Png}, {"tif", Tiff}, {"tiff", Tiff}, {"wmf", Wmf}};
  // The lookup is case-sensitive. Without a dot, npos plus 1 wraps to 0 and the whole name is
  // looked up.
  const auto found = types.find(fileName.substr(fileName.rfind('.') + 1));
  return found == types.end() ? UnknownImage : found->second;
}

// The values of an attribute throughout XML that our writer saved.
std::vector<std::string> AttributeValues(std::string_view xml, std::string_view attribute) {
  // The space in front keeps 'Id' from matching the end of 'styleId'.
  const std::string lead = Join(" ", attribute, "=\"");
  std::vector<std::string> values;
  for (size_t at = xml.find(lead); at != kNotFound; at = xml.find(lead, at)) {
    at += lead.size();
    values.emplace_back(xml.substr(at, xml.find('"', at) - at));
  }
  return values;
}

using StableIds = std::map<std::string, std::string, std::less<>>;

std::string NormalValue(std::string_view value, const StableIds& ids) {
  if (const auto id = ids.find(value); id != ids.end()) return id->second;
  std::string text;
  // NormalTag puts the value in single quotes, so an apostrophe needs escaping.
  for (const char byte : value) text += byte == '\'' ? "&apos;" : std::string(1, byte);
  return text;
}

// Each turn handles one attribute and cuts the tag after its closing quote, so the first double
// quote left opens the next value. With x7 mapped to rId1, the attribute r:id="x7" becomes
// r:id='rId1'.
std::string NormalTag(std::string_view tag, const StableIds& ids) {
  std::string text;
  for (size_t open = tag.find('"'); open != kNotFound; open = tag.find('"')) {
    const size_t name = tag.rfind(' ', open);
    const size_t close = tag.find('"', open + 1);
    text += tag.substr(0, name);
    if (!tag.substr(name).starts_with(" xmlns")) {
      const std::string value = NormalValue(tag.substr(open + 1, close - open - 1), ids);
      text += Join(tag.substr(name, open - name), "'", value, "'");
    }
    tag.remove_prefix(close + 1);
  }
  return text.append(tag);
}

bool IsEndTag(std::string_view tag) { return tag.starts_with("</"); }
bool IsStartTag(std::string_view tag) { return !IsEndTag(tag) && !tag.ends_with("/>"); }

// Calls visit(text before the tag, tag). Our writer escapes every '<' and '>' outside markup.
template <class Visit>
void ForEachTag(std::string_view xml, Visit visit) {
  for (size_t open = xml.find('<'); open != kNotFound; open = xml.find('<')) {
    // If there is no '>', npos plus 1 wraps to 0, which a real tag end cannot be.
    const size_t end = xml.find('>', open) + 1;
    if (end == 0) throw std::runtime_error("a tag is not closed");
    visit(xml.substr(0, open), xml.substr(open, end - open));
    xml.remove_prefix(end);
  }
}

std::string NormalXml(std::string_view xml, const StableIds& ids) {
  std::string normal;
  bool afterStartTag = false;
  ForEachTag(xml, [&](std::string_view text, std::string_view tag) {
    if (tag.starts_with("<?")) return;
    // Text between a start tag and the end tag right after it is content, even if it is just a
    // line break or a tab. Elsewhere such text counts as indentation and is dropped, but spaces
    // are kept.
    const bool isLeafText = afterStartTag && IsEndTag(tag);
    if (isLeafText || text.find_first_not_of("\r\n\t") != kNotFound) normal += text;
    normal += NormalTag(tag, ids);
    afterStartTag = IsStartTag(tag);
  });
  return normal;
}

}  // namespace

std::string WrapXml(std::string_view root, std::string_view content) {
  return Join("<", root, UsualDeclarations(), ">", content, "</", root, ">");
}

DocxBuilder::DocxBuilder(std::string_view body) {
  // The package's own relationship to the main part. Its target is relative to the package root,
  // hence without the leading slash.
  Body(body).Internal("document", RelationshipType::OfficeDocument, kMainPart.substr(1), "/");
}

// Writes the same part as Document, and AddPart replaces a part of the same name, so the later
// call wins.
DocxBuilder& DocxBuilder::Body(std::string_view xml) {
  return Document(Join("<w:body>", xml, "</w:body>"));
}

DocxBuilder& DocxBuilder::Document(std::string_view xml) {
  return AddPart(kMainPart, ContentType::Document, BytesOf<char>(WrapXml("w:document", xml)));
}

// Fixed ids such as 'styles' share the main part's map with the ids that callers choose for
// headers or images, and a repeated id replaces the earlier relationship.
DocxBuilder& DocxBuilder::Styles(std::string_view xml) {
  return RelatedXmlPart("styles", "/word/styles.xml", ContentType::Styles, RelationshipType::Styles,
                        WrapXml("w:styles", xml));
}

DocxBuilder& DocxBuilder::Numbering(std::string_view xml) {
  return RelatedXmlPart("numbering", "/word/numbering.xml", ContentType::Numbering,
                        RelationshipType::Numbering, WrapXml("w:numbering", xml));
}

DocxBuilder& DocxBuilder::Settings(std::string_view xml) {
  return RelatedXmlPart("settings", "/word/settings.xml", ContentType::Settings,
                        RelationshipType::Settings, WrapXml("w:settings", xml));
}

DocxBuilder& DocxBuilder::FontTable(std::string_view xml) {
  return RelatedXmlPart("fontTable", "/word/fontTable.xml", ContentType::FontTable,
                        RelationshipType::FontTable, WrapXml("w:fonts", xml));
}

DocxBuilder& DocxBuilder::Theme(std::string_view xml) {
  return RelatedXmlPart("theme", "/word/theme/theme1.xml", ContentType::Theme,
                        RelationshipType::Theme, WrapXml("a:theme", xml));
}

DocxBuilder& DocxBuilder::CoreProperties(std::string_view xml) {
  return RelatedXmlPart("core", "/docProps/core.xml", ContentType::CoreProperties,
                        RelationshipType::CoreProperties, WrapXml("cp:coreProperties", xml));
}

DocxBuilder& DocxBuilder::AppProperties(std::string_view xml) {
  return RelatedXmlPart("app", "/docProps/app.xml", ContentType::AppProperties,
                        RelationshipType::AppProperties,
                        WrapUnprefixed("Properties", Namespace::ExtendedProperties, xml));
}

DocxBuilder& DocxBuilder::Header(std::string_view id, std::string_view xml) {
  return RelatedXmlPart(id, Join("/word/", id, ".xml"), ContentType::Header,
                        RelationshipType::Header, WrapXml("w:hdr", xml));
}

DocxBuilder& DocxBuilder::Footer(std::string_view id, std::string_view xml) {
  return RelatedXmlPart(id, Join("/word/", id, ".xml"), ContentType::Footer,
                        RelationshipType::Footer, WrapXml("w:ftr", xml));
}

DocxBuilder& DocxBuilder::Image(std::string_view id, std::string_view fileName, ByteSpan bytes,
                                std::string_view source) {
  // Relative to the source's folder, so it suits a source directly in /word/.
  const std::string target = Join("media/", fileName);
  AddPart("/word/" + target, ImageTypeOf(fileName), bytes);
  return Internal(id, RelationshipType::Image, target, source);
}

DocxBuilder& DocxBuilder::OleObject(std::string_view id, ByteSpan bytes, std::string_view source) {
  const std::string target = Join("embeddings/", id, ".bin");
  AddPart("/word/" + target, ContentType::OleObject, bytes);
  return Internal(id, RelationshipType::OleObject, target, source);
}

DocxBuilder& DocxBuilder::AddPart(std::string_view name, ContentType type, ByteSpan bytes) {
  m_parts[std::string(name)] = {type, std::string(bytes.begin(), bytes.end())};
  return *this;
}

DocxBuilder& DocxBuilder::Internal(std::string_view id, RelationshipType type,
                                   std::string_view target, std::string_view source) {
  return Relate(id, type, target, source, TargetMode::Internal);
}

DocxBuilder& DocxBuilder::External(std::string_view id, RelationshipType type,
                                   std::string_view target, std::string_view source) {
  return Relate(id, type, target, source, TargetMode::External);
}

DocxBuilder& DocxBuilder::Raw(std::string_view name, std::string_view bytes) {
  m_overrides[std::string(name)] = bytes;
  return *this;
}

DocxBuilder& DocxBuilder::Remove(std::string_view name) {
  // Leaves an entry without a value, which tells Build to omit the part; with no entry at all, the
  // generated bytes would go in.
  m_overrides[std::string(name)].reset();
  return *this;
}

DocxBuilder& DocxBuilder::RelatedXmlPart(std::string_view id, std::string_view name,
                                         ContentType type, RelationshipType relationship,
                                         std::string_view xml) {
  constexpr std::string_view kMainFolder = "/word/";
  AddPart(name, type, BytesOf(xml));
  // Parts under /word/ are related from the main part, relative to its folder:
  // '/word/theme/theme1.xml' becomes 'theme/theme1.xml'. Others are related from the package, so
  // '/docProps/core.xml' becomes 'docProps/core.xml'.
  return name.starts_with(kMainFolder) ? Internal(id, relationship, name.substr(kMainFolder.size()))
                                       : Internal(id, relationship, name.substr(1), "/");
}

DocxBuilder& DocxBuilder::Relate(std::string_view id, RelationshipType type,
                                 std::string_view target, std::string_view source,
                                 TargetMode mode) {
  // Rows are stored ready-made under source and id, so Build writes them in the order of the ids,
  // not of the calls.
  m_relationships[std::string(source)][std::string(id)] = Join(
      "<Relationship Id=", Quoted(id), " Type=", Quoted(ToUtf8(RelTypeUri(type))),
      " Target=", Quoted(target), mode == TargetMode::External ? " TargetMode='External'/>" : "/>");
  return *this;
}

// Merges into a copy of the overrides, so the builder stays unchanged and can be extended or built
// again.
ByteVector DocxBuilder::Build() const {
  // What is in a map first stays, so the overrides win.
  auto entries = m_overrides;
  const auto typeAttribute = [](ContentType type) {
    return " ContentType=" + Quoted(ToUtf8(ValueText(type)));
  };
  std::string types = Join("<Default Extension='rels'", typeAttribute(ContentType::Relationships),
                           "/><Default Extension='xml'", typeAttribute(ContentType::Xml), "/>");
  for (const auto& [name, part] : m_parts) {
    entries.emplace(name, part.bytes);
    types += Join("<Override PartName=", Quoted(name), typeAttribute(part.type), "/>");
  }
  entries.emplace("/[Content_Types].xml", WrapUnprefixed("Types", Namespace::ContentTypes, types));
  for (const auto& [source, rows] : m_relationships) {
    std::string xml;
    for (const auto& [id, row] : rows) xml += row;
    entries.emplace(RelsNameOf(source),
                    WrapUnprefixed("Relationships", Namespace::PackageRelationships, xml));
  }

  ZipWriter zip;
  for (const auto& [name, bytes] : entries) {
    // ZIP entries have no leading slash. The first character is cut whatever it is, so names must
    // start with '/'.
    if (bytes) zip.AddPart(FromUtf8(name).value().substr(1), BytesOf<char>(*bytes));
  }
  ByteVector image(zip.SizeToWrite());
  zip.WriteTo(image);
  return image;
}

UnpackedDocx::UnpackedDocx(ByteSpan package) {
  ZipPackage zip;
  if (!zip.Open(package)) throw std::runtime_error("not a ZIP file");
  // Puts the slash in front again, so that names look the same as in DocxBuilder.
  for (const Part& part : zip.Parts()) m_parts[Join("/", part.GetName())] = part.GetData().value();
}

std::vector<std::string> UnpackedDocx::PartNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : m_parts) names.push_back(name);
  return names;
}

size_t UnpackedDocx::Size() const {
  size_t size = 0;
  for (const auto& [name, bytes] : m_parts) size += bytes.size();
  return size;
}

bool UnpackedDocx::Has(std::string_view name) const { return m_parts.contains(name); }

// The reference points into this object and is good only as long as the object lives.
const ByteVector& UnpackedDocx::Bytes(std::string_view name) const {
  const auto found = m_parts.find(name);
  if (found == m_parts.end()) throw std::runtime_error(Join("no part ", name));
  return found->second;
}

std::string UnpackedDocx::Text(std::string_view name) const {
  const ByteVector& bytes = Bytes(name);
  return {bytes.begin(), bytes.end()};
}

std::string UnpackedDocx::Xml(std::string_view name) const {
  // A relationship part is numbered by its own rows, so it shows the same ids as the part it
  // belongs to.
  const std::string relsName = name.ends_with(".rels") ? std::string(name) : RelsNameOf(name);
  StableIds ids;
  for (const std::string& id : AttributeValues(Has(relsName) ? Text(relsName) : "", "Id")) {
    // Ids 'x7' and 'a2', in this order, become rId1 and rId2, so a comparison does not depend on
    // the ids the writer picked.
    ids.emplace(id, "rId" + std::to_string(ids.size() + 1));
  }
  return NormalXml(Text(name), ids);
}

std::vector<std::string> UnpackedDocx::Elements(std::string_view element,
                                                std::string_view name) const {
  std::vector<std::string> found;
  // Counts the elements open within the current match; 0 means outside one. Inside, everything is
  // appended, so a nested element of the same name stays part of the outer one.
  int depth = 0;
  ForEachTag(Xml(name), [&](std::string_view text, std::string_view tag) {
    if (depth > 0) {
      found.back().append(text).append(tag);
    } else if (tag.substr(1, tag.find_first_of(" />") - 1) == element) {
      // The name is compared whole, so 'w:p' does not find 'w:pPr'. An end tag yields an empty
      // name, as its slash comes right after the bracket.
      found.emplace_back(tag);
    } else {
      return;
    }
    // A self-closing match leaves the depth at 0 and is complete at once.
    depth += IsStartTag(tag) ? 1 : IsEndTag(tag) ? -1 : 0;
  });
  return found;
}

std::string UnpackedDocx::ContentOf(std::string_view element, std::string_view name) const {
  const std::vector<std::string> found = Elements(element, name);
  if (found.empty()) throw std::runtime_error(Join("no element ", element, " in ", name));
  const std::string& xml = found.front();
  // If the first tag is all there is, the element closes itself and has no content. Otherwise the
  // last '<' begins its end tag.
  const size_t start = xml.find('>') + 1;
  return start == xml.size() ? "" : xml.substr(start, xml.rfind('<') - start);
}

std::string UnpackedDocx::Target(std::string_view id, std::string_view source) const {
  // Undoes the numbering in Xml: rId2 is the second row, at index 1. This holds as long as each
  // row has both an Id and a Target; a number past the last row makes at() throw.
  const size_t number = std::stoul(std::string(id.substr(std::string_view("rId").size())));
  return AttributeValues(Text(RelsNameOf(source)), "Target").at(number - 1);
}

}  // namespace zq
