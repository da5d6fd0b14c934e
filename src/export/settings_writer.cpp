/*
 * Chooses the document's default tab interval from the paragraph formats of the first chunk, and
 * writes the settings part from the finished settings.
 */
#include "export/settings_writer.h"

#include "hostdoc/document_records.h"

namespace zq {

int32_t CheckDefaultTabs(const HostChunk& firstChunk) {
  const size_t formats = firstChunk.ParaFormatCount();
  // A single format proves nothing, so the host's interval is kept even if that format has no
  // stops.
  if (formats < 2) return kHostTabInterval;
  for (size_t number = 1; number <= formats; ++number) {
    const HostTab first = firstChunk.ParaFormat(number).tabs.front();
    // One format without any stop is enough to turn default stops off for the whole document.
    if (first.kind != HostTabKind::RightMargin && first.position == HostTab::kUnused) return 0;
  }
  return kHostTabInterval;
}

// The part is always needed: neither interval is the one that readers assume without it.
void WriteSettingsPart(ExportPackage& package, const ExportSettings& settings) {
  const XmlElementNode root = package.CreateSubPart(kSettingsPartName, ContentType::Settings)
                                  .document.CreateRootElement(w::settings);
  // The schema wants both border options before w:defaultTabStop.
  if (!settings.bordersSurroundHeader) root.AddChildElement(w::bordersDoNotSurroundHeader);
  if (!settings.bordersSurroundFooter) root.AddChildElement(w::bordersDoNotSurroundFooter);
  root.AddValChild(w::defaultTabStop, settings.defaultTabInterval);
}

}  // namespace zq
