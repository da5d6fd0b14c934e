#pragma once

#include <cstdint>
#include <span>

#include "export/export_context.h"
#include "export/lists/list_counters.h"
#include "export/sections/section_writer.h"
#include "export/tables/table_writer.h"
#include "export/text/inline_writer.h"
#include "export/text/paragraph_writer.h"
#include "export/text/run_writer.h"

namespace zq {

// Writes one story, paragraph by paragraph: the main text, a header, a footer or a text box.
class StoryWriter {
 public:
  // `root` is the w:body, w:hdr, w:ftr or w:txbxContent, which lies in `part`.
  StoryWriter(ExportContext& context, ExportPart& part, XmlElementNode root);

  // One of these, once. Only the main text has sections and the page's text frame, and is saved
  // into `package` chunk by chunk.
  void WriteMainText(std::span<const HostChunk> chunks, SectionWriter& sections,
                     ExportPackage& package);
  void WriteParagraphs(std::span<const HostChunk> chunks, int32_t textWidth);

 private:
  struct Paragraph {
    const HostChunk& chunk;
    size_t chunkIndex = 0;
    size_t index = 0;
    TextRange range;
    bool endsChunk = false;  // no later paragraph of the chunk is written

    // The last position whose anchors, cell ends and section ends are this paragraph's business.
    Position Reach() const;
  };

  // Where the w:sectPr of a section that ends with a paragraph goes.
  enum class SectionEndHolder {
    OwnParagraph,  // the paragraph's w:pPr
    // A paragraph after it with its properties but not its style, which then takes its place: the
    // paragraph itself stays as it is, an empty paragraph that readers keep.
    StandIn,
    // A paragraph of its own in the body, for the paragraph lies in a table or ends one.
    EmptyParagraph,
  };

  void WriteChunk(std::span<const HostChunk> chunks, size_t chunkIndex);
  void WriteParagraph(const Paragraph& paragraph);
  ParagraphFormat NumberedFormat(const Paragraph& paragraph);
  ParagraphNodes BeginParagraph(Position anchorsUpTo);
  void EndParagraph(const Paragraph& paragraph, ParagraphNodes nodes);
  ParagraphNodes EndSections(StoryPosition end, ParagraphNodes nodes, bool tableEnded);
  SectionEndHolder HolderOfSectionEnd(StoryPosition end, ParagraphNodes nodes,
                                      bool tableEnded) const;
  void EndSection(XmlElementNode pPr);
  StoryPlace Place() const;
  TabCompletion TabsInPlace(bool inTable) const;

  ExportContext& m_context;
  ExportPart& m_part;
  XmlElementNode m_root;
  RunWriter m_runs;
  ParagraphWriter m_paragraphs;
  TableWriter m_tables;
  InlineWriter m_text;
  ListCounters m_levelCounters;
  SectionWriter* m_sections = nullptr;
  int32_t m_textWidth = 0;
  bool m_pageFramePending = false;
};

}  // namespace zq
