#include "package/package_types.h"

namespace zq {
namespace {

constexpr std::u16string_view kSchemaHost = u"http://schemas.openxmlformats.org/";

}  // namespace

std::optional<RelationshipType> RelTypeFromUri(std::u16string_view uri) {
  if (!uri.starts_with(kSchemaHost)) return std::nullopt;
  return FindValue<RelationshipType>(uri.substr(kSchemaHost.size()));
}

std::u16string RelTypeUri(RelationshipType type) {
  return std::u16string(kSchemaHost).append(ValueText(type));
}

}  // namespace zq
