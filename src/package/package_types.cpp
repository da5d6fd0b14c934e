#include "package/package_types.h"

#include <algorithm>
#include <span>

namespace zq {
namespace {

constexpr std::u16string_view kSchemaHost = u"http://schemas.openxmlformats.org/";
constexpr std::u16string_view kOfficeTypes = u"" ZQ_OFFICE_REL;
constexpr auto& kTypeTexts = ValueList<RelationshipType>::kTexts;

// Sorted texts that begin alike stand together, and the office's come first.
constexpr size_t kOfficeRows = std::ranges::count_if(
    kTypeTexts, [](std::u16string_view text) { return text.starts_with(kOfficeTypes); });
static_assert(kTypeTexts.front().starts_with(kOfficeTypes) &&
              kTypeTexts[kOfficeRows - 1].starts_with(kOfficeTypes));

// std::equal compares units as memory, where the comparisons of a view go one unit at a time.
bool SameUnits(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool BeginsWith(std::u16string_view text, std::u16string_view start) {
  return SameUnits(text.substr(0, start.size()), start);
}

}  // namespace

// Nearly every type is one of the office's, whose long common start a search need not compare.
std::optional<RelationshipType> RelTypeFromUri(std::u16string_view uri) {
  if (!BeginsWith(uri, kSchemaHost)) return std::nullopt;
  const std::u16string_view type = uri.substr(kSchemaHost.size());
  const bool isOffice = BeginsWith(type, kOfficeTypes);
  const size_t shared = isOffice ? kOfficeTypes.size() : 0;
  const size_t first = isOffice ? 0 : kOfficeRows;
  const auto rows =
      std::span(kTypeTexts).subspan(first, isOffice ? kOfficeRows : std::dynamic_extent);
  const auto row =
      std::ranges::lower_bound(rows, type.substr(shared), {},
                               [shared](std::u16string_view text) { return text.substr(shared); });
  if (row == rows.end() || !SameUnits(*row, type)) return std::nullopt;
  return static_cast<RelationshipType>(first + (row - rows.begin()));
}

std::u16string RelTypeUri(RelationshipType type) {
  return std::u16string(kSchemaHost).append(ValueText(type));
}

}  // namespace zq
