/*
 * Declares a reader of paragraphs that the parser drives through handlers, with OnParagraphStart
 * as the only one open to callers. It owns just m_inline and works on everything else by
 * reference.
 */
#pragma once

#include "import/bookmarks.h"
#include "import/content_level.h"
#include "import/field_reader.h"
#include "import/format_reader.h"
#include "import/paragraphs.h"
#include "import/prescan.h"
#include "import/run_reader.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads w:p and hands its content on.
class ParagraphReader {
 public:
  // The arguments are kept as references, so each of them must outlive the reader.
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
  // Members are initialised in the order of their declaration, so this one must stay below m_sax,
  // which it uses.
  ContentLevel m_inline{m_sax, Handler<&ParagraphReader::OnParagraphContent>(this)};
};

}  // namespace zq
