#include "export/parts/settings_writer.h"

#include <algorithm>
#include <map>
#include <optional>

#include "hostdoc/records/document_records.h"

namespace zq {

namespace {

// Of a format whose last two stops are left ones on a grid, as default stops are.
std::optional<int32_t> IntervalOf(const HostTabs& tabs) {
  const auto end = std::ranges::find(tabs, HostTab{});
  if (end - tabs.begin() < 2) return std::nullopt;
  const HostTab& last = end[-1];
  const HostTab& before = end[-2];
  const int32_t interval = last.position - before.position;
  const bool onGrid = interval > 0 && last.position % interval == 0;
  if (last.kind != HostTabKind::Left || before.kind != HostTabKind::Left || !onGrid) {
    return std::nullopt;
  }
  return interval;
}

}  // namespace

int32_t CheckDefaultTabs(const HostChunk& firstChunk) {
  const size_t formats = firstChunk.ParaFormatCount();
  std::map<int32_t, size_t> uses;
  for (size_t number = 1; number <= formats; ++number) {
    const HostTabs tabs = firstChunk.ParaFormat(number).tabs;
    const HostTab first = tabs.front();
    const bool hasNone =
        first.kind != HostTabKind::RightMargin && first.position == HostTab::kUnused;
    if (hasNone && formats >= 2) return 0;
    if (const std::optional<int32_t> interval = IntervalOf(tabs)) ++uses[*interval];
  }
  const auto most = std::ranges::max_element(
      uses, [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == uses.end() ? kHostTabInterval : most->first;
}

// The part is always written, since readers assume an interval without it that need not be ours.
void WriteSettingsPart(ExportPackage& package, const ExportSettings& settings) {
  const XmlElementNode root = package.CreateSubPart(kSettingsPartName, ContentType::Settings)
                                  .document.CreateRootElement(w::settings);
  // Readers draw the page background only when the settings ask them to; the host always draws it.
  if (settings.showsBackground) root.AddChildElement(w::displayBackgroundShape);
  if (!settings.bordersSurroundHeader) root.AddChildElement(w::bordersDoNotSurroundHeader);
  if (!settings.bordersSurroundFooter) root.AddChildElement(w::bordersDoNotSurroundFooter);
  root.AddValChild(w::defaultTabStop, settings.defaultTabInterval);
}

}  // namespace zq
