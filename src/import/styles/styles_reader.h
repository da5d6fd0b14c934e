/*
 * Declares a reader whose handlers for the styles root, the document defaults, the styles and
 * their conditional table parts all work on one SAX parser. State that has to last from one
 * handler to the next, such as the style in hand, is kept in members.
 */
#pragma once

#include "import/current_format.h"
#include "import/parts/theme.h"
#include "import/styles/format_reader.h"
#include "import/styles/style_sheet.h"
#include "import/styles/token_recorder.h"
#include "package/package_reader.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads the styles part: the document's defaults into the current format, the styles into the
// sheet.
class StylesReader {
 public:
  // Everything passed in is held by reference and must outlive the reader. The fonts go to the
  // recorder alone, which shares the parser.
  StylesReader(SaxParser& sax, const PackageReader& package, Fonts& fonts, const Theme& theme,
               StyleSheet& styles, CurrentFormat& format, FormatReader& formatReader)
      : m_sax(sax),
        m_package(package),
        m_theme(theme),
        m_styles(styles),
        m_format(format),
        m_formatReader(formatReader),
        m_recorder(sax, fonts) {}

  void ReadStylesPart();

 private:
  void OnStylesRoot();
  void OnStylesChild();

  void OnDocDefaultsChild();
  void OnPPrDefaultChild();
  void OnRPrDefaultChild();
  void OnPPrDefaultEnd();
  void OnRPrDefaultEnd();

  void OnStyle();
  void OnStyleChild();
  void OnStyleEnd();
  void OnTblStylePr();
  void OnTblStylePrChild();

  void CaptureProperties(PropertyLists& lists);
  void EndCapture();

  SaxParser& m_sax;
  const PackageReader& m_package;
  const Theme& m_theme;
  StyleSheet& m_styles;
  CurrentFormat& m_format;
  FormatReader& m_formatReader;
  TokenRecorder m_recorder;

  StyleRecord m_style;
  TableStylePart m_condType = TableStylePart::WholeTable;
  // Not owned. The recorder holds one list at a time and knows nothing of its destination.
  TokenList* m_captureTarget = nullptr;
};

}  // namespace zq
