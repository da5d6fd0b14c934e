/*
 * Turns a parsed document block into plain values that tests can compare. BlockView copies and
 * parses the bytes, then builds a StoryView that goes through the chunks in order and appends the
 * text, marks, objects and tables of each to its lists. Positions count from 1 within a chunk, and
 * Slice turns them into text. Styles and sections are looked up in the parsed document by numbers
 * from 1, and failed lookups throw std::out_of_range.
 */
#include "support/block_view.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace zq {
namespace {

// The characters from `first` up to, but without, `end`; never the terminating one.
std::u16string Slice(const HostChunk& chunk, size_t first, size_t end) {
  // The terminating character sits at position size(), so capping the exclusive end there drops
  // it: with "ab" and its terminator the size is 3, and Slice(chunk, 1, 9) gives "ab".
  end = std::min(end, chunk.Text().size());
  // Position 0 has to be caught here, as first - 1 would wrap around.
  if (first == 0 || first >= end) return {};
  return std::u16string(chunk.Text().substr(first - 1, end - first));
}

// The position just after the run: 8 for a run at 5 with 3 characters. Widening first keeps the
// sum from wrapping in a narrower type.
size_t EndOf(const HostRun& run) { return size_t{run.first} + run.length; }

uint16_t SectionAt(const HostChunk& chunk, Position position) {
  // Takes the first entry that reaches the position, which relies on the breaks being in ascending
  // order. A position after the last break gives 0.
  for (const HostSectionBreak& entry : chunk.SectionBreaks()) {
    if (position <= entry.last) return entry.section;
  }
  return 0;
}

ParagraphView ViewParagraph(const HostChunk& chunk, size_t index) {
  const HostParagraph& record = chunk.Paragraphs()[index];
  ParagraphView view;
  // The paragraph's `last` is the position of its ending character; used as an exclusive end, it
  // leaves that character out.
  view.text = Slice(chunk, record.first, record.last);
  view.format = chunk.ParaFormat(record.format);
  view.style = chunk.ParagraphStyle(index);
  view.section = SectionAt(chunk, record.first);
  view.listPrefix = chunk.String(view.format.list.prefixId);
  view.listSuffix = chunk.String(view.format.list.suffixId);

  const auto runs = chunk.Runs();
  // Finds the first run that ends after the paragraph's start, which may have begun in an earlier
  // paragraph. The binary search needs the runs in ascending order.
  auto run = std::ranges::partition_point(
      runs, [&](const HostRun& candidate) { return EndOf(candidate) <= record.first; });
  for (; run != runs.end() && run->first < record.last; ++run) {
    // Cuts the run to the paragraph: for a paragraph from 5 to 9, a run at 3 with 4 characters
    // ends before 7, and the characters at 5 and 6 remain.
    const std::u16string text = Slice(chunk, std::max<size_t>(run->first, record.first),
                                      std::min<size_t>(EndOf(*run), record.last));
    // An empty paragraph gets no runs, even when a run from before extends over it.
    if (text.empty()) continue;
    // Only the text is cut; the record still describes the whole run. The style is looked up by
    // the run's index in the chunk, not in the paragraph.
    view.runs.push_back({text, *run, chunk.Font(run->font), chunk.RunStyle(run - runs.begin())});
  }
  return view;
}

void AddObjects(const HostChunk& chunk, std::span<const HostObject> objects,
                std::vector<ObjectView>& views) {
  for (const auto& [header, data] : objects) {
    views.push_back(
        {header, std::u16string(chunk.String(header.nameId)), {data.begin(), data.end()}});
  }
}

template <class Item>
std::vector<std::u16string> Collect(std::span<const Item> items, std::u16string Item::*member) {
  std::vector<std::u16string> texts;
  for (const Item& item : items) texts.push_back(item.*member);
  return texts;
}

template <class Item>
const Item& Numbered(std::span<const Item> items, size_t number) {
  // The check for 0 comes first because number - 1 would wrap around.
  if (number < 1 || number > items.size()) throw std::out_of_range("no such style or section");
  return items[number - 1];
}

}  // namespace

std::u16string MarkView::DataWithBars() const {
  std::u16string units;
  // Two bytes make a unit, the low one first: 0x41 0x00 becomes 'A'. An odd byte at the end is
  // left out.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  }
  std::ranges::replace(units, u'\0', u'|');
  return units;
}

std::vector<std::u16string> TableView::CellTexts() const {
  // The type is spelled out because a vector converts to a span only when the template argument
  // need not be deduced.
  return Collect<CellView>(cells, &CellView::text);
}

