#pragma once

#include "import/fields/bookmarks.h"
#include "import/fields/field_reader.h"
#include "import/styles/format_reader.h"
#include "import/text/content_level.h"
#include "import/text/paragraphs.h"
#include "import/text/prescan.h"
#include "import/text/run_reader.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads w:p and hands its content on.
class ParagraphReader {
 public:
  ParagraphReader(SaxParser& sax, const Prescan& prescan, const CurrentFormat& format,
                  FormatReader& formatReader, Paragraphs& paragraphs, RunReader& runs,
                  FieldReader& fields, Bookmarks& bookmarks)
      : m_sax(sax),
        m_prescan(prescan),
        m_format(format),
        m_formatReader(formatReader),
        m_paragraphs(paragraphs),
        m_runs(runs),
        m_fields(fields),
        m_bookmarks(bookmarks) {}

  void OnParagraphStart();

 private:
  void OnParagraphChild();
  void OnParaPropsChild();
  void OnParagraphContent();
  void OnRunContainerChild();
  void OnParagraphEnd();

  SaxParser& m_sax;
  const Prescan& m_prescan;
  const CurrentFormat& m_format;
  FormatReader& m_formatReader;
  Paragraphs& m_paragraphs;
  RunReader& m_runs;
  FieldReader& m_fields;
  Bookmarks& m_bookmarks;
  ContentLevel m_inline{m_sax, Handler<&ParagraphReader::OnParagraphContent>(this)};
};

}  // namespace zq
