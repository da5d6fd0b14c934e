#include "hostdoc/host/object_names.h"

#include <algorithm>

#include "frame/strings.h"

namespace zq {
namespace {

constexpr std::u16string_view kIdPrefix = u"_zq_id_";
constexpr char16_t kIdEnd = u'_';
constexpr std::u16string_view kHiddenPrefixes[] = {u"_Hlk", u"_Hlt", u"_Ref", u"_Toc"};
constexpr char16_t kHiddenStart = u'_';
static_assert(std::ranges::all_of(kHiddenPrefixes, [](std::u16string_view prefix) {
  return prefix.front() == kHiddenStart;
}));

}  // namespace

bool IsHiddenBookmarkName(std::u16string_view name) {
  // Most names are the document's own, and few of those begin as all of the prefixes do.
  if (name.empty() || name.front() != kHiddenStart) return false;
  return std::ranges::any_of(kHiddenPrefixes, [name](std::u16string_view prefix) {
    return name.size() > prefix.size() && name.starts_with(prefix);
  });
}

bool IsIgnoreBookmarkName(std::u16string_view name) { return name.starts_with(kIgnorePrefix); }

bool IsIdBookmarkName(std::u16string_view name) { return name.starts_with(kIdPrefix); }

std::u16string AddIdPrefix(std::u16string_view name, uint32_t number) {
  std::u16string result(kIdPrefix);
  result += IntToWide(number);
  result += kIdEnd;
  result += name;
  return result;
}

std::u16string_view ParseIdBookmarkName(std::u16string_view name) {
  if (!IsIdBookmarkName(name)) return name;
  name.remove_prefix(kIdPrefix.size());
  const size_t end = name.find(kIdEnd);
  return end == std::u16string_view::npos ? name : name.substr(end + 1);
}

}  // namespace zq
