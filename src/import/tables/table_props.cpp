/*
 * Fills the property records from the token lists of styles, and passes values down from table to
 * row and from row to cell. The apply functions walk a list in order, so a later token overrides
 * an earlier one with the same key, and they skip keys they don't know. The setters and width
 * helpers bring numbers into range, and the markup reader uses them too, so styles and markup obey
 * the same limits.
 */
#include "import/tables/table_props.h"

#include <algorithm>
#include <cstdlib>

namespace zq {
namespace {

constexpr int64_t kWholeWidth = 5000;  // fiftieths of a percent
constexpr int32_t kLargestBand = 3;

// Clamping comes before the cast, which would turn a negative size into a huge one: -2 gives 0,
// and 7 gives 3.
uint32_t BandSize(int32_t size) { return static_cast<uint32_t>(std::clamp(size, 0, kLargestBand)); }

}  // namespace

int32_t ResolveWidthValue(WidthValue width, int32_t total) {
  if (width.type != WidthType::Pct) return width.TwipsOrZero();
  // The product is formed in 64 bits, as two large 32-bit factors would overflow. Half the divisor
  // is added to round: 3333 of a total of 1000 is (3333000 + 2500) / 5000 = 667.
  return Saturate<int32_t>((int64_t{width.value} * total + kWholeWidth / 2) / kWholeWidth);
}

WidthValue ValidatedWidth(WidthValue width) {
  // Only the value is tested, so a percentage of 0 loses its type as well.
  return width.value > 0 ? width : WidthValue{WidthType::Auto, 0};
}

void TablePropsRec::SetColumnBandSize(int32_t size) { columnBandSize = BandSize(size); }

void TablePropsRec::SetRowBandSize(int32_t size) { rowBandSize = BandSize(size); }

void RowPropsRec::InitFromTable(const TablePropsRec& table) {
  // The casts limit the copy to the shared base, so the row's own fields, such as its height and
  // cnf, stay as they are.
  static_cast<SharedRowProps&>(*this) = static_cast<const SharedRowProps&>(table);
  if (!justification) justification = table.justification;
}

void RowPropsRec::SetHeight(RowHeight given) {
  // Widening before std::abs matters because the lowest 32-bit value has no positive counterpart
  // in 32 bits. Rules other than Auto are treated alike, and the sign is dropped.
  height = given.rule == HeightRule::Auto ? 0 : Saturate<int16_t>(std::abs(int64_t{given.value}));
}

void CellPropsRec::InheritFromRow(const RowPropsRec& row) {
  using Margins = Sides<int32_t>;
  // This replaces the cell's mask, so parts set on the cell before this call are lost.
  cnf = row.cnf;
  for (const auto side : {&Margins::left, &Margins::top, &Margins::right, &Margins::bottom}) {
    // Sides are decided one by one: a cell that sets only its top margin still gets the other
    // three from the row.
    if (margins.*side == kUnsetMargin) margins.*side = row.margins.*side;
  }
  if (!shading) shading = row.shading;
}

void CellPropsRec::AddHorizontalMerge(std::optional<MergeValue> value) {
  // An empty optional equals neither value, so an unknown merge text requests nothing.
  if (value == MergeValue::Restart) request.Set(MergeRequest::HorizontalRestart);
  if (value == MergeValue::Continue) request.Set(MergeRequest::HorizontalContinue);
}

void CellPropsRec::AddVerticalMerge(std::optional<MergeValue> value) {
  if (value == MergeValue::Restart) request.Set(MergeRequest::VerticalRestart);
  if (value == MergeValue::Continue) request.Set(MergeRequest::VerticalContinue);
}

void ApplyTblPrTokens(TablePropsRec& table, const TokenList& tokens) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::jc: table.justification = token.Value().As<Justification>(); break;
      case Element::shd: table.shading = token.Shading(); break;
      case Element::tblCellMar: ReplayMargin(table.margins, token); break;
      case Element::tblInd: table.indent = token.Width().TwipsOrZero(); break;
      case Element::tblLook: table.look = Flags<TableLook>::FromBits(token.Value().Bits()); break;
      case Element::tblStyleColBandSize: table.SetColumnBandSize(token.Value().Int()); break;
      case Element::tblStyleRowBandSize: table.SetRowBandSize(token.Value().Int()); break;
      case Element::tblW: table.width = ValidatedWidth(token.Width()); break;
      default: break;
    }
  }
}

void ApplyTrPrTokens(RowPropsRec& row, const TokenList& tokens) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::jc: row.justification = token.Value().As<Justification>(); break;
      case Element::cantSplit: row.cannotSplit = token.Value().On(); break;
      case Element::tblHeader: row.header = token.Value().On(); break;
      case Element::gridBefore: row.gridBefore = token.Value().Int(); break;
      case Element::trHeight: row.SetHeight(token.Height()); break;
      // Not passed through ValidatedWidth, so a width of 0 keeps its type here.
      case Element::wBefore: row.widthBefore = token.Width(); break;
      default: break;
    }
  }
}

// Leaves givesFormat alone, since that flag speaks of the cell's own markup and these tokens come
// from a style.
void ApplyTcPrTokens(CellPropsRec& cell, const TokenList& tokens) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::gridSpan: cell.gridSpan = token.Value().Int(); break;
      case Element::hMerge: cell.AddHorizontalMerge(token.Value().As<MergeValue>()); break;
      case Element::vMerge: cell.AddVerticalMerge(token.Value().As<MergeValue>()); break;
      case Element::vAlign: cell.alignment = token.Value().As<CellVerticalAlignment>(); break;
      case Element::shd: cell.shading = token.Shading(); break;
      case Element::tcMar: ReplayMargin(cell.margins, token); break;
      case Element::tcW: cell.width = ValidatedWidth(token.Width()); break;
      default: break;
    }
  }
}

}  // namespace zq
