#include "export/text/story_writer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zq {
namespace {

// What follows a table within a paragraph has no number, nor the room for one.
void RemoveNumber(ParagraphFormat& format) {
  if (!IsNumbered(format.host.list)) return;
  format.list = {};
  format.host.firstLineIndent = std::max<int16_t>(format.host.firstLineIndent, 0);
}

// About the XML that a chunk becomes. The data of its objects is not written with it.
uint64_t WritingCost(const HostChunk& chunk) {
  constexpr uint64_t kBytesPerRecord = 128;
  uint64_t bytes = chunk.Bytes().size();
  uint64_t records = chunk.Paragraphs().size() + chunk.Runs().size();
  for (const std::span<const HostObject> list : {chunk.InlineObjects(), chunk.AnchoredObjects()}) {
    records += list.size();
    for (const HostObject& object : list) bytes -= object.data.size();
  }
  for (const TableList list : kTableLists) {
    for (const HostTable& table : chunk.Tables(list)) records += table.cells.size();
  }
  return bytes + records * kBytesPerRecord;
}

}  // namespace

Position StoryWriter::Paragraph::Reach() const {
  return endsChunk ? std::numeric_limits<Position>::max() : range.last;
}

StoryWriter::StoryWriter(ExportContext& context, ExportPart& part, XmlElementNode root)
    : m_context(context),
      m_part(part),
      m_root(root),
      m_paragraphs(context.styles, m_runs),
      m_tables(root, m_paragraphs),
      m_text(context, part, m_runs) {}

void StoryWriter::WriteMainText(std::span<const HostChunk> chunks, SectionWriter& sections,
                                ExportPackage& package) {
  m_sections = &sections;
  m_pageFramePending = true;
  m_textWidth = sections.TextWidth();
  for (size_t index = 0; index < chunks.size(); ++index) {
    WriteChunk(chunks, index);
    // No paragraph or table stays open from one chunk to the next.
    package.SaveSoFar(m_part, m_root);
  }
  sections.WriteSectionProperties(m_root);
}

void StoryWriter::WriteParagraphs(std::span<const HostChunk> chunks, int32_t textWidth) {
  m_textWidth = textWidth;
  for (size_t index = 0; index < chunks.size(); ++index) WriteChunk(chunks, index);
}

void StoryWriter::WriteChunk(std::span<const HostChunk> chunks, size_t chunkIndex) {
  const HostChunk& chunk = chunks[chunkIndex];
  const bool isLast = chunkIndex + 1 == chunks.size();
  // Sections that share a header may each need a part for it.
  const bool isRepeated = !m_context.writtenChunks.insert(&chunk).second;
  if (isRepeated) m_context.budget.ChargeUse(WritingCost(chunk));
  m_text.BeginChunk(chunk);
  m_tables.BuildTables(chunk);
  // The last paragraph of any other chunk only stands for the start of the next one.
  const size_t count = chunk.Paragraphs().size() - (isLast ? 0 : 1);
  for (size_t index = 0; index < count; ++index) {
    const HostParagraph& record = chunk.Paragraphs()[index];
    WriteParagraph({chunk, chunkIndex, index, {record.first, record.last}, index + 1 == count});
  }
}

// The host lets a table begin within a paragraph, which then takes a w:p on either side of it.
void StoryWriter::WriteParagraph(const Paragraph& paragraph) {
  const uint16_t style = paragraph.chunk.ParagraphStyle(paragraph.index);
  ParagraphFormat format = NumberedFormat(paragraph);
  m_paragraphs.SelectParagraph(style, format);
  while (const auto tableStart = m_tables.OpenTablesAt(paragraph.range, m_text.NextPosition())) {
    const ParagraphNodes nodes = BeginParagraph(*tableStart - 1);
    m_text.WriteUpToTable(nodes.p, *tableStart);
    m_runs.WriteRunProperties(nodes.pPr);
    RemoveNumber(format);
    m_paragraphs.SelectParagraph(style, format);
  }
  const ParagraphNodes nodes = BeginParagraph(paragraph.Reach());
  m_text.WriteToParagraphEnd(nodes.p, paragraph.range.last);
  EndParagraph(paragraph, nodes);
}

