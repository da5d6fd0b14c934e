/*
 * Takes a finished chunk apart into a ChunkDraft, gathers the objects to be added, and writes the
 * result as a new chunk. The constructor copies the lists in their order, so the numbers and ids
 * by which records refer to formats and strings stay valid. Insertions wait in m_insertions, with
 * positions that count in the old text, until Write. Write sorts them, moves the records to their
 * new positions and only then merges the new characters and objects into the text.
 */
#include "hostdoc/emission/chunk_editor.h"

#include <algorithm>
#include <utility>

#include "frame/numbers.h"
#include "hostdoc/story/story_content.h"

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
    // The length of the draft's list before the push is the index, from 0, of the run at hand.
    // This holds only because the draft starts out empty; the paragraph styles below are looked up
    // the same way.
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
    draft.marks.push_back({entry, {}, CopyOf(mark.data)});
  }
  draft.sectionBreaks.assign(chunk.SectionBreaks().begin(), chunk.SectionBreaks().end());
}

void CopyFormats(const HostChunk& chunk, ChunkDraft& draft) {
  // Formats are numbered from 1, so the loops include the count itself. Format 1 lands at index 0
  // of its list, and the numbers in the copied records go on naming the same formats.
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
  // The inline form gets 16-bit sizes, so a larger width or height fails here instead of being cut
  // off.
  header.width = Narrow<uint16_t>(anchored.width.Get());
  header.height = Narrow<uint16_t>(anchored.height.Get());
  return header;
}

// Gives each object its data back as it was before the chunk was written: a copy, with the shared
// pictures that stand among it.
class ObjectData {
 public:
  ObjectData(const HostChunk& chunk, std::span<const SharedPicture> pictures)
      : m_chunk(chunk.Bytes()), m_pictures(pictures) {}

  // The objects must come in the order of their data.
  template <class Object>
  void CopyInto(Object& object, ByteSpan data) {
    // `data` must be a view into the chunk's own bytes, for the difference of the pointers gives
    // its offset, which is compared with the offsets of the pictures.
    const size_t start = data.data() - m_chunk.data();
    const size_t end = start + data.size();
    size_t copied = start;
    // For data at 100 to 150 and a picture of 20 bytes at 110, bytes 0 to 10 are copied, the
    // picture is shared at 10, and the copy resumes at 30. The object then owns 30 bytes and
    // shares 20.
    for (; !m_pictures.empty() && m_pictures.front().offset < end;
         m_pictures = m_pictures.subspan(1)) {
      const SharedPicture& picture = m_pictures.front();
      // A picture that starts before the object, overlaps the one before it or reaches past the
      // object's end fails.
      Require(picture.offset >= copied && picture.offset + picture.bytes.Size() <= end,
              FilterError::Internal);
      Append(data.subspan(copied - start, picture.offset - copied), object.data);
      object.pictures.Add(picture.offset - start).bytes.Share(picture.bytes);
      copied = picture.offset + picture.bytes.Size();
    }
    Append(data.subspan(copied - start), object.data);
  }

  bool AllCopied() const { return m_pictures.empty(); }

 private:
  static void Append(ByteSpan bytes, ByteVector& data) {
    data.insert(data.end(), bytes.begin(), bytes.end());
  }

  ByteSpan m_chunk;
  std::span<const SharedPicture> m_pictures;
};

void CopyObjects(const HostChunk& chunk, std::span<const SharedPicture> pictures,
                 ChunkDraft& draft) {
  ObjectData objects(chunk, pictures);
  for (const auto& [header, data] : chunk.InlineObjects()) {
    ChunkDraft::InlineObject& object = draft.inlineObjects.emplace_back();
    object.header = InlineForm(header);
    object.nameId = header.nameId;
    objects.CopyInto(object, data);
  }
  for (const auto& [header, data] : chunk.AnchoredObjects()) {
    ChunkDraft::AnchoredObject& object = draft.anchoredObjects.emplace_back();
    object.header = header;
    objects.CopyInto(object, data);
  }
  // A picture left over here lies in the data of no object.
  Require(objects.AllCopied(), FilterError::Internal);
}

// The import's chunks hold each string once, so the strings keep their ids.
void CollectChunkStrings(const HostChunk& chunk, StringPool& pool) {
  for (const std::u16string& text : chunk.Strings()) pool.Intern(text);
  // A string that came twice would be counted once and would move the ids of those after it.
  Require(pool.Count() == chunk.Strings().size(), FilterError::Internal);
}

}  // namespace

ChunkEditor::ChunkEditor(const HostChunk& chunk, std::span<const SharedPicture> pictures) {
  m_draft.blocks = chunk.Blocks();
  CopyText(chunk, m_draft);
  CopyFormats(chunk, m_draft);
  CopyObjects(chunk, pictures, m_draft);
  m_draft.tables = CopyTables(chunk.Tables(TableList::Main));
  m_draft.firstExtraTables = CopyTables(chunk.Tables(TableList::FirstExtra));
  m_draft.secondExtraTables = CopyTables(chunk.Tables(TableList::SecondExtra));
  CollectChunkStrings(chunk, m_draft.strings);
}

bool ChunkEditor::HasRoomForCharacter() const {
  // Waiting insertions count too, since the text does not grow before Write.
  return m_draft.text.size() + m_insertions.size() < kMaxChunkLength;
}

void ChunkEditor::InsertChunkParagraph(Position position, const HostInlineHeader& header,
                                       ByteVector data, uint16_t nameId,
                                       std::vector<SharedPicture> pictures) {
  Require(HasRoomForCharacter(), FilterError::Internal);
  // In a text of 5 characters, position 0 becomes 1 and 9 becomes 5. MergeInsertions relies on
  // this: it meets only positions that the old text has.
  position = std::clamp<Position>(position, 1, Narrow<Position>(m_draft.text.size()));
  m_insertions.push_back(
      {position, {header, nameId, std::move(data), ObjectPictures(std::move(pictures))}});
  if (nameId != 0) m_draft.blocks.Set(ChunkBlock::ObjectTails);
}

