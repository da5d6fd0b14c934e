#pragma once

#include <cstdint>

#include "hostdoc/formats.h"
#include "import/para_props.h"
#include "import/run_props.h"

namespace zq {

// What the paragraphs of a table cell need to know about it.
struct OpenCell {
  // With a table style its paragraphs start from these, else from the document's defaults.
  bool styled = false;
  ParaProps paraProps;
  RunProps runProps;

  uint32_t lastParagraph = 0;  // its element index
};

// The formatting in force where the import is reading.
struct CurrentFormat {
  ParaProps defaultParaProps;
  RunProps defaultRunProps;

  ParaProps paraProps;
  RunProps runProps;
  RunProps paraRunProps;  // what each run of the paragraph starts from

  HostParaFormat hostParaFormat;
  bool listParagraph = false;

  const OpenCell* cell = nullptr;  // the innermost; kept by the table import

  void RestoreDefaults() {
    paraProps = defaultParaProps;
    runProps = defaultRunProps;
  }
};

}  // namespace zq
