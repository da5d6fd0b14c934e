#pragma once

#include <optional>

#include "import/current_format.h"
#include "import/parts/fonts.h"
#include "import/properties/borders.h"
#include "import/styles/style_sheet.h"
#include "xml/sax_parser.h"

namespace zq {

// Applies styles, w:pPr and w:rPr to the current format, in the text and in the document's
// defaults.
class FormatReader {
 public:
  FormatReader(SaxParser& sax, Fonts& fonts, const StyleSheet& styles, CurrentFormat& format)
      : m_sax(sax), m_fonts(fonts), m_styles(styles), m_format(format) {}

  // Sets the format of a paragraph that names no style and has no properties.
  void BeginParagraphFormat();

  // In a table the default style goes on top of the table's formats, also those of a table style;
  // it waits until it is clear that the paragraph names no other.
  void ApplyParagraphStyleProps();

  void OnParaPropsChild();
  void OnRunPropsChild();

  // Of the paragraph being read.
  const std::optional<RunProps>& MarkRunProps() const { return m_markRunProps; }

 private:
  void OnParagraphStyle();
  void OnNumPrChild();
  void OnTabsChild();
  void OnParaBordersEnd();
  void OnParaMarkRunPropsEnd();
  void OnRunStyle();

  uint32_t ReadStyleReference();
  void CopyStyleFormats(uint32_t style);
  void ReplayStyle(uint32_t style);

  SaxParser& m_sax;
  Fonts& m_fonts;
  const StyleSheet& m_styles;
  CurrentFormat& m_format;
  BorderReader m_borders{m_sax};

  // In a cell the default style is replayed on top of the table's formats, unless the paragraph
  // names a style of its own first.
  bool m_defaultStyleToReplay = false;
  std::optional<RunProps> m_markRunProps;
};

}  // namespace zq
