#include "package/export_relationships.h"

#include "frame/error.h"
#include "frame/strings.h"
#include "package/links.h"
#include "package/relationship_ids.h"

namespace zq {
namespace {

// Writes each of `units` as an escape. Names have few of them, so what lies between is copied
// whole.
std::u16string Escape(std::u16string_view text, std::u16string_view units) {
  constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
  std::u16string escaped;
  escaped.reserve(text.size());
  for (size_t next = text.find_first_of(units); next != std::u16string_view::npos;
       next = text.find_first_of(units)) {
    const char16_t unit = text[next];
    escaped.append(text.substr(0, next));
    ((escaped += u'%') += kHexDigits[unit >> 4]) += kHexDigits[unit & 0xF];
    text.remove_prefix(next + 1);
  }
  return escaped.append(text);
}

std::u16string EscapeSpaces(std::u16string_view text) { return Escape(text, u" "); }

// The parser tidies what it reads, which would change a file's name here: it gives only the kind.
LinkKind KindOfLink(std::u16string_view link) {
  std::u16string scratch(link);
  return ParseLinkTarget(scratch).kind;
}

// A URL stays as it is. A path becomes the URI of the same file, in which an escape, a query or a
// fragment would be misread: a relative path stays relative, a drive's gets "file:///" and a
// share's "file:///" before its two slashes.
std::u16string ExternalTarget(std::u16string_view link) {
  const LinkKind kind = KindOfLink(link);
  if (kind == LinkKind::Url || kind == LinkKind::None) return EscapeSpaces(link);
  std::u16string path(link);
  ReplaceChar(path, u'\\', u'/');
  const bool isLocal = kind == LinkKind::DrivePath || kind == LinkKind::UncPath;
  return (isLocal ? u"file:///" : u"") + Escape(path, u" #%?");
}

std::u16string_view WithoutLeadingSlash(std::u16string_view name) {
  return name.starts_with(u'/') ? name.substr(1) : std::u16string_view();
}

}  // namespace

PartName::PartName(std::u16string_view name, TargetMode mode)
    : m_name(mode == TargetMode::External ? ExternalTarget(name) : std::u16string(name)),
      m_mode(mode) {}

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
  if (target.Mode() == TargetMode::External) return std::u16string(name);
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
