/*
 * Reads the content types part once, in the constructor, into one table of defaults by extension
 * and one of overrides by part name. Lookups afterwards try the override first and fall back on
 * the extension.
 */
#include "package/content_type_index.h"

#include <algorithm>

#include "frame/numbers.h"

namespace zq {
namespace {

// A name means the same part with and without its leading '/'.
std::u16string_view Unrooted(std::u16string_view name) {
  // Takes off one '/' at most, so "/word/document.xml" and "word/document.xml" share a key.
  return name.substr(name.starts_with(u'/') ? 1 : 0);
}

}  // namespace

ContentTypeIndex::ContentTypeIndex(const XmlEvents& events) {
  m_sax.ParsePart(events, Handler<&ContentTypeIndex::OnTypesRoot>(this));
}

std::optional<ContentType> ContentTypeIndex::ContentTypeOf(std::u16string_view partName) const {
  std::optional<ContentType> type = FindOverride(partName);
  if (!type) type = FindDefault(partName);
  // Only this answer folds the bitmap types together; the tables keep them apart, so First still
  // tells them from each other. An empty optional equals neither and passes through.
  return type == ContentType::XBmp || type == ContentType::MsBmp ? ContentType::Bmp : type;
}

void ContentTypeIndex::OnTypesRoot() {
  // Under another root no handler is pushed, and both tables stay empty.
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
  // A row of unknown type is dropped whole, so it neither hides a later row for the same name nor
  // keeps an override from falling back on its default.
  if (type && !name.empty()) rows.Add(name, *type);
}

std::optional<ContentType> ContentTypeIndex::FindOverride(std::u16string_view partName) const {
  return m_overrides.Find(partName);
}

std::optional<ContentType> ContentTypeIndex::FindDefault(std::u16string_view partName) const {
  // The extension follows the last '.', unless a separator of folders or of a drive comes after it.
  const auto isStop = [](char16_t unit) {
    return unit == u'.' || unit == u'/' || unit == u'\\' || unit == u':';
  };
  // The search runs from the end. In "a.png" it stops at index 1, rend() - stop is 2, and
  // substr(2) is "png"; "a.b/c" stops at the '/' and has no extension.
  const auto stop = std::find_if(partName.rbegin(), partName.rend(), isStop);
  if (stop == partName.rend() || *stop != u'.') return std::nullopt;
  return m_defaults.Find(partName.substr(partName.rend() - stop));
}

void ContentTypeIndex::Rows::Add(std::u16string_view name, ContentType type) {
  const std::u16string_view key = Unrooted(name);
  if (key.size() < kShortName) m_shortLengths.set(key.size());
  // emplace leaves an existing key alone, which is what makes the first row count. The first name
  // is kept as written, with any leading '/'.
  m_types.emplace(key, type);
  std::u16string& first = m_firstNames.at(ToIndex(type));
  if (first.empty()) first = name;
}

std::optional<ContentType> ContentTypeIndex::Rows::Find(std::u16string_view name) const {
  const std::u16string_view key = Unrooted(name);
  // With "word/document.xml" as the only row, just bit 17 is set, so a name of 21 units returns
  // here without a map lookup. The size check must come first, for the bitset ends at kShortName.
  if (key.size() < kShortName && !m_shortLengths.test(key.size())) return std::nullopt;
  const auto row = m_types.find(key);
  return row != m_types.end() ? std::optional(row->second) : std::nullopt;
}

const std::u16string& ContentTypeIndex::Rows::First(ContentType type) const {
  return m_firstNames.at(ToIndex(type));
}

}  // namespace zq
