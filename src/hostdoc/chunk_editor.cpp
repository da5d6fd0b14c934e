/*
 * Takes a finished chunk apart into a draft, inserts objects there and leaves it to Write to put
 * the chunk together again. An inline object takes up a character of the text, so each insertion
 * also moves the runs, paragraphs, table cells, section breaks and anchors that lie behind it.
 * Positions count from 1, and the last position of a stretch belongs to it. An anchored object
 * takes no character and is just added to its list.
 */
#include "hostdoc/chunk_editor.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "frame/numbers.h"

namespace zq {
namespace {

ByteVector CopyOf(ByteSpan data) { return {data.begin(), data.end()}; }

std::vector<ChunkDraft::Table> CopyTables(std::span<const HostTable> tables) {
  std::vector<ChunkDraft::Table> copies;
  for (const HostTable& table : tables) {
    copies.push_back({{table.rows, table.columns}, {table.cells.begin(), table.cells.end()}});
  }
  return copies;
}

void CopyText(const HostChunk& chunk, ChunkDraft& draft) {
  draft.text = chunk.Text();
  for (const HostRun& run : chunk.Runs()) {
    // The size before the addition is the index of this run, so the list has to start out empty.
    draft.runs.push_back({run, chunk.RunStyle(draft.runs.size())});
  }
  for (const HostParagraph& paragraph : chunk.Paragraphs()) {
    draft.paragraphs.push_back({paragraph, chunk.ParagraphStyle(draft.paragraphs.size())});
  }
  for (const HostMark& mark : chunk.Marks()) {
    MarkEntry entry;
    entry.id = mark.id;
    entry.type = mark.type;
    entry.value = mark.value;
    draft.marks.push_back({entry, CopyOf(mark.data)});
  }
  draft.sectionBreaks.assign(chunk.SectionBreaks().begin(), chunk.SectionBreaks().end());
}

void CopyFormats(const HostChunk& chunk, ChunkDraft& draft) {
  for (size_t number = 1; number <= chunk.FontCount(); ++number) {
    draft.fonts.push_back(chunk.Font(number));
  }
  for (size_t number = 1; number <= chunk.ParaFormatCount(); ++number) {
    draft.paraFormats.push_back(chunk.ParaFormat(number));
  }
  for (size_t number = 1; number <= chunk.CellFormatCount(); ++number) {
    draft.cellFormats.push_back(chunk.CellFormatOf(number));
  }
}

HostInlineHeader InlineForm(const HostObjectHeader& anchored) {
  HostInlineHeader header;
  header.kind = ToIndex(anchored.kind.Get());
  header.flags = anchored.flags;
  header.scaleX = anchored.scaleX;
  header.scaleY = anchored.scaleY;
  header.width = Narrow<uint16_t>(anchored.width.Get());
  header.height = Narrow<uint16_t>(anchored.height.Get());
  return header;
}

void CopyObjects(const HostChunk& chunk, ChunkDraft& draft) {
  for (const auto& [header, data] : chunk.InlineObjects()) {
    draft.inlineObjects.push_back({InlineForm(header), header.nameId, CopyOf(data)});
  }
  for (const auto& [header, data] : chunk.AnchoredObjects()) {
    draft.anchoredObjects.push_back({header, CopyOf(data)});
  }
}

// The import's chunks hold each string once, so the strings keep their ids.
void CollectChunkStrings(const HostChunk& chunk, StringPool& pool) {
  for (const std::u16string& text : chunk.Strings()) pool.Intern(text);
  // A repeated or empty string would leave the pool short and give the later strings other ids
  // than the records of the chunk use.
  Require(pool.Count() == chunk.Strings().size(), FilterError::Internal);
}

// The sum is an int, so 65535 reaches Narrow as 65536 instead of wrapping to 0.
void Increment(U16& value) { value = Narrow<uint16_t>(value + 1); }

// Makes room for a character in a list of stretches of text: the first that reaches `position`
// grows, and those after it move.
template <class Entries, class Stretch = std::identity>
void GrowStretchAt(Entries& entries, Position position, Stretch stretchOf = {}) {
  // `first` is tested before `grown` is updated, so the stretch that takes the character keeps its
  // start. With 1-5 and 6-9, position 5 gives 1-6 and 7-10, but position 6 gives 1-5 and 6-10.
  bool grown = false;
  for (auto& entry : entries) {
    auto& stretch = std::invoke(stretchOf, entry);
    if (grown) Increment(stretch.first);
    grown = grown || stretch.last >= position;
    if (grown) Increment(stretch.last);
  }
}

void ShiftTableCellParagraphs(std::vector<ChunkDraft::Table>& tables, Position position) {
  for (auto& [head, cells] : tables) {
    if (cells.empty()) continue;
    // A table behind the position moves as a whole, one that ends before it stays, and otherwise a
    // cell grows. Cells 10-12 and 13-15 become 11-13 and 14-16 for position 9, but 10-12 and 13-16
    // for position 13.
    if (cells.front().first > position) {
      for (HostCell& cell : cells) {
        Increment(cell.first);
        Increment(cell.last);
      }
    } else if (cells.back().last >= position) {
      GrowStretchAt(cells, position);
    }
  }
}

}  // namespace

ChunkEditor::ChunkEditor(const HostChunk& chunk) {
  m_draft.blocks = chunk.Blocks();
  CopyText(chunk, m_draft);
  CopyFormats(chunk, m_draft);
  CopyObjects(chunk, m_draft);
  m_draft.tables = CopyTables(chunk.Tables(TableList::Main));
  m_draft.firstExtraTables = CopyTables(chunk.Tables(TableList::FirstExtra));
  m_draft.secondExtraTables = CopyTables(chunk.Tables(TableList::SecondExtra));
  CollectChunkStrings(chunk, m_draft.strings);
}

Position ChunkEditor::InsertChunkParagraph(Position position, const HostInlineHeader& header,
                                           ByteVector data, uint16_t nameId) {
  std::u16string& text = m_draft.text;
  // The text ends with its terminating character, so the greatest position puts the object just
  // before that: in a text of 3 characters, 9 becomes 3.
  position = std::clamp<Position>(position, 1, Narrow<Position>(text.size()));

  GrowRunAt(position);
  GrowStretchAt(m_draft.paragraphs, position, &ChunkDraft::Paragraph::record);
  ShiftTableCellParagraphs(m_draft.tables, position);
  ShiftTableCellParagraphs(m_draft.firstExtraTables, position);
  ShiftTableCellParagraphs(m_draft.secondExtraTables, position);
  GrowStretchAt(m_draft.sectionBreaks, position);
  for (ChunkDraft::AnchoredObject& object : m_draft.anchoredObjects) {
    // An anchor at `position` itself stays, and so points to the new character.
    if (object.header.anchor > position) Increment(object.header.anchor);
  }

  const auto character = text.insert(text.begin() + (position - 1), kObjectChar);
  auto& objects = m_draft.inlineObjects;
  // Inline objects are listed in the order of their characters, so the number of object characters
  // before this one is its index. The limit keeps the index within the list if the text has more
  // such characters than there are objects.
  const auto before =
      std::min(std::count(text.begin(), character, kObjectChar), std::ssize(objects));
  objects.insert(objects.begin() + before, {header, nameId, std::move(data)});
  if (nameId != 0) m_draft.blocks.Set(ChunkBlock::ObjectTails);
  return position;
}

// A run ends before first + length: one that starts at 1 with length 4 takes position 4 but not 5.
// The runs after the one that grows move by one. A position beyond all runs goes to the last run,
// or to a new one behind it.
void ChunkEditor::GrowRunAt(Position position) {
  bool grown = false;
  for (auto& [run, style] : m_draft.runs) {
    if (grown) {
      Increment(run.first);
    } else if (Position{run.first} + run.length > position) {
      Increment(run.length);
      grown = true;
    }
  }
  if (grown) return;

  ChunkDraft::Run& last = m_draft.runs.back();
  if (last.record.markId == 0) return Increment(last.record.length);

  // The object must not become part of the link, field or bookmark before it.
  ChunkDraft::Run added = last;
  // The copy keeps the style of the last run and starts where that ends: after first 5 and length
  // 3, it starts at 8.
  added.record.first = Narrow<uint16_t>(last.record.first + last.record.length);
  added.record.length = 1;
  added.record.markId = 0;
  added.record.markType = MarkType::None;
  m_draft.runs.push_back(added);
}

bool ChunkEditor::InsertChunkAnchoredObject(const HostObjectHeader& header, ByteVector data) {
  if (data.empty()) return false;
  // The anchor is stored as given, so it must count in the text as it is now; later insertions
  // before it move it along.
  m_draft.anchoredObjects.push_back({header, std::move(data)});
  return true;
}

uint16_t ChunkEditor::MergeChunkStrings(std::u16string_view text) {
  // New strings go to the end of the pool, so the ids already used in the chunk stay valid.
  return Narrow<uint16_t>(m_draft.strings.Intern(text));
}

}  // namespace zq
