#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.h"
#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"

namespace zq {

// An object of any placement, with its header in the anchored form. A kind of 0 has become Picture.
struct HostObject {
  HostObjectHeader header;
  ByteSpan data;
};

struct HostTable {
  uint16_t rows = 0;
  uint16_t columns = 0;
  std::span<const HostCell> cells;  // row by row
};

// The three places in which a chunk keeps tables.
enum class TableList : uint8_t { Main, FirstExtra, SecondExtra };

inline constexpr std::array kTableLists{TableList::Main, TableList::FirstExtra,
                                        TableList::SecondExtra};

struct HostMark {
  uint16_t id = 0;
  MarkType type = MarkType::None;
  uint32_t value = 0;
  ByteSpan data;

  // The data as UTF-16, up to its first NUL or its end.
  std::u16string Text() const;
  // The same into `text`, whose room serves again.
  void CopyText(std::u16string& text) const;

  // The two halves of a page number's value.
  uint16_t PageNumberStart() const { return static_cast<uint16_t>(value); }
  ListType PageNumberType() const { return static_cast<ListType>(value >> 16); }
};

constexpr HostObjectKind KindOrPicture(HostObjectKind stored) {
  return stored == HostObjectKind{} ? HostObjectKind::Picture : stored;
}

HostObjectHeader InlineToAnchoredObjectHeader(const HostInlineHeader& header);

// A checked view of one chunk, whose bytes must outlive it. Once it exists:
//  - there is a run, a font, a paragraph and a paragraph format;
//  - the paragraphs tile the text, and the last one ends at the terminating character;
//  - every font, paragraph format and cell format that a record names exists;
//  - no run, cell, section break or anchor lies beyond the text.
// Runs may leave gaps or end early, and style numbers, mark ids and string ids may name nothing.
class HostChunk {
 public:
  // Reads the next chunk. One that is longer than what the reader has left fails with the
  // reader's code, one that is unsound within with BadInput, a missing cell format with Internal.
  static HostChunk Parse(ByteReader& reader);
  static HostChunk Parse(ByteSpan bytes);

  // The view of EmptyChunkBytes(); there is only this one.
  static const HostChunk& Empty();

  ByteSpan Bytes() const { return m_bytes; }
  Flags<ChunkBlock> Blocks() const { return m_blocks; }

  // As UTF-16 and with the terminating character: position p is Text()[p - 1]. It is a copy,
  // since the stored text need not be aligned.
  std::u16string Text() const;
  // The same into `text`, whose room serves again.
  void CopyText(std::u16string& text) const;
  size_t TextLength() const;

  std::span<const HostRun> Runs() const { return m_runs; }
  std::span<const HostParagraph> Paragraphs() const { return m_paragraphs; }

  // For an index into Runs() or Paragraphs(); 0 when the chunk has no such tails.
  uint16_t RunStyle(size_t index) const;
  uint16_t ParagraphStyle(size_t index) const;

  // Whole formats by the numbers that runs, paragraphs and cells hold, which count from 1. Without
  // its tail a font has no UTF-16 face, a paragraph no list and a cell automatic border colours.
  size_t FontCount() const { return m_fonts.count; }
  size_t ParaFormatCount() const { return m_paraFormats.count; }
  size_t CellFormatCount() const { return m_cellFormats.count; }
  FontRecord Font(size_t number) const;
  HostParaFormat ParaFormat(size_t number) const;
  CellFormat CellFormatOf(size_t number) const;

  // In the order of their kObjectChars, of which the text may hold more or fewer.
  std::span<const HostObject> InlineObjects() const { return m_inlineObjects; }
  std::span<const HostObject> AnchoredObjects() const { return m_anchoredObjects; }

  std::span<const HostTable> Tables(TableList list) const;
  std::span<const HostMark> Marks() const { return m_marks; }
  std::span<const HostSectionBreak> SectionBreaks() const { return m_sectionBreaks; }

  std::span<const std::u16string> Strings() const { return m_strings; }
  // Empty for 0 and for an id beyond the list.
  std::u16string_view String(size_t id) const;

 private:
  // Records that are stored as a list of heads and, perhaps, a list of tails.
  struct SplitRecords {
    size_t count = 0;
    ByteSpan heads;
    ByteSpan tails;

    template <class Record>
    void ReadHeads(ByteReader& reader, size_t records);
    template <class Record>
    void ReadTails(ByteReader& reader);
    template <class Record>
    Record Join(size_t number, Record defaults) const;
  };

  HostChunk() = default;

  void ReadLists(ByteReader& reader, const HostChunkHeader& header);
  void ReadOptionalBlocks(ByteReader& reader);
  void ReadAnchoredObjects(ByteReader& reader);
  void ReadTables(ByteReader& reader, TableList list, size_t count);
  void WidenText(ByteSpan text);
  void CheckParagraphs() const;
  void CheckReferences() const;

  ByteSpan m_bytes;
  Flags<ChunkBlock> m_blocks;
  CodePage m_codePage = 0;       // of 8-bit text; 0: the ANSI code page
  ByteSpan m_storedText;         // when it is UTF-16
  std::u16string m_widenedText;  // when it is not
  std::span<const HostRun> m_runs;
  std::span<const HostStyleTail> m_runTails;
  std::span<const HostParagraph> m_paragraphs;
  std::span<const HostStyleTail> m_paragraphTails;
  SplitRecords m_fonts;
  SplitRecords m_paraFormats;
  SplitRecords m_cellFormats;
  std::vector<HostObject> m_inlineObjects;
  std::vector<HostObject> m_anchoredObjects;
  std::array<std::vector<HostTable>, kTableLists.size()> m_tables;
  std::vector<HostMark> m_marks;
  std::span<const HostSectionBreak> m_sectionBreaks;
  std::vector<std::u16string> m_strings;
};

}  // namespace zq