bool ChunkEditor::InsertChunkAnchoredObject(ChunkDraft::AnchoredObject object) {
  if (object.data.empty() && object.pictures.View().empty()) return false;
  // The anchor still counts in the old text; ShiftRecords moves it.
  m_draft.anchoredObjects.push_back(std::move(object));
  return true;
}

uint16_t ChunkEditor::MergeChunkStrings(std::u16string_view text) {
  return Narrow<uint16_t>(m_draft.strings.Intern(text));
}

WrittenChunk ChunkEditor::Write() {
  if (!m_insertions.empty()) {
    // The sort lets the shifts use binary search. It must be stable so that objects inserted at
    // the same position keep the order in which they were added.
    std::stable_sort(
        m_insertions.begin(), m_insertions.end(),
        [](const Insertion& a, const Insertion& b) { return a.position < b.position; });
    // Both shifts need the insertions, which MergeInsertions moves from and clears, so it comes
    // last.
    ShiftRuns();
    ShiftRecords();
    MergeInsertions();
  }
  return WriteChunk(m_draft);
}

// Where a stretch that began at `start` begins now. What is inserted right there belongs to it.
uint16_t ChunkEditor::Shifted(Position start) const {
  // Counts the insertions before `start`. With insertions at 3, 3 and 7, a start of 3 stays, 4
  // becomes 6 and 8 becomes 11.
  const auto later = std::ranges::lower_bound(m_insertions, start, {}, &Insertion::position);
  return Narrow<uint16_t>(start + (later - m_insertions.begin()));
}

template <class Stretch>
void ChunkEditor::ShiftStretch(Stretch& stretch) const {
  // Insertions at `last` itself count here, as they stand before that character. With insertions
  // at 3, 3 and 7, the stretch 3 to 5 becomes 3 to 7, and its neighbour from 6 on begins at 8, so
  // no gap opens.
  const auto through =
      std::ranges::upper_bound(m_insertions, Position{stretch.last}, {}, &Insertion::position);
  stretch.first = Shifted(stretch.first);
  stretch.last = Narrow<uint16_t>(stretch.last + (through - m_insertions.begin()));
}

void ChunkEditor::ShiftRuns() {
  // Declared outside the loop because the shifted range of the last run is needed after it.
  TextRange range;
  for (auto& [run, style] : m_draft.runs) {
    range = {run.first, Position{run.first} + run.length - 1};
    ShiftStretch(range);
    run.first = Narrow<uint16_t>(range.first);
    run.length = Narrow<uint16_t>(range.Length());
  }

  // The runs may end before objects that stand at the terminating character.
  const size_t lastInserted = m_insertions.back().position + m_insertions.size() - 1;
  if (lastInserted <= range.last) return;
  const auto uncovered = Narrow<uint16_t>(lastInserted - range.last);
  ChunkDraft::Run last = m_draft.runs.back();
  if (last.record.markId == 0) {
    m_draft.runs.back().record.length = Narrow<uint16_t>(last.record.length + uncovered);
    return;
  }
  // They must not become part of the link, field or bookmark before them.
  last.record.first = Narrow<uint16_t>(range.last + 1);
  // The new run keeps the font and style of the one before it.
  last.record.length = uncovered;
  last.record.markId = 0;
  last.record.markType = MarkType::None;
  m_draft.runs.push_back(last);
}

void ChunkEditor::ShiftRecords() {
  for (ChunkDraft::Paragraph& paragraph : m_draft.paragraphs) ShiftStretch(paragraph.record);
  for (HostSectionBreak& entry : m_draft.sectionBreaks) ShiftStretch(entry);
  ShiftTableCellParagraphs(m_draft.tables);
  ShiftTableCellParagraphs(m_draft.firstExtraTables);
  ShiftTableCellParagraphs(m_draft.secondExtraTables);
  for (ChunkDraft::AnchoredObject& object : m_draft.anchoredObjects) {
    object.header.anchor = Shifted(object.header.anchor);
  }
}

void ChunkEditor::ShiftTableCellParagraphs(std::span<ChunkDraft::Table> tables) const {
  for (ChunkDraft::Table& table : tables) {
    // A cell with 0 for both ends keeps them, since insertions have positions from 1 on.
    for (HostCell& cell : table.cells) ShiftStretch(cell);
  }
}

void ChunkEditor::MergeInsertions() {
  // The old text and objects are moved out first, because the draft's own lists are filled anew
  // while they are read.
  const std::u16string oldText = std::exchange(m_draft.text, {});
  std::vector<ChunkDraft::InlineObject> oldObjects = std::exchange(m_draft.inlineObjects, {});
  auto oldObject = oldObjects.begin();
  auto insertion = m_insertions.begin();
  Position position = 0;
  for (const char16_t unit : oldText) {
    ++position;
    // `position` counts old characters only, like the positions of the insertions. New objects go
    // in ahead of the old character there, so the list of objects keeps the order of their
    // characters in the text.
    for (; insertion != m_insertions.end() && insertion->position == position; ++insertion) {
      m_draft.text += kObjectChar;
      m_draft.inlineObjects.push_back(std::move(insertion->object));
    }
    m_draft.text += unit;
    // An object character for which no old object is left is copied as plain text.
    if (unit == kObjectChar && oldObject != oldObjects.end()) {
      m_draft.inlineObjects.push_back(std::move(*oldObject++));
    }
  }
  // The draft now contains them, so another Write would not insert them again.
  m_insertions.clear();
}

}  // namespace zq
