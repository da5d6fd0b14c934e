#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/bytes.h"
#include "frame/numbers.h"
#include "package/content_type_index.h"
#include "package/package_types.h"
#include "package/part_relationships.h"
#include "package/relationship_index.h"
#include "package/zip_package.h"
#include "xml/xml_events.h"

namespace zq {

enum class PartSlot {
  Document,
  Styles,
  Theme,
  Settings,
  FontTable,
  CoreProperties,
  AppProperties,
  CustomProperties,
  Numbering
};

// A DOCX package being read: its well-known parts, their content types, and the relationships of
// each part.
class PackageReader {
 public:
  // Reads the content types and finds the main parts. `bytes` must outlive the reader.
  explicit PackageReader(ByteSpan bytes);
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  // Empty when the package names no such part.
  const std::u16string& PartNameOf(PartSlot slot) const;

  // Nothing when the package lacks the part; the call fails when it is there but unreadable.
  std::optional<XmlEvents> ReadXmlPart(std::u16string_view name) const;
  std::optional<XmlEvents> ReadXmlPart(PartSlot slot) const;

  // For a part that the import can do without: nothing also when its bytes cannot be had. XML that
  // is ill-formed still fails the call.
  std::optional<XmlEvents> ReadXmlPartIfReadable(PartSlot slot) const;

  // For pictures and objects. Null when the package lacks the part; else it lasts with the reader.
  const Part* FindPart(std::u16string_view name) const { return m_package.FindPart(name); }

  uint64_t UnpackedSize() const { return m_package.UnpackedSize(); }
  size_t PartCount() const { return m_package.Parts().size(); }

  std::optional<ContentType> ContentTypeOf(std::u16string_view name) const;

  // Those of a part are parsed once, and what they give lasts as long as the reader.
  PartRelationships ReadPartRels(std::u16string_view name);
  const PartRelationships& DocumentRels() const { return m_documentRels; }

 private:
  ContentTypeIndex ReadContentTypes() const;
  const RelationshipIndex& ReadPackageRels();
  const RelationshipIndex& RelationshipsIn(const Part* part);
  void DiscoverMainParts();
  std::u16string FindMainDocument() const;

  // The name of the first part that the package is related to in this way; empty when there is
  // none.
  std::u16string FindPackageRelByType(RelationshipType type) const;

  ZipPackage m_package;
  ContentTypeIndex m_contentTypes;
  std::array<std::u16string, ToIndex(PartSlot::Numbering) + 1> m_slots;
  std::u16string m_relsExtension = u".rels";
  std::unordered_map<const Part*, RelationshipIndex> m_parsedRels;
  const RelationshipIndex* m_packageRels = nullptr;
  RepetitionBudget m_targetBudget;  // shared by the relationships of all parts
  PartRelationships m_documentRels;
};

}  // namespace zq
