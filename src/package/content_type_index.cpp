#include "package/content_type_index.h"

#include "frame/numbers.h"

namespace zq {
namespace {

// A name means the same part with and without its leading '/'.
std::u16string_view Unrooted(std::u16string_view name) {
  return name.substr(name.starts_with(u'/') ? 1 : 0);
}

}  // namespace

ContentTypeIndex::ContentTypeIndex(const XmlEvents& events) {
  m_sax.ParsePart(events, Handler<&ContentTypeIndex::OnTypesRoot>(this));
}

std::optional<ContentType> ContentTypeIndex::ContentTypeOf(std::u16string_view partName) const {
  std::optional<ContentType> type = FindOverride(partName);
  if (!type) type = FindDefault(partName);
  return type == ContentType::XBmp || type == ContentType::MsBmp ? ContentType::Bmp : type;
}

void ContentTypeIndex::OnTypesRoot() {
  if (m_sax.Current() != ct::Types) return;
  m_sax.PushElementHandler(Handler<&ContentTypeIndex::OnContentTypeEntry>(this));
}

void ContentTypeIndex::OnContentTypeEntry() {
  if (m_sax.Current() == ct::Default) ReadRow(Attribute::Extension, m_defaults);
  if (m_sax.Current() == ct::Override) ReadRow(Attribute::PartName, m_overrides);
}

void ContentTypeIndex::ReadRow(Attribute key, Rows& rows) {
  std::u16string_view name;
  std::optional<std::u16string_view> typeText;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == key && name.empty()) name = attribute.value;
    if (attribute.id == Attribute::ContentType && !typeText) typeText = attribute.value;
  }
  const std::optional<ContentType> type = FindValue<ContentType>(typeText.value_or(u""));
  if (type && !name.empty()) rows.Add(name, *type);
}

std::optional<ContentType> ContentTypeIndex::FindOverride(std::u16string_view partName) const {
  return m_overrides.Find(partName);
}

std::optional<ContentType> ContentTypeIndex::FindDefault(std::u16string_view partName) const {
  const size_t dot = partName.find_last_of(u"./\\:");
  if (dot == std::u16string_view::npos || partName[dot] != u'.') return std::nullopt;
  return m_defaults.Find(partName.substr(dot + 1));
}

void ContentTypeIndex::Rows::Add(std::u16string_view name, ContentType type) {
  const std::u16string_view key = Unrooted(name);
  if (key.size() < kShortName) m_shortLengths.set(key.size());
  m_types.emplace(key, type);
  std::u16string& first = m_firstNames.at(ToIndex(type));
  if (first.empty()) first = name;
}

std::optional<ContentType> ContentTypeIndex::Rows::Find(std::u16string_view name) const {
  const std::u16string_view key = Unrooted(name);
  if (key.size() < kShortName && !m_shortLengths.test(key.size())) return std::nullopt;
  const auto row = m_types.find(key);
  return row != m_types.end() ? std::optional(row->second) : std::nullopt;
}

const std::u16string& ContentTypeIndex::Rows::First(ContentType type) const {
  return m_firstNames.at(ToIndex(type));
}

}  // namespace zq
