#pragma once

#include "import/properties/borders.h"
#include "import/tables/table_import_context.h"
#include "import/tables/table_style.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads the properties elements of a table into the records of the innermost open one.
//
// The host has no use for the direction of a table, its layout algorithm or what a row leaves out
// at its end, so these are not read.
class TablePropsReader {
 public:
  TablePropsReader(SaxParser& sax, const StyleSheet& styles, TableImportContext& tables)
      : m_sax(sax), m_styles(styles), m_tables(tables), m_borders(sax) {}

  void OnTblGridChild();
  void OnTblPrChild();
  void OnTblPrExChild();
  void OnTrPrChild();
  void OnTcPrChild();

 private:
  TableRecords& Records() { return m_tables.Current().Records(); }

  void ReadSharedRowProperty(SharedRowProps& props);
  void ReadJustification(std::optional<Justification>& justification);
  std::optional<MergeValue> ReadMergeValue();
  WidthValue ReadWidthAttrs();

  void BeginBorders(BorderSet& target);
  void OnBordersEnd();
  void BeginMargins(Sides<int32_t>& target);
  void OnCellMarginChild();

  SaxParser& m_sax;
  TableStyles m_styles;
  TableImportContext& m_tables;
  BorderReader m_borders;

  // What the borders or margins element in hand belongs to.
  BorderSet* m_borderTarget = nullptr;
  Sides<int32_t>* m_marginTarget = nullptr;
};

}  // namespace zq
