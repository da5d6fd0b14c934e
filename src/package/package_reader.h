#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/bytes.h"
#include "package/package_types.h"
#include "xml/value_lists.h"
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

struct RelationshipRow {
  RelationshipType type{};
  std::u16string target;
  std::optional<TargetMode> mode = TargetMode::Internal;  // nothing for an unknown text
};

// A DOCX package being read: its well-known parts, their content types, and the relationships of
// the part whose story is being imported.
class PackageReader {
 public:
  // Reads the content types and finds the main parts; the main document's relationships are current
  // afterwards. `bytes` must outlive the reader.
  explicit PackageReader(ByteSpan bytes);

  // Empty when the package names no such part.
  const std::u16string& PartNameOf(PartSlot slot) const;

  // Nothing when the package lacks the part; the call fails when it is there but unreadable.
  std::optional<XmlEvents> ReadXmlPart(std::u16string_view name) const;
  std::optional<XmlEvents> ReadXmlPart(PartSlot slot) const;

  std::optional<ContentType> ContentTypeOf(std::u16string_view name) const;

  // Makes the relationships of this part the current ones.
  void ReadPartRels(std::u16string_view name);
  const RelationshipRow* FindPartRelById(std::u16string_view id) const;
  std::u16string ResolvePartTarget(std::u16string_view target) const;
};

}  // namespace zq