StoryView::StoryView(std::span<const HostChunk> chunks) {
  for (const HostChunk& chunk : chunks) {
    AddText(chunk, &chunk == &chunks.back());
    AddMarks(chunk);
    AddObjects(chunk, chunk.InlineObjects(), m_inlineObjects);
    AddObjects(chunk, chunk.AnchoredObjects(), m_anchoredObjects);
    AddTables(chunk);
  }
}

void StoryView::AddText(const HostChunk& chunk, bool isLast) {
  m_text += Slice(chunk, 1, chunk.Text().size());
  // The last paragraph of any other chunk only holds the terminating character.
  const size_t paragraphs = chunk.Paragraphs().size() - (isLast ? 0 : 1);
  for (size_t i = 0; i < paragraphs; ++i) m_paragraphs.push_back(ViewParagraph(chunk, i));
  for (size_t i = 0; i < chunk.Runs().size(); ++i) {
    const HostRun& run = chunk.Runs()[i];
    m_runs.push_back(
        {Slice(chunk, run.first, EndOf(run)), run, chunk.Font(run.font), chunk.RunStyle(i)});
  }
}

void StoryView::AddMarks(const HostChunk& chunk) {
  // Made anew for each chunk, so a mark only collects text from runs of its own chunk.
  std::unordered_map<uint16_t, std::u16string> texts;
  // Several runs can carry one mark; their texts are joined in the order of the runs.
  for (const HostRun& run : chunk.Runs()) texts[run.markId] += Slice(chunk, run.first, EndOf(run));
  for (const HostMark& mark : chunk.Marks()) {
    // A mark that no run carries gets an empty text, as the lookup then adds an empty entry.
    m_marks.push_back({mark.id, mark.type, mark.value, mark.Text(), texts[mark.id],
                       ByteVector(mark.data.begin(), mark.data.end())});
  }
}

void StoryView::AddTables(const HostChunk& chunk) {
  // Within a chunk the tables are grouped by list, so their order need not be that of the text.
  for (const TableList list : kTableLists) {
    for (const HostTable& table : chunk.Tables(list)) {
      m_tables.push_back({table.rows, table.columns, list, {}});
      for (const HostCell& cell : table.cells) {
        m_tables.back().cells.push_back(
            {Slice(chunk, cell.first, cell.last), cell, chunk.CellFormatOf(cell.format)});
      }
    }
  }
}

std::vector<std::u16string> StoryView::ParagraphTexts() const {
  return Collect<ParagraphView>(m_paragraphs, &ParagraphView::text);
}

const RunView& StoryView::RunWith(std::u16string_view text) const {
  for (const RunView& run : m_runs) {
    // The text has to lie within a single run; one that is split over two runs is not found.
    if (run.text.find(text) != std::u16string::npos) return run;
  }
  throw std::out_of_range("no run holds the text");
}

BlockView::BlockView(ByteSpan block)
    : m_bytes(block.begin(), block.end()), m_document(HostDocumentBlock::Parse(m_bytes)) {
  // The base class is constructed before m_document exists, so it starts out empty and gets its
  // contents here.
  StoryView::operator=(StoryView(m_document.Chunks()));
}

uint16_t BlockView::StyleNumber(std::u16string_view name) const {
  const auto styles = m_document.Styles();
  const auto found = std::ranges::find(styles, name, &HostStyle::name);
  if (found == styles.end()) throw std::out_of_range("no style has the name");
  // When several styles share the name, this is the number of the first.
  return static_cast<uint16_t>(found - styles.begin() + 1);
}

const HostStyleRecord& BlockView::Style(std::u16string_view name) const {
  return Numbered(m_document.Styles(), StyleNumber(name)).record;
}

const std::u16string& BlockView::StyleName(size_t number) const {
  return Numbered(m_document.Styles(), number).name;
}

std::vector<std::u16string> BlockView::StyleNames() const {
  return Collect(m_document.Styles(), &HostStyle::name);
}

const HostSectionFormat& BlockView::Section(size_t number) const {
  return Numbered(m_document.SectionFormats(), number);
}

std::optional<StoryView> BlockView::SectionStory(size_t number, HeaderSlot slot) const {
  // A bad section number throws here, while a section that merely lacks this text gives nullopt.
  const HostChunk* text = Section(number).texts[slot].get();
  if (!text) return std::nullopt;
  // A section's text is a single chunk, so it counts as the last one and keeps all of its
  // paragraphs.
  return StoryView({text, 1});
}

}  // namespace zq
