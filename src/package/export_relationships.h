#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "package/package_types.h"
#include "xml/value_lists.h"
#include "xml/xml_writer.h"

namespace zq {

// What a relationship points to: a part of the package, or a URL or file outside it.
class PartName {
 public:
  PartName() = default;

  // A part's name begins with '/'. An external target is a URL or a path, which is written as a
  // URI that names the same file.
  explicit PartName(std::u16string_view name, TargetMode mode = TargetMode::Internal);

  const std::u16string& Name() const { return m_name; }
  TargetMode Mode() const { return m_mode; }

  // Up to and including the last '/', and what follows it.
  std::u16string_view Folder() const;
  std::u16string_view FileName() const;

  // Without the leading '/'; empty when there is none.
  std::u16string_view ZipName() const;
  std::u16string_view ZipFolder() const;

 private:
  std::u16string m_name;
  TargetMode m_mode = TargetMode::Internal;
};

// The Target attribute. Empty when an internal target is not in or below the source's folder.
std::u16string RelTargetText(const PartName& source, const PartName& target);

struct ExportRelationship {
  uint32_t id = 0;
  RelationshipType type{};
  PartName target;
};

// The relationships of one part, or of the package, in the order of their creation.
class ExportRelationships {
 public:
  // Returns the id, which is a new one when `id` is 0.
  uint32_t Add(const PartName& target, RelationshipType type, uint32_t id);

  bool Has(uint32_t id) const { return m_ids.contains(id); }
  bool Empty() const { return m_list.empty(); }

  // A target that cannot be expressed is an internal error.
  void WriteRelsPart(const PartName& source, XmlPartDocument& document) const;

 private:
  std::vector<ExportRelationship> m_list;
  std::unordered_set<uint32_t> m_ids;
};

}  // namespace zq
