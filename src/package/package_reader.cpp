/*
 * Opens a DOCX package from its bytes and finds the name of the part for each slot. Construction
 * goes in a fixed order, from the archive to the content types, the package relationships, the
 * main document and the parts around it, and throws when the archive, the content types or the
 * document cannot be had. Later reads go by name or slot through one lookup, and relationships are
 * parsed on first use, then kept per part.
 */
#include "package/package_reader.h"

#include "frame/files.h"

namespace zq {
namespace {

// Whose relationships lead to a part.
enum class Owner { Package, Document };

// A slot is filled by the owner's relationship first; `content` is the fallback when that gives no
// name.
struct SlotRule {
  PartSlot slot{};
  Owner owner{};
  RelationshipType relationship{};
  ContentType content{};
};

// The document has no row, because the rows it owns can only be followed once it is found.
constexpr SlotRule kSlotRules[] = {
    {PartSlot::Styles, Owner::Document, RelationshipType::Styles, ContentType::Styles},
    {PartSlot::Theme, Owner::Document, RelationshipType::Theme, ContentType::Theme},
    {PartSlot::Settings, Owner::Document, RelationshipType::Settings, ContentType::Settings},
    {PartSlot::FontTable, Owner::Document, RelationshipType::FontTable, ContentType::FontTable},
    {PartSlot::Numbering, Owner::Document, RelationshipType::Numbering, ContentType::Numbering},
    {PartSlot::CoreProperties, Owner::Package, RelationshipType::CoreProperties,
     ContentType::CoreProperties},
    {PartSlot::AppProperties, Owner::Package, RelationshipType::AppProperties,
     ContentType::AppProperties},
    {PartSlot::CustomProperties, Owner::Package, RelationshipType::CustomProperties,
     ContentType::CustomProperties},
};

ZipPackage OpenPackage(ByteSpan bytes) {
  ZipPackage package;
  Require(!IsCompoundFile(bytes) && package.Open(bytes), FilterError::BadInput);
  return package;
}

// The callback also fails with ReadFailed when the data does not match its checksum, and that is
// the code ReadXmlPartIfReadable lets pass.
XmlEvents ParsePartData(const Part& part) {
  const std::optional<size_t> size = part.DataSize();
  Require(size.has_value(), FilterError::ReadFailed);
  return {*size,
          [&](MutableByteSpan buffer) { Require(part.GetData(buffer), FilterError::ReadFailed); }};
}

}  // namespace

// ReadContentTypes runs before the later members exist, so it may use nothing but m_package.
PackageReader::PackageReader(ByteSpan bytes)
    : m_package(OpenPackage(bytes)), m_contentTypes(ReadContentTypes()) {
  // The pointer stays good as m_parsedRels grows, since a rehash of the map does not move its
  // elements. This call also settles m_relsExtension, which ReadPartRels needs.
  m_packageRels = &ReadPackageRels();
  DiscoverMainParts();
}

const std::u16string& PackageReader::PartNameOf(PartSlot slot) const {
  return m_slots.at(ToIndex(slot));
}

std::optional<XmlEvents> PackageReader::ReadXmlPart(std::u16string_view name) const {
  const Part* part = name.empty() ? nullptr : FindPart(name);
  return part ? std::optional(ParsePartData(*part)) : std::nullopt;
}

std::optional<XmlEvents> PackageReader::ReadXmlPart(PartSlot slot) const {
  return ReadXmlPart(PartNameOf(slot));
}

std::optional<XmlEvents> PackageReader::ReadXmlPartIfReadable(PartSlot slot) const {
  try {
    return ReadXmlPart(slot);
  } catch (const CFError& error) {
    if (error.code != FilterError::ReadFailed) throw;
    return std::nullopt;
  }
}

std::optional<ContentType> PackageReader::ContentTypeOf(std::u16string_view name) const {
  return m_contentTypes.ContentTypeOf(name);
}

PartRelationships PackageReader::ReadPartRels(std::u16string_view name) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is the file name.
  const size_t fileName = name.rfind(u'/') + 1;
  std::u16string folder(name.substr(0, fileName));
  if (!folder.starts_with(u'/')) folder.insert(0, 1, u'/');
  // /word/document.xml has its relationships in /word/_rels/document.xml.rels.
  const std::u16string relsName = (folder + u"_rels/").append(name, fileName) + m_relsExtension;
  return {RelationshipsIn(FindPart(relsName)), std::move(folder), m_targetBudget};
}

ContentTypeIndex PackageReader::ReadContentTypes() const {
  const std::optional<XmlEvents> events = ReadXmlPart(u"[Content_Types].xml");
  Require(events.has_value(), FilterError::BadInput);
  return ContentTypeIndex(*events);
}

// A package may give its relationship parts an extension of its own.
const RelationshipIndex& PackageReader::ReadPackageRels() {
  const Part* part = FindPart(u"_rels/" + m_relsExtension);
  const std::u16string& extension = m_contentTypes.FirstDefault(ContentType::Relationships);
  if (!part && !extension.empty()) {
    part = FindPart(u"_rels/." + extension);
    if (part) m_relsExtension = u"." + extension;
  }
  return RelationshipsIn(part);
}

// A missing part holds no relationships.
const RelationshipIndex& PackageReader::RelationshipsIn(const Part* part) {
  // Null is a key like any other, so parts without relationships share one empty index.
  if (const auto known = m_parsedRels.find(part); known != m_parsedRels.end()) return known->second;
  return m_parsedRels.try_emplace(part, part ? ParsePartData(*part) : XmlEvents()).first->second;
}

std::u16string PackageReader::FindPackageRelByType(RelationshipType type) const {
  // Left as written: FindPart drops a leading slash, so a target read from the package root needs
  // no folder in front.
  return std::u16string(m_packageRels->FirstInternalTarget(type));
}

void PackageReader::DiscoverMainParts() {
  std::u16string& document = m_slots.at(ToIndex(PartSlot::Document));
  document = FindMainDocument();
  Require(!document.empty(), FilterError::BadInput);
  m_documentRels = ReadPartRels(document);

  for (const SlotRule& rule : kSlotRules) {
    std::u16string& name = m_slots.at(ToIndex(rule.slot));
    name = rule.owner == Owner::Package ? FindPackageRelByType(rule.relationship)
                                        : m_documentRels.FindPartRelByType(rule.relationship);
    // A relationship's target is taken without a look whether the part exists; only an empty name
    // falls back to the content type.
    if (name.empty()) name = m_contentTypes.FirstOverride(rule.content);
  }
}

// Here, unlike for the other parts, the content type wins over the relationship.
std::u16string PackageReader::FindMainDocument() const {
  for (const ContentType type :
       {ContentType::Document, ContentType::Template, ContentType::MacroTemplate}) {
    const std::u16string& name = m_contentTypes.FirstOverride(type);
    if (!name.empty()) return name;
  }
  return FindPackageRelByType(RelationshipType::OfficeDocument);
}

}  // namespace zq
