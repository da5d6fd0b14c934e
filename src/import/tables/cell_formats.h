#pragma once

#include <cstdint>
#include <initializer_list>

#include "hostdoc/story/story_builder.h"
#include "import/tables/table_model.h"

namespace zq {

// A side of a cell format is its border's width and colour, and its margin.
enum class CellSide : uint8_t { Left, Top, Right, Bottom };

template <class T>
T& SideOf(Sides<T>& sides, CellSide side) {
  switch (side) {
    case CellSide::Left: return sides.left;
    case CellSide::Top: return sides.top;
    case CellSide::Right: return sides.right;
    case CellSide::Bottom: break;
  }
  return sides.bottom;
}

// The formats of cells, which are shared: an edit gives the cell another one.
class CellFormats {
 public:
  using SideList = std::initializer_list<CellSide>;

  CellFormats(Capabilities capabilities, CStoryBuilder& builder)
      : m_capabilities(capabilities), m_builder(builder) {}

  // As far as the host knows them.
  Flags<RowOption> RowOptions(bool cannotSplit, bool header) const;

  // No borders, margins or shading.
  static CellFormat DefaultCellFormat(const TableRow& row);

  // Valid until a format is set.
  const CellFormat& Of(const TableCell& cell) const {
    return m_builder.Content().m_cellFormats[cell.format];
  }
  void Set(TableCell& cell, const CellFormat& format) {
    cell.format = m_builder.InternCellFormat(format);
  }

  // The twips of the cell's width that its borders take, and those with its margins.
  int32_t BorderWidth(const TableCell& cell) const;
  int32_t FrameWidth(const TableCell& cell) const;

  void ClearFormatSides(TableCell& cell, SideList sides);
  void ClearBorders(TableCell& cell, SideList sides);
  void CopyFormatSides(TableCell& cell, const TableCell& source, SideList sides);

 private:
  Capabilities m_capabilities;
  CStoryBuilder& m_builder;
};

}  // namespace zq