ParagraphFormat StoryWriter::NumberedFormat(const Paragraph& paragraph) {
  const HostChunk& chunk = paragraph.chunk;
  ParagraphFormat format{chunk.ParaFormat(chunk.Paragraphs()[paragraph.index].format), {}};
  if (IsNumbered(format.host.list)) {
    format.list = m_context.lists.ResolveListNumbering(
        {format.host, m_text.NumberFormat(), chunk.Strings()}, m_levelCounters);
  }
  return format;
}

ParagraphNodes StoryWriter::BeginParagraph(Position anchorsUpTo) {
  const ParagraphNodes nodes = m_paragraphs.BeginParagraph(m_tables.Target(), Place());
  if (std::exchange(m_pageFramePending, false)) {
    m_context.objects.WritePageTextFrame(nodes.p, m_part);
  }
  m_text.WriteAnchoredObjects(nodes.p, anchorsUpTo);
  return nodes;
}

void StoryWriter::EndParagraph(const Paragraph& paragraph, ParagraphNodes nodes) {
  const bool tableEnded = m_tables.AdvanceTableCell(paragraph.Reach());
  if (m_sections) nodes = EndSections({paragraph.chunkIndex, paragraph.Reach()}, nodes, tableEnded);
  // Each chunk describes its own marks, so one that goes on is opened again by the next.
  if (paragraph.endsChunk) m_text.CloseMark(nodes.p);
  m_runs.WriteRunProperties(nodes.pPr);
}

// Gives the paragraph that takes the place of `nodes` for what is still to be written.
ParagraphNodes StoryWriter::EndSections(StoryPosition end, ParagraphNodes nodes, bool tableEnded) {
  if (!m_sections->EndsBy(end)) return nodes;
  switch (HolderOfSectionEnd(end, nodes, tableEnded)) {
    case SectionEndHolder::OwnParagraph: EndSection(nodes.pPr); break;
    case SectionEndHolder::StandIn:
      nodes = m_paragraphs.OpenParagraph(m_root, {m_textWidth, TabsInPlace(false)});
      EndSection(nodes.pPr);
      break;
    case SectionEndHolder::EmptyParagraph: EndSection(AddParagraph(m_root).pPr); break;
  }
  // A paragraph holds one w:sectPr at most, so each further section that ends here, having no
  // text, gets an empty paragraph of its own.
  while (m_sections->EndsBy(end)) EndSection(AddParagraph(m_root).pPr);
  return nodes;
}

StoryWriter::SectionEndHolder StoryWriter::HolderOfSectionEnd(StoryPosition end,
                                                              ParagraphNodes nodes,
                                                              bool tableEnded) const {
  // Readers look for no w:sectPr in a table.
  if (m_tables.Target() != m_root) return SectionEndHolder::EmptyParagraph;
  // Readers take an empty paragraph that holds a w:sectPr for the break alone. It is that when
  // the next section has no text of its own either.
  if (nodes.p.LastChild() == nodes.pPr) {
    return m_sections->NextEndsBy(end) ? SectionEndHolder::OwnParagraph : SectionEndHolder::StandIn;
  }
  return tableEnded ? SectionEndHolder::EmptyParagraph : SectionEndHolder::OwnParagraph;
}

void StoryWriter::EndSection(XmlElementNode pPr) {
  m_sections->WriteSectionProperties(pPr);
  m_textWidth = m_sections->TextWidth();
}

StoryPlace StoryWriter::Place() const {
  const std::optional<int32_t> cellWidth = m_tables.CellTextWidth();
  return {cellWidth.value_or(m_textWidth), TabsInPlace(cellWidth.has_value())};
}

// The export says no more about default stops than the interval.
TabCompletion StoryWriter::TabsInPlace(bool inTable) const {
  return {.interval = m_context.defaultTabInterval, .inTable = inTable};
}

}  // namespace zq
