#pragma once

#include "hostdoc/records/doc_info_record.h"
#include "import/fields/bookmarks.h"
#include "import/parts/theme.h"
#include "import/properties/shading.h"
#include "import/tables/table_reader.h"
#include "import/text/content_level.h"
#include "import/text/paragraph_reader.h"
#include "import/text/prescan.h"
#include "xml/sax_parser.h"

namespace zq {

// Takes the XML of a story through its two passes, from the root down to paragraphs and tables.
class StoryReader {
 public:
  enum class Pass { Prescan, Content };

  StoryReader(SaxParser& sax, const Theme& theme, DocInfoRecord& docInfo, Prescan& prescan,
              ParagraphReader& paragraphs, TableReader& tables, Bookmarks& bookmarks)
      : m_sax(sax),
        m_theme(theme),
        m_docInfo(docInfo),
        m_prescan(prescan),
        m_paragraphs(paragraphs),
        m_tables(tables),
        m_bookmarks(bookmarks) {}

  // The main document's passes are apart: its styles and lists are read in between.
  void ParseMainDocument(const XmlEvents& events, Pass pass);

  // Both passes over a header, a footer or a text box; false, with nothing read, for another root.
  bool ParseStory(const XmlEvents& events, ElementId root);

 private:
  void OnDocumentRoot();
  void OnDocumentChild();
  void OnBackground();
  void OnBackgroundEnd();
  void OnStoryRoot();
  void OnBody(bool mainText);
  void OnBodyChild();

  SaxParser& m_sax;
  const Theme& m_theme;
  DocInfoRecord& m_docInfo;
  Prescan& m_prescan;
  ParagraphReader& m_paragraphs;
  TableReader& m_tables;
  Bookmarks& m_bookmarks;
  ContentLevel m_blocks{m_sax, Handler<&StoryReader::OnBodyChild>(this)};

  Pass m_pass = Pass::Prescan;
  ElementId m_root{};
  bool m_bodySeen = false;
  ShadingRec m_background;
};

}  // namespace zq
