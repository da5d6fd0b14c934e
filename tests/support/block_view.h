// A document block as tests like to see it: whole records, texts, and no chunks in the way.
// Positions inside the records stay those of their chunks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hostdoc/views/host_document.h"

namespace zq {

struct RunView {
  std::u16string text;  // without the terminating character of a chunk
  HostRun record;
  FontRecord font;
  uint16_t style = 0;
};

struct ParagraphView {
  std::u16string text;  // without the character that ends it
  HostParaFormat format;
  uint16_t style = 0;
  uint16_t section = 0;       // from 1; 0 without section breaks
  std::u16string listPrefix;  // the strings that the format's list names
  std::u16string listSuffix;
  std::vector<RunView> runs;  // those with some of `text`, cut to it
};

struct MarkView {
  uint16_t id = 0;
  MarkType type = MarkType::None;
  uint32_t value = 0;
  std::u16string data;  // up to its first NUL
  std::u16string text;  // of the runs that carry it
  ByteVector bytes;     // all of the data

  // All of the data, with a '|' for every NUL.
  std::u16string DataWithBars() const;
};

struct ObjectView {
  HostObjectHeader header;  // in the anchored form
  std::u16string name;
  ByteVector data;
};

struct CellView {
  std::u16string text;  // without the character that ends it
  HostCell record;
  CellFormat format;
};

struct TableView {
  size_t rows = 0;
  size_t columns = 0;
  TableList list = TableList::Main;
  std::vector<CellView> cells;

  // Both from 0.
  const CellView& Cell(size_t row, size_t column) const { return cells.at(row * columns + column); }
  std::vector<std::u16string> CellTexts() const;
};

// The chunks of one story, joined.
class StoryView {
 public:
  StoryView() = default;
  explicit StoryView(std::span<const HostChunk> chunks);

  // A kParagraphMark ends each paragraph but the last.
  const std::u16string& Text() const { return m_text; }
  const std::vector<ParagraphView>& Paragraphs() const { return m_paragraphs; }
  std::vector<std::u16string> ParagraphTexts() const;
  const std::vector<RunView>& Runs() const { return m_runs; }
  // The first run whose text holds `text`; throws when there is none.
  const RunView& RunWith(std::u16string_view text) const;
  const std::vector<MarkView>& Marks() const { return m_marks; }
  const std::vector<ObjectView>& InlineObjects() const { return m_inlineObjects; }
  const std::vector<ObjectView>& AnchoredObjects() const { return m_anchoredObjects; }
  const std::vector<TableView>& Tables() const { return m_tables; }

 private:
  void AddText(const HostChunk& chunk, bool isLast);
  void AddMarks(const HostChunk& chunk);
  void AddTables(const HostChunk& chunk);

  std::u16string m_text;
  std::vector<ParagraphView> m_paragraphs;
  std::vector<RunView> m_runs;
  std::vector<MarkView> m_marks;
  std::vector<ObjectView> m_inlineObjects;
  std::vector<ObjectView> m_anchoredObjects;
  std::vector<TableView> m_tables;
};

// Owns a block, and is the view of its main text. An unsound block throws as HostDocumentBlock
// does. The data of a text frame is a block too: BlockView(object.data).
class BlockView : public StoryView {
 public:
  explicit BlockView(ByteSpan block);
  BlockView(BlockView&&) = default;

  const ByteVector& Bytes() const { return m_bytes; }
  const HostDocumentBlock& Document() const { return m_document; }
  const HostPageSetup& Page() const { return m_document.Info().page; }

  // These throw for a style that does not exist. Numbers count from 1.
  uint16_t StyleNumber(std::u16string_view name) const;
  const HostStyleRecord& Style(std::u16string_view name) const;
  const std::u16string& StyleName(size_t number) const;
  std::vector<std::u16string> StyleNames() const;

  // Sections count from 1.
  size_t SectionCount() const { return m_document.SectionFormats().size(); }
  const HostSectionFormat& Section(size_t number) const;
  // The section's own text; links are not followed.
  std::optional<StoryView> SectionStory(size_t number, HeaderSlot slot) const;

 private:
  ByteVector m_bytes;
  HostDocumentBlock m_document;
};

}  // namespace zq
