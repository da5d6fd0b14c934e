// The properties of a table, a row and a cell, as a style and the markup set them.
#pragma once

#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>

#include "frame/numbers.h"
#include "import/styles/tokens.h"
#include "import/tables/table_model.h"

namespace zq {

inline constexpr size_t kTableStylePartCount = ValueList<TableStylePart>::kTexts.size();

// The parts of a table to which a row or a cell belongs.
class CnfMask {
 public:
  bool Has(TableStylePart part) const { return m_parts[ToIndex(part)]; }
  void Set(TableStylePart part, bool on = true) { m_parts[ToIndex(part)] = on; }
  bool operator==(const CnfMask&) const = default;

 private:
  std::bitset<kTableStylePartCount> m_parts;
};

// `total` is what a percentage refers to. Twips; 0 when the width is left open.
int32_t ResolveWidthValue(WidthValue width, int32_t total);

// A preferred width of nothing, or of less, is an automatic one.
WidthValue ValidatedWidth(WidthValue width);

// What w:tblPr sets for every row, and w:tblPrEx for one.
struct SharedRowProps {
  static constexpr int32_t kStandardMargin = 108;

  Flags<TableLook> look{TableLook::FirstRow, TableLook::FirstColumn, TableLook::NoVerticalBands};
  int32_t indent = 0;
  BorderSet borders{kInheritedBorder};
  Sides<int32_t> margins{kStandardMargin, 0, kStandardMargin, 0};
  ShadingRec shading;

  bool operator==(const SharedRowProps&) const = default;
};

struct TablePropsRec : SharedRowProps {
  void SetColumnBandSize(int32_t size);
  void SetRowBandSize(int32_t size);

  uint32_t columnBandSize = 0;  // 0: no bands
  uint32_t rowBandSize = 0;
  std::optional<Justification> justification = Justification::Left;
  WidthValue width;
};

struct RowPropsRec : SharedRowProps {
  void InitFromTable(const TablePropsRec& table);
  void SetHeight(RowHeight given);

  std::optional<Justification> justification;
  WidthValue widthBefore;
  int32_t gridBefore = 0;
  CnfMask cnf;
  int16_t height = 0;  // the host knows only a least height; 0 is none
  bool cannotSplit = false;
  bool header = false;
  // Whether the row's own markup had properties. Without, the row has what the table, the style
  // and the parts of the table that it belongs to give it.
  bool givenByMarkup = false;

  bool operator==(const RowPropsRec&) const = default;
};

struct CellPropsRec {
  static constexpr int32_t kUnsetMargin = std::numeric_limits<int32_t>::min();

  void InheritFromRow(const RowPropsRec& row);
  void AddHorizontalMerge(std::optional<MergeValue> value);
  void AddVerticalMerge(std::optional<MergeValue> value);

  WidthValue width;
  BorderSet borders{kInheritedBorder};
  Sides<int32_t> margins{kUnsetMargin, kUnsetMargin, kUnsetMargin, kUnsetMargin};
  std::optional<ShadingRec> shading;
  CnfMask cnf;
  int32_t gridSpan = 1;
  std::optional<CellVerticalAlignment> alignment;
  Flags<MergeRequest> request;
  uint32_t columnInBand = 0;  // from 1; 0 outside the bands
  // Whether the cell's own markup gave any of what its format is made of: borders, margins,
  // shading or alignment. Without, the row, the style and the cell's place give all of it.
  bool givesFormat = false;
};

struct TableRecords {
  TablePropsRec m_tableProps;
  RowPropsRec m_rowProps;
  CellPropsRec m_cellProps;
};

// These leave out the borders, which are the same at every use: TableStyle has them.
void ApplyTblPrTokens(TablePropsRec& table, const TokenList& tokens);
void ApplyTrPrTokens(RowPropsRec& row, const TokenList& tokens);
void ApplyTcPrTokens(CellPropsRec& cell, const TokenList& tokens);

}  // namespace zq
