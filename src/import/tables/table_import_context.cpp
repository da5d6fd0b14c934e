#include "import/tables/table_import_context.h"

#include <algorithm>
#include <utility>

#include "frame/limits.h"
#include "import/tables/horizontal_merges.h"
#include "import/tables/nested_rebuild.h"
#include "import/tables/row_joiner.h"
#include "import/tables/table_emitter.h"
#include "import/tables/table_layout.h"

namespace zq {
namespace {

// The markup needs a paragraph after a nested table; the host does not, unless it anchors a frame.
bool EndsWithSpareParagraph(const TableCell& cell, const StoryContent& story) {
  if (cell.nested.empty() || story.Length() != cell.nested.back().range.last + 1) return false;
  return story.m_frameAnchors.empty() || story.m_frameAnchors.back().position < story.Length();
}

}  // namespace

TableImportContext::TableImportContext(Capabilities capabilities, const DocumentSettings& settings,
                                       const Theme& theme, StoryState& story, Sections& sections,
                                       CurrentFormat& format, Paragraphs& paragraphs)
    : m_capabilities(capabilities),
      m_settings(settings),
      m_builder(story.builder),
      m_sections(sections),
      m_format(format),
      m_paragraphs(paragraphs),
      m_formats(capabilities, story.builder),
      m_finisher(capabilities, theme, story.builder, m_formats),
      m_text(story, sections) {}

void TableImportContext::BeginTable(const TableInfo& info) {
  if (m_open.empty()) m_leftInset.reset();
  TableGrid grid(m_open.empty() ? limits::kMaxGridColumns : limits::kMaxNestedGridColumns,
                 m_sections.ComputeTextWidth());
  m_open.push_back(
      std::make_unique<OpenTable>(info, std::move(grid), m_finisher, m_cells, m_builder.Length()));
  m_format.RestoreDefaults();
}

void TableImportContext::OnTableEnd() {
  std::optional<CTbl> table = Current().FinishLevel(m_builder.Length());
  m_open.pop_back();
  m_format.cell = m_open.empty() ? nullptr : &Current().CellContext();
  if (table) EndTable(std::move(*table));
}

// A nested table waits in its cell for the outermost one to end.
void TableImportContext::EndTable(CTbl table) {
  if (m_open.empty()) {
    FinishTree(std::move(table));
    m_cells.Release();
  } else {
    Current().CurrentCell().nested.push_back(std::move(table));
  }
}

void TableImportContext::FinishTree(CTbl root) {
  TableLayouter(m_formats).Layout(root, m_sections.ComputeTextWidth());
  if (m_capabilities.Has(Capability::VerticalMerges)) {
    RowJoiner(m_formats).ResolveVMergeRegions(root);
  } else if (m_capabilities.Has(Capability::NestedTables)) {
    NestedRebuild(m_formats).RebuildVMergesAsNestedTables(root);
  }
  m_text.FollowCells(root);
  TableEmitter(m_builder).Emit(root);
}

void TableImportContext::OnRowEnd() {
  if (TableRow* row = Current().FinishRow()) EndRow(*row);
}

void TableImportContext::EndRow(TableRow& row) {
  const int32_t inset = m_open.size() == 1 ? LeftInset(row) : 0;
  if (row.justification == Justification::Left) {
    row.leftOffset = Saturate<int32_t>(int64_t{Current().Records().m_rowProps.indent} - inset);
  }
  if (m_capabilities.Has(Capability::HorizontalMerges)) {
    ExpandHMergeRow(row, m_formats);
  } else {
    CollapseHMergeRow(row, m_formats);
  }
}

// The indent of an outermost table is that of the text in its first cell, not that of its edge.
int32_t TableImportContext::LeftInset(const TableRow& row) {
  if (!m_leftInset) {
    const int32_t border = m_settings.TableInsetCoversBorder()
                               ? m_formats.Of(row.cells.front()).borderWidths.left.Get()
                               : 0;
    m_leftInset = std::max(Current().FirstCellProps().margins.left, border / 2);
  }
  return *m_leftInset;
}

void TableImportContext::BeginCell() {
  Current().BeginCell(m_builder.Length());
  m_format.cell = &Current().CellContext();
}

void TableImportContext::OnCellEnd() {
  const TableCell& cell = Current().CurrentCell();
  const Position length = m_builder.Length();
  if (length < cell.range.first) {
    m_paragraphs.InsertEmptyParagraph();
  } else if (EndsWithSpareParagraph(cell, m_builder.Content())) {
    m_builder.DeleteRange({length, length});
  }
  Current().EndCell(m_builder.Length());
}

}  // namespace zq
