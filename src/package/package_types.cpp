#include "package/package_types.h"

#include <algorithm>

namespace zq {
namespace {

constexpr std::u16string_view kSchemaHost = u"http://schemas.openxmlformats.org/";

// The texts begin alike, so the first difference is found sooner from their ends.
bool EqualFromTheEnd(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

}  // namespace

std::optional<RelationshipType> RelTypeFromUri(std::u16string_view uri) {
  if (!uri.starts_with(kSchemaHost)) return std::nullopt;
  const std::u16string_view type = uri.substr(kSchemaHost.size());
  // Lengths tell most of them apart sooner than a binary search does.
  const auto& texts = ValueList<RelationshipType>::kTexts;
  const auto found = std::ranges::find_if(
      texts, [type](std::u16string_view text) { return EqualFromTheEnd(text, type); });
  if (found == texts.end()) return std::nullopt;
  return static_cast<RelationshipType>(found - texts.begin());
}

std::u16string RelTypeUri(RelationshipType type) {
  return std::u16string(kSchemaHost).append(ValueText(type));
}

}  // namespace zq
