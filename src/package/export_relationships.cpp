#include "package/export_relationships.h"

#include "frame/error.h"
#include "package/relationship_ids.h"

namespace zq {
namespace {

std::u16string_view MissingScheme(std::u16string_view target) {
  if (target.size() > 1 && target[1] == u':') return u"file:///";
  const bool bareHost = target.find_first_of(u"\\@") == std::u16string_view::npos &&
                        target.find(u"://") == std::u16string_view::npos;
  return bareHost ? u"http://" : u"";
}

std::u16string_view WithoutLeadingSlash(std::u16string_view name) {
  return name.starts_with(u'/') ? name.substr(1) : std::u16string_view();
}

std::u16string EscapeSpaces(std::u16string_view text) {
  std::u16string escaped;
  escaped.reserve(text.size());
  for (const char16_t unit : text) {
    if (unit == u' ') {
      escaped += u"%20";
    } else {
      escaped += unit;
    }
  }
  return escaped;
}

}  // namespace

PartName::PartName(std::u16string_view name, TargetMode mode) : m_mode(mode) {
  if (mode == TargetMode::External) m_name = MissingScheme(name);
  m_name += name;
}

std::u16string_view PartName::Folder() const {
  const size_t slash = m_name.rfind(u'/');
  return std::u16string_view(m_name).substr(0, slash == std::u16string_view::npos ? 0 : slash + 1);
}

std::u16string_view PartName::FileName() const {
  return std::u16string_view(m_name).substr(Folder().size());
}

std::u16string_view PartName::ZipName() const { return WithoutLeadingSlash(m_name); }

std::u16string_view PartName::ZipFolder() const { return WithoutLeadingSlash(Folder()); }

std::u16string RelTargetText(const PartName& source, const PartName& target) {
  const std::u16string_view name = target.Name();
  if (target.Mode() == TargetMode::External) return EscapeSpaces(name);
  const std::u16string_view base = source.Folder();
  if (base.empty() || !name.starts_with(base)) return {};
  return EscapeSpaces(name.substr(base.size()));
}

uint32_t ExportRelationships::Add(const PartName& target, RelationshipType type, uint32_t id) {
  if (id == 0) id = NextRelationshipId();
  m_list.push_back({id, type, target});
  m_ids.insert(id);
  return id;
}

void ExportRelationships::WriteRelsPart(const PartName& source, XmlPartDocument& document) const {
  const XmlElementNode root = document.CreateRootElement(pr::Relationships);
  for (const auto& [id, type, target] : m_list) {
    const std::u16string targetText = RelTargetText(source, target);
    Require(!targetText.empty(), FilterError::Internal);
    const XmlElementNode row = root.AddChildElement(pr::Relationship)
                                   .Set(Attribute::Id, FormatRelId(id))
                                   .Set(Attribute::Type, RelTypeUri(type))
                                   .Set(Attribute::Target, targetText);
    if (target.Mode() == TargetMode::External) row.Set(Attribute::TargetMode, target.Mode());
  }
}

}  // namespace zq
