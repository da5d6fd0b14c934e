#pragma once

#include <cstdint>
#include <unordered_set>

#include "export/drawing/object_writer.h"
#include "export/fields/document_path.h"
#include "export/lists/list_resolver.h"
#include "export/parts/font_table.h"
#include "export/styles/export_styles.h"
#include "frame/repetition_budget.h"

namespace zq {

// What the main text, the headers and footers and the text boxes of one package have in common.
struct ExportContext {
  const DocumentPath& documentPath;
  const ExportStyles& styles;
  FontTable& fonts;
  ListResolver& lists;
  ObjectWriter& objects;
  RepetitionBudget& budget;
  std::unordered_set<const HostChunk*> writtenChunks{};
  uint32_t bookmarkCount = 0;
  int32_t defaultTabInterval = 0;  // twips, as the settings give it; 0 for no default stops
};

}  // namespace zq
