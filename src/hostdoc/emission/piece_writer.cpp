#include "hostdoc/emission/piece_writer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "frame/numbers.h"

namespace zq {
namespace {

using Ending = StoryPiece::Ending;

// Splits off the leading records for which `belongs` holds.
template <class Record, class Predicate>
std::span<const Record> TakeWhile(std::span<const Record>& rest, Predicate belongs) {
  const std::span<const Record> taken(rest.begin(),
                                      std::find_if_not(rest.begin(), rest.end(), belongs));
  rest = rest.subspan(taken.size());
  return taken;
}

void AddMarkEntry(const StoredMark* stored, uint16_t id, std::vector<ChunkDraft::Mark>& marks) {
  if (!stored) return;
  ChunkDraft::Mark& mark = marks.emplace_back();
  mark.entry.id = id;
  mark.entry.type = stored->mark.type;
  mark.entry.value = stored->value;
  mark.text = stored->text;
}

// The chunks of a story hold at least its text and the records of its runs, paragraphs and cells.
size_t LeastChunkBytes(const StoryContent& story) {
  return BytesOf(std::u16string_view(story.m_text)).size() +
         story.m_runs.All().size() * sizeof(HostRun) +
         story.m_paragraphs.size() * sizeof(HostParagraph) +
         story.m_cellEntries.size() * sizeof(HostCell);
}

// Each picture once, however often the text shows it. Its further uses are copied only as far as
// the package's allowance for objects reaches, so counting them all would let a small file that
// names one picture many times claim any amount of memory; they grow the block as they come.
size_t DistinctPictureBytes(const StoryContent& story) {
  std::vector<bool> counted;
  size_t bytes = 0;
  for (const DrawObject& object : story.m_objects) {
    if (const uint32_t part = object.m_partNumber) {
      if (counted.size() < part) counted.resize(part);
      if (counted[part - 1]) continue;
      counted[part - 1] = true;
    }
    bytes += object.m_dataSize;
  }
  return bytes;
}

}  // namespace

PieceWriter::PieceWriter(StoryContent story, const EmissionContext& context)
    : m_story(std::move(story)), m_context(context), m_store(LeastChunkBytes(m_story)) {
  m_story.m_runs.ExtendTo(m_story.Length() - 1);
}

// The chunks hold the text and the records of its runs, paragraphs and cells with their tails,
// each format at least once, and the data of the objects, whose pictures may grow as they are
// converted. Half as much again is left for the formats that chunks repeat and for marks.
size_t PieceWriter::ExpectedBytes() const {
  const StoryContent& story = m_story;
  const size_t records =
      LeastChunkBytes(story) +
      (story.m_runs.All().size() + story.m_paragraphs.size()) * sizeof(HostStyleTail) +
      story.m_fonts.Count() * sizeof(FontRecord) +
      story.m_paraFormats.Count() * sizeof(HostParaFormat) +
      story.m_cellFormats.Count() * sizeof(CellFormat);
  return records + records / 2 + 2 * DistinctPictureBytes(story);
}

StoryRecord PieceWriter::Write(const StoryPiece& piece) {
  Draft(piece);
  return {m_store.Write(m_chunk), TakeFrameAnchors()};
}

void PieceWriter::WriteInto(const StoryPiece& piece, MainText& text) {
  Draft(piece);
  std::vector<FrameAnchor> anchors = TakeFrameAnchors();
  if (anchors.empty() && text.TakesChunks()) {
    text.Write(MeasureChunk(m_chunk));
  } else {
    text.Keep({m_store.Write(m_chunk), std::move(anchors)});
  }
}

void PieceWriter::Draft(const StoryPiece& piece) {
  m_range = {piece.range.first, piece.ending == Ending::Story ? kBeyondStory : piece.range.last};
  m_markIsInChunk = false;
  StartChunk();
  m_chunk.blocks = m_context.blocks | ChunkBlock::FontTails;

  if (m_range == TextRange{1, kBeyondStory}) KeepOrderOfFormats();
  AddText(piece);
  AddRuns(piece.ending);
  AddParagraphs(piece.ending);
  AddListTexts();
  AddObjects();
  AddTables();
  AddSectionBreaks();
}

// Each piece of a long story fills the long lists again, so the new draft keeps their room.
void PieceWriter::StartChunk() {
  ChunkDraft draft;
  draft.runs = std::move(m_chunk.runs);
  draft.fonts = std::move(m_chunk.fonts);
  draft.paragraphs = std::move(m_chunk.paragraphs);
  draft.paraFormats = std::move(m_chunk.paraFormats);
  draft.marks = std::move(m_chunk.marks);
  // AddTables fills the groups of tables again, so that their cells keep their room too.
  draft.tables = std::move(m_chunk.tables);
  draft.secondExtraTables = std::move(m_chunk.secondExtraTables);
  draft.runs.clear();
  draft.fonts.clear();
  draft.paragraphs.clear();
  draft.paraFormats.clear();
  draft.marks.clear();
  m_chunk = std::move(draft);
}

// What lies before the piece, like a filler cell without a place, gets 0.
uint16_t PieceWriter::Local(Position position) const {
  return position < m_range.first ? 0 : Narrow<uint16_t>(position - m_range.first + 1);
}

// For a story that is not divided.
void PieceWriter::KeepOrderOfFormats() {
  m_fonts.NumberInOrder(m_story.m_runs.All(),
                        [](const CharRun& run) { return run.attributes.font; });
  m_paraFormats.NumberInOrder(m_story.m_paragraphs,
                              [](const ParagraphRec& each) { return each.format; });
  m_cellFormats.NumberInOrder(m_story.m_cellEntries,
                              [](const CellEntry& cell) { return cell.format; });
}

void PieceWriter::AddText(const StoryPiece& piece) {
  std::u16string_view text =
      std::u16string_view(m_story.m_text).substr(piece.range.first - 1, piece.range.Length());
  std::u16string& ending = m_chunk.text;
  if (piece.ending == Ending::LineBreak) text.remove_suffix(1);
  if (piece.ending == Ending::LineBreak || piece.ending == Ending::Forced) {
    ending.push_back(kParagraphMark);
  }
  ending.push_back(kEndOfStory);
  m_chunk.textStart = text;
}

void PieceWriter::AddRuns(Ending ending) {
  const std::span<const CharRun> runs = m_story.m_runs.Meeting(m_range);
  Require(!runs.empty(), FilterError::Internal);
  m_chunk.runs.reserve(runs.size());
  // Only the first and the last run can reach beyond the piece.
  AddRun(runs.front().Within(m_range));
  if (runs.size() > 1) {
    for (const CharRun& run : runs.subspan(1, runs.size() - 2)) AddRun(run);
    AddRun(runs.back().Within(m_range));
  }
  if (ending == Ending::Forced) {
    HostRun& last = m_chunk.runs.back().record;
    last.length = Narrow<uint16_t>(last.length + 1);
  }
  m_fonts.TakeList(m_chunk.fonts);
  for (const ChunkDraft::Mark& mark : m_chunk.marks) {
    m_context.markBudget.ChargeUse(mark.DataSize());
  }
}

// In line, for it is done for every run of the story; most runs carry no mark.
[[gnu::always_inline]] inline void PieceWriter::AddRun(const CharRun& run) {
  const RunAttributes& attributes = run.attributes;
  ChunkDraft::Run& added = m_chunk.runs.emplace_back();
  added.style = attributes.style;
  HostRun& record = added.record;
  record.font = m_fonts.NumberOf(attributes.font);
  record.first = Local(run.start);
  record.length = Narrow<uint16_t>(run.length);
  record.verticalOffset = attributes.verticalOffset;
  record.color = attributes.color;
  record.markId = attributes.mark.id == 0 ? 0 : RenumberMark(attributes.mark.id);
  record.markType = attributes.mark.type;
  record.background = attributes.background;
}

// Of a run that has a mark: its caller leaves the others at 0. Ids count on through the story and
// wrap past 0; a chunk has too few runs to meet one twice. A mark that is resumed after another is
// a new one, with entries of its own.
uint16_t PieceWriter::RenumberMark(uint32_t id) {
  if (id != m_mark) {
    m_mark = id;
    m_markNumber = static_cast<uint16_t>(m_markNumber % std::numeric_limits<uint16_t>::max() + 1);
    m_markIsInChunk = false;
  }
  if (!m_markIsInChunk) {
    AddMarkEntry(m_story.marks.Find(id), m_markNumber, m_chunk.marks);
    m_markIsInChunk = true;
  }
  return m_markNumber;
}

void PieceWriter::AddParagraphs(Ending ending) {
  std::span<const ParagraphRec> rest = m_story.ParagraphsFrom(m_range.first);
  const auto paragraphs =
      TakeWhile(rest, [&](const ParagraphRec& each) { return each.range.first <= m_range.last; });
  Require(!paragraphs.empty(), FilterError::Internal);
  m_chunk.paragraphs.reserve(paragraphs.size() + 1);
  for (const ParagraphRec& paragraph : paragraphs) {
    const uint16_t first = Local(std::max(paragraph.range.first, m_range.first));
    const uint16_t last = Local(std::min(paragraph.range.last, m_range.last));
    m_chunk.paragraphs.push_back(
        {{m_paraFormats.NumberOf(paragraph.format), first, last}, paragraph.style});
  }
  if (ending != Ending::Story) {
    m_chunk.paragraphs.back().record.last = Narrow<uint16_t>(Terminator() - 1);
    const ParagraphRec& last = paragraphs.back();
    const uint32_t format =
        m_story.m_paraFormats.Intern(FinalParagraphFormat(m_story.m_paraFormats[last.format]));
    m_chunk.paragraphs.push_back(
        {{m_paraFormats.NumberOf(format), Terminator(), Terminator()}, last.style});
  }
  m_paraFormats.TakeList(m_chunk.paraFormats);
}

void PieceWriter::AddListTexts() {
  if (!m_chunk.blocks.Has(ChunkBlock::ParaFormatTails) ||
      !m_context.capabilities.Has(Capability::ListTexts)) {
    return;
  }
  for (HostParaFormat& format : m_chunk.paraFormats) {
    for (U16* id : {&format.list.prefixId, &format.list.suffixId}) {
      *id = Narrow<uint16_t>(m_chunk.strings.InternFrom(m_context.strings, *id));
    }
  }
}

void PieceWriter::AddObjects() {
  const auto objects = TakeWhile(
      m_objects, [&](const DrawObject& object) { return object.m_position <= m_range.last; });
  m_chunk.inlineObjects = m_context.objects.WriteObjectRecords(objects);
  if (m_context.capabilities.Has(Capability::ObjectNames)) {
    MapObjectNames(objects, m_context.strings, m_chunk);
  }
}

void PieceWriter::AddTables() {
  const auto tables = TakeWhile(
      m_tables, [&](const TableEntry& table) { return table.range.last <= m_range.last; });
  const bool hostMerges =
      m_context.capabilities.Has({Capability::HorizontalMerges, Capability::VerticalMerges});
  std::vector<ChunkDraft::Table>& list = hostMerges ? m_chunk.secondExtraTables : m_chunk.tables;
  list.resize(tables.size());
  for (size_t i = 0; i < tables.size(); ++i) {
    const TableEntry& table = tables[i];
    ChunkDraft::Table& group = list[i];
    group.head = {};
    group.head.rows = Narrow<uint16_t>(table.rows);
    group.head.columns = Narrow<uint16_t>(table.columns);
    group.cells.clear();
    group.cells.reserve(m_story.CellsOf(table).size());
    for (const CellEntry& cell : m_story.CellsOf(table)) {
      group.cells.push_back({Local(cell.range.first),
                             Local(cell.range.last),
                             cell.x,
                             cell.width,
                             m_cellFormats.NumberOf(cell.format),
                             cell.merge,
                             {}});
    }
  }
  m_cellFormats.TakeList(m_chunk.cellFormats);
  m_chunk.blocks.Set(ChunkBlock::CellFormatTails,
                     !tables.empty() && m_context.capabilities.Has(Capability::CellBorderColors));
}

// Each section that meets the piece gets an entry, and the entries cover the terminating character
// too. A section that ends within the piece ends where it ends. One that goes on after the piece
// runs up to the terminating character, and is met again by the next piece. When the last section
// ends right before that character, the character goes to the section that begins after the piece,
// or else to the one that ends there.
void PieceWriter::AddSectionBreaks() {
  // For the last piece, the story's terminating character.
  const Position end = std::min(m_range.last, m_story.Length());
  const auto endingSections = TakeWhile(m_sections, [end](const SectionSpan& span) {
    return span.first <= end && span.last != 0 && span.last <= end;
  });
  for (const SectionSpan& span : endingSections) AddSectionBreak(span, Local(span.last));

  const bool goesOn = !m_sections.empty() && m_sections.front().first <= end;
  if (goesOn) {
    AddSectionBreak(m_sections.front(), Terminator());
  } else if (!endingSections.empty() && Local(endingSections.back().last) + 1 == Terminator()) {
    const bool nextBeginsAfter = !m_sections.empty() && m_sections.front().first == end + 1;
    if (nextBeginsAfter) {
      AddSectionBreak(m_sections.front(), Terminator());
    } else {
      m_chunk.sectionBreaks.back().last = Terminator();
    }
  } else if (m_range.last == kBeyondStory) {
    // The sections that begin after the text, behind an empty last paragraph, have its character.
    for (const SectionSpan& span : m_sections) AddSectionBreak(span, Terminator());
  }
}

// A section that began in an earlier piece begins with this one.
void PieceWriter::AddSectionBreak(const SectionSpan& span, uint16_t last) {
  const uint16_t first = std::clamp(Local(span.first), uint16_t{1}, Terminator());
  m_chunk.sectionBreaks.push_back({Narrow<uint16_t>(span.section), first, last, {}});
}

std::vector<FrameAnchor> PieceWriter::TakeFrameAnchors() {
  const auto taken = TakeWhile(
      m_frameAnchors, [&](const FrameAnchor& anchor) { return anchor.position <= m_range.last; });
  std::vector<FrameAnchor> anchors(taken.begin(), taken.end());
  for (FrameAnchor& anchor : anchors) anchor.position = Local(anchor.position);
  return anchors;
}

}  // namespace zq
