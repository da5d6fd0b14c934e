/*
 * Assembles a text chunk in memory from calls made in reading order. Each call appends to the
 * draft's single text or adds records that refer to it by positions counted from 1, so a new
 * position is the current text size plus 1. Fonts and formats are pooled and referred to by
 * number. Build ends the story, has WriteChunk lay out the draft, and swaps the wide text for
 * multibyte text if EightBit was called.
 */
#include "support/chunk_builder.h"

#include <algorithm>

#include "frame/numbers.h"
#include "hostdoc/records/document_records.h"

namespace zq {
namespace {

// Equal records share one entry, found by a linear search. Numbers count from 1: in an empty pool
// the search stops at index 0, so the record is appended and gets 1.
template <class Record>
uint16_t Intern(std::vector<Record>& records, const Record& record) {
  const auto index = std::ranges::find(records, record) - records.begin();
  if (index == std::ssize(records)) records.push_back(record);
  return Narrow<uint16_t>(index + 1);
}

}  // namespace

FontRecord PlainFont(std::u16string_view face, int points) {
  FontRecord font;
  // A size in points becomes a negative height in twips: 10 points give -200.
  font.height = Narrow<int16_t>(-points * kTwipsPerPoint);
  font.weight = kNormalWeight;
  font.SetFace(face);
  font.FillAnsiFace(kWindows1252);
  return font;
}

HostParaFormat PlainParagraph() { return HostChunk::Empty().ParaFormat(1); }

HostParaFormat ListParagraph(ListType type, uint16_t level, uint16_t number) {
  HostParaFormat format = PlainParagraph();
  format.list.type = type;
  format.list.level = level;
  format.list.number = number;
  format.list.separator = kTab;
  format.list.bulletSize = ListBlock::kBulletSizeOfText;
  if (type == ListType::Bullet) {
    format.list.bullet = 0xB7;
  } else {
    format.list.flags = ListFlag::PlainNumber;
    format.list.charAfter = u'.';
  }
  return format;
}

CellFormat PlainCell() {
  CellFormat format;
  format.shading = kNoShading;
  format.borderColors = {kAutoColor, kAutoColor, kAutoColor, kAutoColor};
  return format;
}

ChunkBuilder::ChunkBuilder() {
  // EightBit touches only the Encoding flag and WithoutTails clears only the others, so the two
  // work in either order.
  m_draft.blocks = {ChunkBlock::FontTails,   ChunkBlock::ParaFormatTails,
                    ChunkBlock::RunTails,    ChunkBlock::ParagraphTails,
                    ChunkBlock::ObjectTails, ChunkBlock::CellFormatTails};
}

uint16_t ChunkBuilder::Next() const { return Narrow<uint16_t>(m_draft.text.size() + 1); }

uint16_t ChunkBuilder::ParagraphStart() const {
  if (m_draft.paragraphs.empty()) return 1;
  return Narrow<uint16_t>(m_draft.paragraphs.back().record.last + 1);
}

ChunkBuilder& ChunkBuilder::Text(std::u16string_view text, const RunLook& look) {
  HostRun run;
  run.font = Intern(m_draft.fonts, look.font);
  run.first = Next();
  run.length = Narrow<uint16_t>(text.size());
  run.verticalOffset = look.verticalOffset;
  run.color = look.color;
  run.background = look.background;
  m_draft.runs.push_back({run, look.style});
  m_draft.text += text;
  m_look = look;
  return *this;
}

ChunkBuilder& ChunkBuilder::EndParagraph(const HostParaFormat& format, uint16_t style) {
  // The paragraph mark joins the last run. A run that carries a mark must not grow over it, so an
  // empty run with the same look is opened first, as it is when there is no run yet.
  if (m_draft.runs.empty() || m_draft.runs.back().record.markId != 0) Text({}, m_look);
  // Next is the place the paragraph mark is about to take: 'ab' in a new chunk gives a paragraph
  // from 1 to 3, and its run grows from 2 to 3 characters.
  m_draft.paragraphs.push_back(
      {{Intern(m_draft.paraFormats, format), ParagraphStart(), Next()}, style});
  U16& length = m_draft.runs.back().record.length;
  length = Narrow<uint16_t>(length + 1);
  m_draft.text += kParagraphMark;
  return *this;
}

ChunkBuilder& ChunkBuilder::Paragraph(std::u16string_view text, const HostParaFormat& format,
                                      uint16_t style) {
  return Text(text).EndParagraph(format, style);
}

ChunkBuilder& ChunkBuilder::Mark(MarkType type, std::u16string_view data, std::u16string_view text,
                                 uint32_t value, const RunLook& look) {
  ChunkDraft::Mark& mark = m_draft.marks.emplace_back();
  // The size after insertion, so ids start at 1 and 0 is left to mean a run without a mark.
  mark.entry.id = Narrow<uint16_t>(m_draft.marks.size());
  mark.entry.type = type;
  mark.entry.value = value;
  if (!data.empty()) {
    mark.data.resize(StringBytes(data));
    ByteWriter(mark.data).WriteString(data);
  }
  Text(text, look);
  m_draft.runs.back().record.markId = mark.entry.id;
  m_draft.runs.back().record.markType = type;
  return *this;
}

ChunkBuilder& ChunkBuilder::InlineObject(const HostInlineHeader& header, ByteVector data,
                                         std::u16string_view name) {
  m_draft.inlineObjects.push_back({header, StringId(name), std::move(data)});
  return Text({&kObjectChar, 1});
}

ChunkBuilder& ChunkBuilder::AnchoredObject(HostObjectHeader header, ByteVector data,
                                           std::u16string_view name) {
  if (header.anchor == 0) header.anchor = ParagraphStart();
  header.nameId = StringId(name);
  m_draft.anchoredObjects.push_back({header, std::move(data)});
  return *this;
}

ChunkBuilder& ChunkBuilder::Table(size_t columns, const std::vector<std::u16string>& cells,
                                  const CellFormat& format, TableList list) {
  std::vector<HostCell> records;
  for (const std::u16string& text : cells) {
    HostCell cell;
    cell.first = Next();
    // Includes the paragraph mark that EndParagraph adds below: cells of 'a' and 'bc' at the start
    // of a chunk cover 1 to 2 and 3 to 5.
    cell.last = Text(text).Next();
    cell.x = Narrow<int32_t>(records.size() % columns * kCellWidth);
    cell.width = kCellWidth;
    cell.format = CellFormatNumber(format);
    records.push_back(cell);
    EndParagraph();
  }
  return TableOver(columns, std::move(records), list);
}

ChunkBuilder& ChunkBuilder::TableOver(size_t columns, std::vector<HostCell> cells, TableList list) {
  // Must follow the order of TableList's values, which ToIndex turns into the index.
  const std::array lists{&m_draft.tables, &m_draft.firstExtraTables, &m_draft.secondExtraTables};
  // Keeps the farthest cell end of the tables so far, which Terminate compares with the text size.
  for (const HostCell& cell : cells) m_tableEnd = std::max(m_tableEnd, cell.last.Get());
  const HostTableHead head{Narrow<uint16_t>(cells.size() / columns), Narrow<uint16_t>(columns)};
  lists[ToIndex(list)]->push_back({head, std::move(cells)});
  return *this;
}

uint16_t ChunkBuilder::CellFormatNumber(const CellFormat& format) {
  return Intern(m_draft.cellFormats, format);
}

ChunkBuilder& ChunkBuilder::StartSection(uint16_t number) {
  auto& breaks = m_draft.sectionBreaks;
  // A section keeps 0 as its last position until the next one starts or Terminate closes it.
  if (!breaks.empty()) breaks.back().last = Narrow<uint16_t>(m_draft.text.size());
  breaks.push_back({number, Next(), 0});
  return *this;
}

uint16_t ChunkBuilder::StringId(std::u16string_view text) {
  return Narrow<uint16_t>(m_draft.strings.Intern(text));
}

ChunkBuilder& ChunkBuilder::EightBit(CodePage codePage) {
  m_codePage = codePage;
  m_draft.encoding.codePage = codePage;
  m_draft.blocks.Set(ChunkBlock::Encoding, codePage != 0);
  return *this;
}

ChunkBuilder& ChunkBuilder::WithoutTails() {
  m_draft.blocks = m_draft.blocks & ChunkBlock::Encoding;
  return *this;
}

void ChunkBuilder::Terminate(bool moreFollow) {
  // A second Build finds the text ended and adds nothing.
  if (m_draft.text.ends_with(kEndOfStory)) return;
  if (ParagraphStart() != Next()) EndParagraph();
  // An empty builder has both sizes at 0 and so gets a paragraph here too, which gives back()
  // below a character to replace.
  if (moreFollow || m_draft.text.size() == m_tableEnd) EndParagraph();
  // Replaces the last paragraph mark instead of adding a character, so the paragraph and run that
  // cover it stay right.
  m_draft.text.back() = kEndOfStory;
  if (!m_draft.sectionBreaks.empty()) {
    m_draft.sectionBreaks.back().last = Narrow<uint16_t>(m_draft.text.size());
  }
}

ByteVector ChunkBuilder::Build(bool moreFollow) {
  Terminate(moreFollow);
  const SharedBuffer written = WriteChunk(m_draft).Whole();
  const ByteSpan wide = written.Bytes();
  if (!m_codePage) return {wide.begin(), wide.end()};

  const std::string text =
      WideToMultiByte(m_draft.text, *m_codePage ? *m_codePage : AnsiCodePage());
  const HostTextWord word{.length = Narrow<uint16_t>(text.size() - 1), .encoding = 1};
  // What follows the text is copied as it is. With 'ab' and its terminator, 6 bytes of wide text
  // give way to 3 in a single-byte code page, and the length in the word is 2, without the
  // terminator.
  const ByteSpan rest = wide.subspan(sizeof word + m_draft.text.size() * sizeof(char16_t));
  ByteVector chunk(sizeof word + text.size() + rest.size());
  ByteWriter out(chunk);
  out.Write(word);
  out.WriteBytes(BytesOf(std::string_view(text)));
  out.WriteBytes(rest);
  return chunk;
}

}  // namespace zq
