#pragma once

#include "hostdoc/vocabulary.h"
#include "import/current_format.h"
#include "import/drawing/drawingml_reader.h"
#include "import/drawing/vml_reader.h"
#include "import/fields/field_reader.h"
#include "import/styles/format_reader.h"
#include "import/text/text_writer.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads w:r: its properties, text, special characters, field characters and drawings.
class RunReader {
 public:
  RunReader(SaxParser& sax, Capabilities capabilities, CurrentFormat& format,
            FormatReader& formatReader, TextWriter& text, FieldReader& fields,
            DrawingMlReader& drawingMl, VmlReader& vml)
      : m_sax(sax),
        m_capabilities(capabilities),
        m_format(format),
        m_formatReader(formatReader),
        m_text(text),
        m_fields(fields),
        m_drawingMl(drawingMl),
        m_vml(vml) {}

  void OnRunStart();

 private:
  void OnRunChild();
  void OnText();
  void OnBreak();
  void OnSym();
  void Insert(char16_t unit) { m_text.InsertRunText({&unit, 1}); }

  SaxParser& m_sax;
  Capabilities m_capabilities;
  CurrentFormat& m_format;
  FormatReader& m_formatReader;
  TextWriter& m_text;
  FieldReader& m_fields;
  DrawingMlReader& m_drawingMl;
  VmlReader& m_vml;
};

}  // namespace zq
