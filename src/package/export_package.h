// The package that an export fills: its parts, their relationships and their content types.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "frame/bytes.h"
#include "frame/global_block.h"
#include "frame/shared_buffer.h"
#include "package/export_relationships.h"
#include "package/package_types.h"
#include "package/relationship_ids.h"
#include "package/zip_writer.h"
#include "xml/xml_writer.h"

namespace zq {

// A picture or an embedded object with its data, or any other part with its XML document. Asking
// for the one that it does not have is an internal error.
class ExportPart {
 public:
  ExportPart(PartName name, ContentType type);

  const PartName& Name() const { return m_name; }
  bool IsImageType() const { return IsImage(m_type) || m_type == ContentType::OleObject; }

  XmlPartDocument& GetXmlDocument();

  // One of the two, once. The bytes given to SetData must live until the package is saved.
  void SetData(ByteSpan data);
  void SetBuffer(SharedBuffer buffer);

  // Returns the id, which is a new one unless `id` is given.
  uint32_t AddRelationship(const PartName& target, RelationshipType type, uint32_t id = 0) {
    return m_relationships.Add(target, type, id);
  }
  bool HasRelationshipId(uint32_t id) const { return m_relationships.Has(id); }

 private:
  friend class ExportPackage;

  // Adds the document or the data to `zip`, unless that is done, and frees it.
  void MoveContentTo(ZipWriter& zip);
  // The rest of the document, into the part that `zip` has open for it.
  void EndContentIn(ZipWriter& zip);

  PartName m_name;
  ContentType m_type;
  ExportRelationships m_relationships;
  std::unique_ptr<XmlPartDocument> m_document;
  ByteSpan m_data;
  SharedBuffer m_buffer;
};

struct SubPart {
  ExportPart& part;
  XmlPartDocument& document;
  uint32_t relationshipId = 0;
};

// Owns its parts, which never move.
class ExportPackage {
 public:
  // The first part of type Document is the main part.
  ExportPart& AddPart(PartName name, ContentType type);

  // A relationship of the package itself. Returns the id, which is a new one unless `id` is given.
  uint32_t AddRelationship(const PartName& target, RelationshipType type, uint32_t id = 0) {
    return m_relationships.Add(target, type, id);
  }

  // Adds a part together with the relationship that its type calls for: from the package to the
  // document properties, and from the main part to a header, a footer, the font table, the
  // numbering, the settings or the styles.
  SubPart CreateSubPart(std::u16string_view name, ContentType type);

  // Deflates a part as far as XmlPartDocument::SaveSoFar saves it, so that a long one is never in
  // memory as a whole. One part at a time: the document of the one before is complete and gone.
  void SaveSoFar(ExportPart& part, XmlElementNode last);

  // Deflates all parts, once; their documents and elements are gone afterwards. A package that
  // cannot be saved whole is an internal error.
  void Save();

  // The ZIP image of a saved package, and its size.
  uint32_t SaveToGlobal(GlobalBlock& block) const;

 private:
  void EndBegunPart();
  void WriteContentTypes();
  void WriteContentTypeOverrides(XmlElementNode types) const;

  std::deque<ExportPart> m_parts;
  ExportPart* m_mainPart = nullptr;
  ExportPart* m_begunPart = nullptr;  // the part that the ZIP writer has open, if any
  ExportRelationships m_relationships;
  ZipWriter m_zip;
  bool m_saved = false;
};

}  // namespace zq
