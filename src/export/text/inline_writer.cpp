/*
 * Walks a chunk's text by one-based positions and turns it into runs, breaks, marks and objects.
 * BeginChunk has to come first, since it loads the text and fonts and resets the cursors. Writing
 * then advances m_position, and SwitchRuns changes format and mark wherever it reaches m_runEnd.
 * Plain text gathers in the shared RunWriter, so it is flushed before a format, mark or object
 * changes what follows.
 */
#include "export/text/inline_writer.h"

#include <algorithm>
#include <limits>

#include "frame/lanes.h"

namespace zq {
namespace {

// Some hosts have a second optional hyphen.
constexpr char16_t kOtherSoftHyphen = 0x1E;

// The position of the first control character, or the size.
size_t FirstControlCharacter(std::u16string_view text) {
  // A tab is below the space but passes as plain text; other units below 0x20 go to
  // WriteControlCharacter.
  const auto controls = [](UnitLanes units) {
    return (units < uint16_t{u' '}) & (units != uint16_t{kTab});
  };
  return FindFirstUnit(text, controls);
}

}  // namespace

InlineWriter::InlineWriter(ExportContext& context, ExportPart& part, RunWriter& runs)
    : m_context(context),
      m_part(part),
      m_runs(runs),
      m_fields(runs, context.documentPath, context.budget, context.bookmarkCount) {}

void InlineWriter::BeginChunk(const HostChunk& chunk) {
  m_chunk = &chunk;
  chunk.CopyText(m_text);
  // Formats point into m_fontMap, so the cached ones must go before the map is replaced.
  m_runs.ForgetFonts();
  m_fontMap = m_context.fonts.MapHostFonts(chunk);
  m_runs.SetFormat(FormatOf(0));
  m_fields.CollectFieldRecords(chunk);
  // With both at 1, the first SwitchRuns enters run 0.
  m_position = m_runEnd = 1;
  m_nextRun = m_nextInlineObject = 0;
  QueueAnchoredObjects(chunk);
}

// By their anchors, and those of one anchor in the order of the chunk.
void InlineWriter::QueueAnchoredObjects(const HostChunk& chunk) {
  // The queue is stored last-first, so walking it backwards restores anchor order for what the
  // previous chunk left over.
  m_homelessObjects.insert(m_homelessObjects.end(), m_anchoredObjects.rbegin(),
                           m_anchoredObjects.rend());
  m_anchoredObjects.clear();
  for (const HostObject& object : chunk.AnchoredObjects()) m_anchoredObjects.push_back(&object);
  // Sorted descending so that pop_back yields the lowest anchor. Addresses break ties, which is
  // chunk order because the objects lie in one span.
  std::ranges::sort(m_anchoredObjects, [](const HostObject* a, const HostObject* b) {
    return std::pair(a->header.anchor.Get(), a) > std::pair(b->header.anchor.Get(), b);
  });
}

CharFormat InlineWriter::FormatOf(size_t run) const {
  const HostRun& record = m_chunk->Runs()[run];
  // Font numbers start at 1: font 3 is m_fontMap[2].
  return {&m_fontMap[record.font - 1], record.color, record.background, record.verticalOffset,
          m_context.styles.CharacterStyle(m_chunk->RunStyle(run))};
}

// Peeks ahead without entering a run, because the number is resolved before the paragraph's text
// is written. At a chunk's start, with an empty run 0 and a further run, it gives the format of
// run 1.
CharFormat InlineWriter::NumberFormat() const {
  const std::span<const HostRun> coming = m_chunk->Runs().subspan(m_nextRun);
  if (m_position < m_runEnd || coming.empty()) return m_runs.Format();
  // An empty run only carries a mark.
  return FormatOf(m_nextRun + (coming.front().length == 0 && coming.size() > 1 ? 1 : 0));
}

void InlineWriter::WriteAnchoredObjects(XmlElementNode p, Position last) {
  for (const HostObject* object : m_homelessObjects) {
    m_context.objects.WriteDrawingObject(p, *object, m_part);
  }
  m_homelessObjects.clear();
  while (!m_anchoredObjects.empty() && m_anchoredObjects.back()->header.anchor <= last) {
    m_context.objects.WriteDrawingObject(p, *m_anchoredObjects.back(), m_part);
    m_anchoredObjects.pop_back();
  }
}

void InlineWriter::WriteToParagraphEnd(XmlElementNode p, Position last) {
  WriteUpTo(p, last);
  // Enters the run that holds the paragraph mark, so that the caller can write the mark's
  // properties from the current format. The mark itself is stepped over, not written: with `last`
  // at 6, positions 1 to 5 are written and the next is 7.
  SwitchRuns(p);
  m_runs.FlushTextRun(p);
  m_position = last + 1;
}

void InlineWriter::WriteUpToTable(XmlElementNode p, Position tableStart) {
  // The end of the w:p does the work of a line break before the table.
  const Position before = tableStart - 1;
  // Both ways leave m_position at tableStart. For a table at 10, a line break at 9 is skipped; any
  // other character there is written.
  if (m_text[before - 1] == kLineBreak) return WriteToParagraphEnd(p, before);
  WriteUpTo(p, tableStart);
  m_runs.FlushTextRun(p);
}

void InlineWriter::CloseMark(XmlElementNode p) { SwitchMark(p, 0, MarkType::None); }

void InlineWriter::WriteUpTo(XmlElementNode p, Position end) {
  while (m_position < end) {
    SwitchRuns(p);
    // `end` is exclusive. From 3 to 9 with a run ending at 6, this writes 3 to 5, switches runs,
    // then writes 6 to 8.
    const Position stop = std::min(end, m_runEnd);
    WriteCharacters(p, std::u16string_view(m_text).substr(m_position - 1, stop - m_position));
    m_position = stop;
  }
}

// Enters the run of the next character, by way of all empty runs before it.
void InlineWriter::SwitchRuns(XmlElementNode p) {
  // An empty run ends where it starts, so the loop goes on at once, but its mark has still passed
  // through SwitchMark.
  while (m_position >= m_runEnd) {
    if (m_nextRun == m_chunk->Runs().size()) {
      // What follows the last run keeps its format, but not its mark.
      m_runEnd = std::numeric_limits<Position>::max();
      return CloseMark(p);
    }
    SelectRun(p, m_nextRun++);
  }
}

void InlineWriter::SelectRun(XmlElementNode p, size_t index) {
  const HostRun& run = m_chunk->Runs()[index];
  // Pending text takes the format current at the flush, so it must go out before SetFormat.
  m_runs.FlushTextRun(p);
  m_runs.SetFormat(FormatOf(index));
  m_runEnd = Position{run.first} + run.length;
  SwitchMark(p, run.markId, run.markType);
}

void InlineWriter::SwitchMark(XmlElementNode p, uint16_t markId, MarkType type) {
  // Neighbouring runs with the same mark continue it. Otherwise the old mark ends before the new
  // one begins, after the flush has put the pending text inside the old one.
  if (markId == m_openMark) return;
  m_runs.FlushTextRun(p);
  if (m_openMark != 0) m_fields.WriteFieldEnd(p);
  m_openMark = markId;
  if (markId != 0) m_fields.WriteFieldOrBookmark(p, markId, type);
}

void InlineWriter::WriteCharacters(XmlElementNode p, std::u16string_view text) {
  if (m_fields.SuppressesResult()) {
    // Dropped text still uses up its objects; without this count, later object characters would
    // get the wrong ones.
    m_nextInlineObject += std::ranges::count(text, kObjectChar);
    return;
  }
  for (;;) {
    const size_t plain = FirstControlCharacter(text);
    m_runs.AppendText(text.substr(0, plain));
    if (plain == text.size()) return;
    WriteControlCharacter(p, text[plain]);
    text.remove_prefix(plain + 1);
  }
}

void InlineWriter::WriteControlCharacter(XmlElementNode p, char16_t character) {
  switch (character) {
    case kObjectChar: WriteInlineObject(p); break;
    case kLineBreak: AddToRun(p, w::br).Set(Attribute::type, BreakType::TextWrapping); break;
    case kPageBreak: AddToRun(p, w::br).Set(Attribute::type, BreakType::Page); break;
    case kColumnBreak: AddToRun(p, w::br).Set(Attribute::type, BreakType::Column); break;
    case kSoftHyphen:
    case kOtherSoftHyphen: AddToRun(p, w::softHyphen); break;
    // Other control characters are dropped. XML 1.0 allows none below U+0020 except tab, line feed
    // and carriage return.
    default: break;
  }
}

void InlineWriter::WriteInlineObject(XmlElementNode p) {
  m_runs.FlushTextRun(p);
  const std::span<const HostObject> objects = m_chunk->InlineObjects();
  if (m_nextInlineObject >= objects.size()) return;
  m_context.objects.WriteDrawingObject(p, objects[m_nextInlineObject++], m_part);
}

// After the pending text and in its run, or else in a new one.
XmlElementNode InlineWriter::AddToRun(XmlElementNode p, ElementId element) {
  // Text "ab" and a break share one w:r; a second break right after it finds nothing pending and
  // opens its own.
  const XmlElementNode run = m_runs.FlushTextRun(p);
  return (run ? run : m_runs.OpenRun(p)).AddChildElement(element);
}

}  // namespace zq
