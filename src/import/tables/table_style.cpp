/*
 * Applies a table style by replaying its token lists onto records and text properties. The
 * constructor looks up the lists for the parts of a table once and stores them by rising priority,
 * so the apply methods need only one pass in which later parts override earlier ones. Whole-table
 * values are meant as the base, with the conditional ones laid over them. Styles are built on
 * first use and then kept.
 */
#include "import/tables/table_style.h"

namespace zq {
namespace {

using enum TableStylePart;

// By rising priority.
constexpr TableStylePart ConditionalFormatOrder[] = {Band1Horz, Band2Horz, Band1Vert, Band2Vert,
                                                     FirstCol,  LastCol,   FirstRow,  LastRow,
                                                     NwCell,    NeCell,    SwCell,    SeCell};

// The result points into the style record, which has to outlive it. Null means that the style has
// nothing for the part.
const PropertyLists* ListsOf(const StyleRecord& style, TableStylePart part) {
  const auto found = style.m_conditional.find(part);
  return found == style.m_conditional.end() ? nullptr : &found->second;
}

void ReplayBorders(BorderSet& target, const TokenList& tokens) {
  for (const Token& token : tokens) {
    if (token.key == Element::tblBorders || token.key == Element::tcBorders) {
      ReplayTableBorder(target, token);
    }
  }
}

void ReplayTableLists(TableRecords& records, const PropertyLists& lists) {
  ApplyTblPrTokens(records.m_tableProps, lists[PropertyKind::Table]);
  ApplyTrPrTokens(records.m_rowProps, lists[PropertyKind::Row]);
  ApplyTcPrTokens(records.m_cellProps, lists[PropertyKind::Cell]);
}

void ReplayTextLists(ParaProps& paraProps, RunProps& runProps, const PropertyLists& lists) {
  ReplayParaProps(paraProps, lists[PropertyKind::Paragraph]);
  ReplayRunProps(runProps, lists[PropertyKind::Run], Toggle::No);
}

}  // namespace

TableStyle::TableStyle(const StyleRecord& style)
    : m_style(style), m_wholeTable(ListsOf(style, WholeTable)) {
  ReplayBorders(m_tableBorders, style.m_tokens[PropertyKind::Table]);
  // Replayed second, so that the whole-table part wins over the style's own borders.
  if (m_wholeTable) ReplayBorders(m_tableBorders, (*m_wholeTable)[PropertyKind::Table]);

  // Walking the parts in priority order gives m_conditionals its order. For a cell in both the
  // first column and the first row, FirstCol is replayed first and FirstRow then overrides it.
  for (const TableStylePart part : ConditionalFormatOrder) {
    const PropertyLists* lists = ListsOf(style, part);
    if (!lists) continue;
    m_conditionals.push_back({.part = part, .lists = lists});
    // Only the cell list counts here; borders in the part's table list are not taken up.
    ReplayBorders(m_conditionals.back().cellBorders, (*lists)[PropertyKind::Cell]);
  }
}

void TableStyle::ApplyTableStyle(TableRecords& records) const {
  ReplayTableLists(records, m_style.m_tokens);
  if (m_wholeTable) ReplayTableLists(records, *m_wholeTable);
}

void TableStyle::ApplyTableStyleFormats(ParaProps& paraProps, RunProps& runProps) const {
  // Both arguments are overwritten, so this has to run before ApplyConditionalParaRunProps, whose
  // changes would otherwise be lost.
  paraProps = m_style.m_paraProps;
  runProps = m_style.m_runProps;
  if (m_wholeTable) ReplayTextLists(paraProps, runProps, *m_wholeTable);
}

// The row's cnf must be filled in beforehand. `table` is changed too, so a caller that still needs
// the table's plain values must pass a copy.
void TableStyle::ApplyRowConditionalFormats(TablePropsRec& table, RowPropsRec& row) const {
  for (const Conditional& conditional : m_conditionals) {
    if (!row.cnf.Has(conditional.part)) continue;
    ApplyTblPrTokens(table, (*conditional.lists)[PropertyKind::Table]);
    ApplyTrPrTokens(row, (*conditional.lists)[PropertyKind::Row]);
  }
}

void TableStyle::ApplyCellConditionalFormats(CellPropsRec& cell) const {
  for (const Conditional& conditional : m_conditionals) {
    if (!cell.cnf.Has(conditional.part)) continue;
    ApplyTcPrTokens(cell, (*conditional.lists)[PropertyKind::Cell]);
  }
}

void TableStyle::ApplyConditionalParaRunProps(CnfMask cnf, ParaProps& paraProps,
                                              RunProps& runProps) const {
  for (const Conditional& conditional : m_conditionals) {
    if (cnf.Has(conditional.part)) ReplayTextLists(paraProps, runProps, *conditional.lists);
  }
}

const TableStyle* TableStyles::Find(std::u16string_view id) {
  const uint32_t number = m_sheet.FindStyleById(id);
  // Number 0 stands for an id that was not found.
  if (number == 0 || m_sheet[number].m_type != StyleType::Table) return nullptr;
  // try_emplace builds the style only if the number is new. Nodes of a std::map don't move, so
  // pointers handed out earlier stay valid as more styles are added.
  return &m_byNumber.try_emplace(number, m_sheet[number]).first->second;
}

}  // namespace zq
