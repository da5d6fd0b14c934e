#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "import/current_format.h"
#include "import/parts/settings.h"
#include "import/tables/open_table.h"
#include "import/tables/table_text.h"
#include "import/text/paragraphs.h"

namespace zq {

// The tables that are open where the import is reading. When the outermost ends, its whole tree is
// laid out, merged and handed to the story.
class TableImportContext {
 public:
  TableImportContext(Capabilities capabilities, const DocumentSettings& settings,
                     const Theme& theme, StoryState& story, Sections& sections,
                     CurrentFormat& format, Paragraphs& paragraphs);

  // The innermost.
  OpenTable& Current() { return *m_open.back(); }

  void BeginTable(const TableInfo& info);
  void OnTableEnd();
  void OnRowEnd();
  void BeginCell();
  void OnCellEnd();

 private:
  void EndRow(TableRow& row);
  int32_t LeftInset(const TableRow& row);
  void EndTable(CTbl table);
  void FinishTree(CTbl root);

  Capabilities m_capabilities;
  const DocumentSettings& m_settings;
  CStoryBuilder& m_builder;
  const Sections& m_sections;
  CurrentFormat& m_format;
  Paragraphs& m_paragraphs;

  CellFormats m_formats;
  RowFinisher m_finisher;
  TableText m_text;
  CellArena m_cells;  // before the tables whose rows use it
  std::vector<std::unique_ptr<OpenTable>> m_open;
  std::optional<int32_t> m_leftInset;  // twips by which the outermost stands out
};

}  // namespace zq
