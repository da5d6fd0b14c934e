#include "import/text/prescan.h"

#include <algorithm>

namespace zq {

void Prescan::OnStoryBody(bool mainText) {
  m_mainText = mainText;
  m_paragraph = 0;
  m_tableInfos.clear();
  m_sax.PushElementHandler(Handler<&Prescan::OnPrescanBodyChild>(this));
}

const TableInfo* Prescan::FindTableInfo(uint32_t key) const {
  const auto info = std::partition_point(m_tableInfos.begin(), m_tableInfos.end(),
                                         [key](const TableInfo& each) { return each.key < key; });
  return info != m_tableInfos.end() && info->key == key ? &*info : nullptr;
}

void Prescan::OnPrescanBodyChild() {
  if (m_mainText && m_sax.Current() == w::sectPr) {
    m_sectionReader.OnPrescanSectPrStart();
  } else {
    OnPrescanBlock();
  }
}

void Prescan::OnPrescanBlock() {
  switch (m_sax.Current()) {
    case w::p: OnPrescanParagraphStart(); break;
    case w::tbl: OnPrescanTableStart(); break;
    default: m_blocks.EnterWrapper(); break;
  }
}

void Prescan::OnPrescanParagraphStart() {
  m_paragraph = m_sax.ElementIndex();
  m_endsSection = false;
  if (m_mainText) m_sax.PushElementHandler(Handler<&Prescan::OnPrescanParagraphChild>(this));
}

void Prescan::OnPrescanParagraphChild() {
  if (m_sax.Current() == w::pPr) {
    m_sax.PushElementHandler(Handler<&Prescan::OnPrescanPPrChild>(this));
  } else if (m_endsSection && m_sax.Current() == w::r) {
    m_sax.PushElementHandler(Handler<&Prescan::OnPrescanRunChild>(this));
  }
}

void Prescan::OnPrescanPPrChild() {
  // The content pass ends one section at a paragraph, however many it names.
  if (m_sax.Current() != w::sectPr || m_endsSection) return;
  m_endsSection = true;
  m_sectionReader.OnPrescanSectPrStart();
}

void Prescan::OnPrescanRunChild() {
  switch (m_sax.Current()) {
    case w::t:
      if (m_sax.HoldsText()) m_sections.Current().endsWithText = true;
      break;
    case w::tab:
    case w::cr:
    case w::noBreakHyphen:
    case w::softHyphen: m_sections.Current().endsWithText = true; break;
    default: break;
  }
}

void Prescan::OnPrescanTableStart() {
  m_openTables.push_back({m_tableInfos.size(), 0});
  m_tableInfos.emplace_back().key = m_sax.ElementIndex();
  m_sax.SetElementHandlers(m_rows.Content(), Handler<&Prescan::OnPrescanTableEnd>(this));
}

void Prescan::OnPrescanTableEnd() { m_openTables.pop_back(); }

void Prescan::OnPrescanRowsChild() {
  if (!m_rows.EnterWrapper() && m_sax.Current() == w::tr) OnPrescanRowStart();
}

void Prescan::OnPrescanRowStart() {
  m_openTables.back().cellsInRow = 0;
  m_sax.SetElementHandlers(m_cells.Content(), Handler<&Prescan::OnPrescanRowEnd>(this));
}

void Prescan::OnPrescanRowEnd() {
  const auto [index, cells] = m_openTables.back();
  if (cells == 0) return;
  TableInfo& table = m_tableInfos[index];
  const uint32_t row = ++table.rowCount;
  if (!table.rowGroups.empty() && table.rowGroups.back().cellsPerRow == cells) {
    table.rowGroups.back().lastRow = row;
  } else {
    table.rowGroups.push_back({row, row, cells});
  }
}

void Prescan::OnPrescanCellsChild() {
  if (!m_cells.EnterWrapper() && m_sax.Current() == w::tc) OnPrescanCellStart();
}

void Prescan::OnPrescanCellStart() {
  ++m_openTables.back().cellsInRow;
  // A cell without a paragraph is given one, so no earlier paragraph may pass for the last.
  m_paragraph = m_sax.ElementIndex();
  m_sax.SetElementHandlers(m_blocks.Content(), Handler<&Prescan::OnPrescanCellEnd>(this));
}

void Prescan::OnPrescanCellEnd() {
  m_tableInfos[m_openTables.back().info].lastParagraphs.push_back(m_paragraph);
}

}  // namespace zq
