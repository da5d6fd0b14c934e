#pragma once

#include <cstdint>

#include "hostdoc/records/formats.h"
#include "import/properties/para_props.h"
#include "import/properties/run_props.h"

namespace zq {

// What the paragraphs of a table cell need to know about it.
struct OpenCell {
  // With a table style its paragraphs start from these, else from the document's defaults.
  bool styled = false;
  ParaProps m_cellParaProps;
  RunProps m_cellRunProps;

  uint32_t lastParagraph = 0;  // its element index
};

// The formatting in force where the import is reading.
struct CurrentFormat {
  ParaProps m_defaultParaProps;
  RunProps m_defaultRunProps;

  ParaProps m_paraProps;
  RunProps m_runProps;
  RunProps m_paraRunProps;  // what each run of the paragraph starts from

  HostParaFormat hostParaFormat;
  bool listParagraph = false;

  const OpenCell* cell = nullptr;  // the innermost; kept by the table import

  void RestoreDefaults() {
    m_paraProps = m_defaultParaProps;
    m_runProps = m_defaultRunProps;
  }

  // Only in a cell that is styled.
  void RestoreCellFormats() {
    m_paraProps = cell->m_cellParaProps;
    m_runProps = cell->m_cellRunProps;
  }
};

}  // namespace zq
