#pragma once

#include <cstdint>
#include <vector>

#include "import/sections/section_reader.h"
#include "import/sections/sections.h"
#include "import/text/content_level.h"
#include "xml/sax_parser.h"

namespace zq {

// Consecutive rows with the same number of cells. Rows count from 1.
struct RowGroup {
  uint32_t firstRow = 0;
  uint32_t lastRow = 0;
  uint32_t cellsPerRow = 0;
};

// The shape of a table. Rows without cells are not counted.
struct TableInfo {
  uint32_t key = 0;  // the element index of its w:tbl
  uint32_t rowCount = 0;
  std::vector<RowGroup> rowGroups;
  std::vector<uint32_t> lastParagraphs;  // the element index of each cell's last w:p
};

// The first pass over a story part. It finds what the content pass has to know before it gets
// there: the sections, the story's last paragraph and the shape of each table.
class Prescan {
 public:
  Prescan(SaxParser& sax, Sections& sections, SectionReader& sectionReader)
      : m_sax(sax), m_sections(sections), m_sectionReader(sectionReader) {}

  // For w:body and the roots of the other stories. Only the main text has sections.
  void OnStoryBody(bool mainText);

  uint32_t LastParagraph() const { return m_paragraph; }

  // Null for an element that is no table of the story.
  const TableInfo* FindTableInfo(uint32_t key) const;

 private:
  struct OpenTable {
    size_t info = 0;
    uint32_t cellsInRow = 0;
  };

  void OnPrescanBodyChild();
  void OnPrescanBlock();

  void OnPrescanParagraphStart();
  void OnPrescanParagraphChild();
  void OnPrescanPPrChild();
  void OnPrescanRunChild();

  void OnPrescanTableStart();
  void OnPrescanTableEnd();
  void OnPrescanRowsChild();
  void OnPrescanRowStart();
  void OnPrescanRowEnd();
  void OnPrescanCellsChild();
  void OnPrescanCellStart();
  void OnPrescanCellEnd();

  SaxParser& m_sax;
  Sections& m_sections;
  SectionReader& m_sectionReader;
  ContentLevel m_blocks{m_sax, Handler<&Prescan::OnPrescanBlock>(this)};
  ContentLevel m_rows{m_sax, Handler<&Prescan::OnPrescanRowsChild>(this)};
  ContentLevel m_cells{m_sax, Handler<&Prescan::OnPrescanCellsChild>(this)};

  bool m_mainText = false;
  uint32_t m_paragraph = 0;  // the element index of the latest one
  bool m_endsSection = false;
  std::vector<TableInfo> m_tableInfos;  // in the order of their keys
  std::vector<OpenTable> m_openTables;
};

}  // namespace zq
