// The markup of tables in few words. Their page leaves 9000 twips for the text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/import_helpers.h"
#include "support/markup.h"

namespace zq::table_fixture {

using Texts = std::vector<std::u16string>;
using Extents = std::vector<std::pair<int32_t, int32_t>>;

inline const std::string kRestart = "<w:vMerge w:val='restart'/>";
// Without a value the element continues the merge, which is why tests can compare a cell's markup
// with this very string.
inline const std::string kContinue = "<w:vMerge/>";
inline const std::string kAcrossRestart = "<w:hMerge w:val='restart'/>";
inline const std::string kAcross = "<w:hMerge/>";

inline std::string Width(const std::string& element, int64_t width,
                         const std::string& type = "dxa") {
  return "<w:" + element + " w:w='" + std::to_string(width) + "' w:type='" + type + "'/>";
}

inline std::string Span(int64_t columns) { return Val("gridSpan", std::to_string(columns)); }

// A width in whole points.
inline std::string Line(const std::string& side, int points) {
  // The size is in eighths of a point: 3 points are written as 24, and the tests expect them back
  // as 60 twips.
  return "<w:" + side + " w:val='single' w:sz='" + std::to_string(points * 8) + "'/>";
}

// The content goes in as it is, so text with markup characters would have to be escaped by the
// caller.
inline std::string Wrap(const std::string& element, const std::string& content) {
  return "<w:" + element + ">" + content + "</w:" + element + ">";
}

inline std::string P(const std::string& text) { return Wrap("p", Wrap("r", Wrap("t", text))); }

inline std::string CellOf(const std::string& content, const std::string& props = "") {
  // The properties come first in the cell, and their element is written even when empty. Content
  // without a paragraph is passed on unchanged, which lets tests make cells that have none.
  return Wrap("tc", Wrap("tcPr", props) + content);
}

inline std::string Cell(const std::string& text, const std::string& props = "") {
  return CellOf(P(text), props);
}

inline std::string Row(const std::string& cells, const std::string& props = "") {
  return Wrap("tr", Wrap("trPr", props) + cells);
}

inline std::string Table(const std::vector<int>& grid, const std::string& rows,
                         const std::string& props = "") {
  std::string columns;
  for (const int width : grid) columns += "<w:gridCol w:w='" + std::to_string(width) + "'/>";
  return Wrap("tbl", Wrap("tblPr", props) + Wrap("tblGrid", columns) + rows);
}

inline DocxBuilder OnPage(const std::string& body) {
  // The page is 11000 wide and loses 1000 on either side, hence 9000. The empty paragraph keeps a
  // table from being the last block before the section's properties.
  return DocxBuilder(body +
                     "<w:p/><w:sectPr><w:pgSz w:w='11000' w:h='16000'/>"
                     "<w:pgMar w:left='1000' w:right='1000'/></w:sectPr>");
}

inline BlockView ImportTables(const std::string& body, uint16_t version = kHostVersion17) {
  return Import(OnPage(body), HostInfo(version));
}

// The position and the width of each cell.
inline Extents ExtentsOf(const TableView& table) {
  Extents extents;
  // Absorbed cells are listed too, in their order in the row.
  for (const CellView& cell : table.cells) extents.emplace_back(cell.record.x, cell.record.width);
  return extents;
}

}  // namespace zq::table_fixture
