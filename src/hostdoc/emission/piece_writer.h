#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/numbers.h"
#include "hostdoc/emission/chunk_store.h"
#include "hostdoc/emission/emission_context.h"
#include "hostdoc/emission/main_text.h"
#include "hostdoc/emission/story_cutter.h"
#include "hostdoc/records/chunk_writer.h"
#include "hostdoc/story/story_content.h"

namespace zq {

// Gives the formats that one chunk uses their numbers in it, in the order of first use.
template <class Format>
class FormatNumbers {
 public:
  explicit FormatNumbers(const InternTable<Format>& formats) : m_formats(formats) {}

  uint16_t NumberOf(uint32_t id) {
    // Most records use a format that an earlier one used, and an id has a number only once it has
    // passed the check below.
    if (id < m_numbers.size() && m_numbers[id] != 0) return m_numbers[id];
    Require(id != 0 && id <= m_formats.Count(), FilterError::Internal);
    if (id >= m_numbers.size()) m_numbers.resize(m_formats.Count() + 1, 0);
    if (m_numbers[id] == 0) {
      m_used.push_back(id);
      m_numbers[id] = Narrow<uint16_t>(m_used.size());
    }
    return m_numbers[id];
  }

  // Numbers the formats that `records` use in the order in which they were interned.
  template <class Records, class IdOf>
  void NumberInOrder(const Records& records, IdOf idOf) {
    std::vector<bool> isUsed(m_formats.Count() + 1, false);
    for (const auto& record : records) isUsed.at(idOf(record)) = true;
    for (uint32_t id = 1; id < isUsed.size(); ++id) {
      if (isUsed[id]) NumberOf(id);
    }
  }

  // Makes `list` the chunk's list; numbering starts again.
  void TakeList(std::vector<Format>& list) {
    list.clear();
    list.reserve(m_used.size());
    for (const uint32_t id : m_used) {
      list.push_back(m_formats[id]);
      m_numbers[id] = 0;
    }
    m_used.clear();
  }

 private:
  const InternTable<Format>& m_formats;
  std::vector<uint16_t> m_numbers;  // by id; 0: not used in this chunk
  std::vector<uint32_t> m_used;
};

// Makes the chunks of one story. It is given the pieces in order and without gaps.
class PieceWriter {
 public:
  PieceWriter(StoryContent story, const EmissionContext& context);
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;

  const StoryContent& Story() const { return m_story; }
  // About how many bytes the chunks of the story take.
  size_t ExpectedBytes() const;

  StoryRecord Write(const StoryPiece& piece);
  void WriteInto(const StoryPiece& piece, MainText& text);

 private:
  uint16_t Local(Position position) const;
  uint16_t Terminator() const {
    return Narrow<uint16_t>(m_chunk.textStart.size() + m_chunk.text.size());
  }

  void Draft(const StoryPiece& piece);
  void StartChunk();
  void KeepOrderOfFormats();
  void AddText(const StoryPiece& piece);
  void AddRuns(StoryPiece::Ending ending);
  void AddRun(const CharRun& run);
  uint16_t RenumberMark(uint32_t id);
  void AddParagraphs(StoryPiece::Ending ending);
  void AddListTexts();
  void AddObjects();
  void AddTables();
  void AddSectionBreaks();
  void AddSectionBreak(const SectionSpan& span, uint16_t last);
  std::vector<FrameAnchor> TakeFrameAnchors();

  StoryContent m_story;
  const EmissionContext& m_context;
  FormatNumbers<FontRecord> m_fonts{m_story.m_fonts};
  FormatNumbers<HostParaFormat> m_paraFormats{m_story.m_paraFormats};
  FormatNumbers<CellFormat> m_cellFormats{m_story.m_cellFormats};

  // What earlier pieces have left.
  std::span<const DrawObject> m_objects = m_story.m_objects;
  std::span<const FrameAnchor> m_frameAnchors = m_story.m_frameAnchors;
  std::span<const TableEntry> m_tables = m_story.m_tableEntries;
  std::span<const SectionSpan> m_sections = m_context.sections;

  // The mark of the last run that had one, and its id in the chunks.
  uint32_t m_mark = 0;
  uint16_t m_markNumber = 0;
  bool m_markIsInChunk = false;

  TextRange m_range;  // of the piece; that of the last piece has no end
  ChunkDraft m_chunk;
  ChunkStore m_store;
};

}  // namespace zq
