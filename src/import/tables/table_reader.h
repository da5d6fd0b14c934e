/*
 * Declares the reader that ties the markup of tables to the import context, which holds the open
 * tables, and to the reader of their properties. It keeps references to its collaborators, so they
 * must outlive it.
 */
#pragma once

#include "import/fields/bookmarks.h"
#include "import/tables/table_import_context.h"
#include "import/tables/table_props_reader.h"
#include "import/text/content_level.h"
#include "import/text/prescan.h"
#include "xml/sax_parser.h"

namespace zq {

// Follows the markup of tables, rows and cells.
class TableReader {
 public:
  TableReader(SaxParser& sax, const StyleSheet& styles, const Prescan& prescan,
              Bookmarks& bookmarks, TableImportContext& tables)
      : m_sax(sax),
        m_prescan(prescan),
        m_bookmarks(bookmarks),
        m_tables(tables),
        m_props(sax, styles, tables) {}

  // `blockContent` reads the paragraphs and tables in the cells.
  void OnTableStart(ElementHandler blockContent);

 private:
  void OnTableChild();
  void OnTableContentChild();
  void OnRowStart();
  void OnRowChild();
  void OnRowCellChild();
  void OnCellStart();
  void OnCellChild();

  SaxParser& m_sax;
  const Prescan& m_prescan;
  Bookmarks& m_bookmarks;
  TableImportContext& m_tables;
  TablePropsReader m_props;
  // Inside a wrapper the handler is OnTableContentChild, not OnTableChild, so a tblPr or tblGrid
  // there is not read as the table's. The initializer uses m_sax, which must therefore be declared
  // earlier.
  ContentLevel m_rows{m_sax, Handler<&TableReader::OnTableContentChild>(this)};
  ContentLevel m_cells{m_sax, Handler<&TableReader::OnRowCellChild>(this)};
  // Unset until the first OnTableStart.
  ElementHandler m_blockContent;
};

}  // namespace zq
