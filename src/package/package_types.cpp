#include "package/package_types.h"

#include <algorithm>

namespace zq {
namespace {

constexpr std::u16string_view kSchemaHost = u"http://schemas.openxmlformats.org/";

}  // namespace

std::optional<RelationshipType> RelTypeFromUri(std::u16string_view uri) {
  if (!uri.starts_with(kSchemaHost)) return std::nullopt;
  // The texts begin alike, so their lengths tell them apart sooner than a binary search does.
  const auto& texts = ValueList<RelationshipType>::kTexts;
  const auto found = std::ranges::find(texts, uri.substr(kSchemaHost.size()));
  if (found == texts.end()) return std::nullopt;
  return static_cast<RelationshipType>(found - texts.begin());
}

std::u16string RelTypeUri(RelationshipType type) {
  return std::u16string(kSchemaHost).append(ValueText(type));
}

}  // namespace zq
