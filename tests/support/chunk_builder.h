// Text chunks made by hand, those that only a real host writes included.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/records/chunk_writer.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

// Upright text of normal weight, with its face in both forms.
FontRecord PlainFont(std::u16string_view face = u"Arial", int points = 10);

// Single spacing and the host's default tab stops.
HostParaFormat PlainParagraph();

// A plain paragraph whose number is followed by a full stop and a tab.
HostParaFormat ListParagraph(ListType type, uint16_t level = 1, uint16_t number = 1);

// Without borders or shading.
CellFormat PlainCell();

struct RunLook {
  FontRecord font = PlainFont();
  uint16_t style = 0;
  int16_t verticalOffset = 0;
  Color color = kAutoColor;
  Color background = kNoShading;
};

// Appends in reading order:
//   ChunkBuilder().Text(u"a ").Text(u"bold", {.font = bold}).EndParagraph().Paragraph(u"next")
class ChunkBuilder {
 public:
  static constexpr int32_t kCellWidth = 2000;

  ChunkBuilder();

  // The position of the next character.
  uint16_t Next() const;

  // One run, in the paragraph that is open.
  ChunkBuilder& Text(std::u16string_view text, const RunLook& look = {});
  ChunkBuilder& EndParagraph(const HostParaFormat& format = PlainParagraph(), uint16_t style = 0);
  ChunkBuilder& Paragraph(std::u16string_view text, const HostParaFormat& format = PlainParagraph(),
                          uint16_t style = 0);

  // One run that carries a new mark; empty data gives a mark without any.
  ChunkBuilder& Mark(MarkType type, std::u16string_view data, std::u16string_view text,
                     uint32_t value = 0, const RunLook& look = {});

  ChunkBuilder& InlineObject(const HostInlineHeader& header, ByteVector data,
                             std::u16string_view name = {});
  // An anchor of 0 becomes the first character of the open paragraph.
  ChunkBuilder& AnchoredObject(HostObjectHeader header, ByteVector data,
                               std::u16string_view name = {});

  // One paragraph in each cell, row by row.
  ChunkBuilder& Table(size_t columns, const std::vector<std::u16string>& cells,
                      const CellFormat& format = PlainCell(), TableList list = TableList::Main);
  // A table of any shape, over text that is appended separately.
  ChunkBuilder& TableOver(size_t columns, std::vector<HostCell> cells,
                          TableList list = TableList::Main);
  uint16_t CellFormatNumber(const CellFormat& format);

  // What is appended from here on belongs to this section, counted from 1.
  ChunkBuilder& StartSection(uint16_t number);

  // The id for a list's prefix or suffix.
  uint16_t StringId(std::u16string_view text);

  // Stores the text in this code page; 0 is the ANSI code page without an encoding block.
  ChunkBuilder& EightBit(CodePage codePage);
  ChunkBuilder& WithoutTails();

  // For whatever the operations above cannot express.
  ChunkDraft& Draft() { return m_draft; }

  // Ends the text; nothing can be appended afterwards. The terminating character ends the last
  // paragraph, but has one of its own after a table and in a chunk that another follows.
  ByteVector Build(bool moreFollow = false);

 private:
  void Terminate(bool moreFollow);
  uint16_t ParagraphStart() const;

  ChunkDraft m_draft;
  RunLook m_look;  // of the last run
  uint16_t m_tableEnd = 0;
  std::optional<CodePage> m_codePage;
};

}  // namespace zq
