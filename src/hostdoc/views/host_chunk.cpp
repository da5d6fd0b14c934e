/*
 * Parses the bytes of a stored chunk and gives out its text, lists and records. Reading goes
 * strictly forward: text, header, lists, then the optional blocks that the header announces. Text
 * that is not UTF-16 is widened only after the blocks, since one of them may name its code page.
 * The checks come last because they measure against the final text length. Record heads and tails
 * remain views of the input, so its bytes must outlive the chunk.
 */
#include "hostdoc/views/host_chunk.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "frame/numbers.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/records/stored_text.h"
#include "platform/code_pages.h"

namespace zq {
namespace {

// The anchored form has 16 bits for the kind; one that needs more is none that we know.
HostObjectKind InlineKind(uint32_t stored) {
  // Saturating keeps a large kind from wrapping round to a known one: 65537 becomes 65535, where a
  // plain cut to 16 bits would give 1.
  return KindOrPicture(static_cast<HostObjectKind>(Saturate<uint16_t>(stored)));
}

CodePage CodePageOf(const HostEncodingBlock& block) {
  const CodePage stored = block.codePage;
  // 0 means that no usable page is named, and WidenText then takes the system's ANSI page.
  // Windows-1252 need not be installed, as WidenText converts it without the system.
  return stored == kWindows1252 || (stored != 0 && IsInstalledCodePage(stored)) ? stored : 0;
}

// Stored numbers count from 1. Refusing 0 here also keeps `number - 1` from wrapping where callers
// turn a number into an index.
bool IsNumberUpTo(size_t number, size_t count) { return number >= 1 && number <= count; }

void RequireSound(bool condition) { Require(condition, FilterError::BadInput); }

uint16_t StyleAt(std::span<const HostStyleTail> tails, size_t index) {
  // Without its tail block the span is empty, and every index gives style 0.
  return index < tails.size() ? tails[index].style.Get() : 0;
}

}  // namespace

std::u16string HostMark::Text() const { return TextUpToNul(data); }

void HostMark::CopyText(std::u16string& text) const { CopyTextUpToNul(data, text); }

HostObjectHeader InlineToAnchoredObjectHeader(const HostInlineHeader& header) {
  // A uniform scale other than 0 overrides both axes. The name is not set here; ReadOptionalBlocks
  // fills it in if the chunk has object tails.
  const bool uniform = header.uniformScale != 0;
  HostObjectHeader anchored;
  anchored.kind = InlineKind(header.kind);
  anchored.width = header.width.Get();
  anchored.height = header.height.Get();
  anchored.scaleX = uniform ? header.uniformScale : header.scaleX;
  anchored.scaleY = uniform ? header.uniformScale : header.scaleY;
  anchored.flags = header.flags;
  anchored.dataSize = header.dataSize;
  return anchored;
}

template <class Record>
void HostChunk::SplitRecords::ReadHeads(ByteReader& reader, size_t records) {
  // The tails stand in a later block that does not repeat the count, so it is kept for ReadTails
  // and for the range check in Join.
  count = records;
  heads = reader.Take(count * Record::kHeadSize);
}

template <class Record>
void HostChunk::SplitRecords::ReadTails(ByteReader& reader) {
  tails = reader.Take(count * (sizeof(Record) - Record::kHeadSize));
}

// Lays the stored head over the start of `defaults` and the tail over what follows, so without a
// tail block the caller's defaults show through. This relies on Record having the same layout in
// memory as in the chunk. Record 3 has its head at offset 2 * kHeadSize.
template <class Record>
Record HostChunk::SplitRecords::Join(size_t number, Record defaults) const {
  constexpr size_t kTailSize = sizeof(Record) - Record::kHeadSize;
  Require(IsNumberUpTo(number, count), FilterError::Internal);
  ByteWriter out({reinterpret_cast<uint8_t*>(&defaults), sizeof defaults});
  out.WriteBytes(heads.subspan((number - 1) * Record::kHeadSize, Record::kHeadSize));
  if (!tails.empty()) out.WriteBytes(tails.subspan((number - 1) * kTailSize, kTailSize));
  return defaults;
}

HostChunk HostChunk::Parse(ByteReader& reader) {
  const ByteSpan start = reader.Rest();
  const auto& word = reader.Read<HostTextWord>();
  const bool isUtf16 = word.encoding == HostTextWord::kUtf16;
  // The stored length leaves out the terminating character: a length of 5 takes 12 bytes as UTF-16
  // and 6 otherwise.
  const ByteSpan text = reader.Take((word.length + size_t{1}) * (isUtf16 ? sizeof(char16_t) : 1));
  // The header's first field is the size of what follows that field.
  const ByteSpan afterText = reader.Rest();
  // Moves the outer reader past the whole chunk, whatever the lists leave unread. `body` starts at
  // the size field again, because the header includes it: a stored size of 40 gives a body of 44
  // bytes, and reads through it cannot run into what follows the chunk.
  reader.Take(reader.Read<U32>());
  ByteReader body(afterText.first(afterText.size() - reader.Rest().size()));

  HostChunk chunk;
  chunk.m_bytes = start.first(start.size() - reader.Rest().size());
  chunk.ReadLists(body, body.Read<HostChunkHeader>());
  chunk.ReadOptionalBlocks(body);
  if (isUtf16) {
    chunk.m_storedText = text;
  } else {
    // Passed without its terminator, which WidenText adds itself. It needs the paragraphs and the
    // code page, so both must have been read by now.
    chunk.WidenText(text.first(word.length));
  }
  chunk.CheckParagraphs();
  chunk.CheckReferences();
  return chunk;
}

HostChunk HostChunk::Parse(ByteSpan bytes) {
  ByteReader reader(bytes);
  return Parse(reader);
}

const HostChunk& HostChunk::Empty() {
  // Parsed once, at the first call; all callers share the one chunk.
  static const HostChunk chunk = Parse(EmptyChunkBytes());
  return chunk;
}

void HostChunk::ReadLists(ByteReader& reader, const HostChunkHeader& header) {
  // Later code counts on these: WidenText, for one, takes the last paragraph without asking
  // whether there is one.
  RequireSound(header.runs != 0 && header.fonts != 0 && header.paragraphs != 0 &&
               header.paraFormats != 0);
  m_blocks = header.blocks;
  m_runs = reader.ReadArray<HostRun>(header.runs);
  m_fonts.ReadHeads<FontRecord>(reader, header.fonts);
  m_paragraphs = reader.ReadArray<HostParagraph>(header.paragraphs);
  m_paraFormats.ReadHeads<HostParaFormat>(reader, header.paraFormats);
  while (m_inlineObjects.size() < header.objects) {
    const auto& object = reader.Read<HostInlineHeader>();
    // The data stands right after its own header, so the next header can only be found by taking
    // exactly dataSize bytes.
    m_inlineObjects.push_back({InlineToAnchoredObjectHeader(object), reader.Take(object.dataSize)});
  }
  ReadTables(reader, TableList::Main, header.tables);
  m_cellFormats.ReadHeads<CellFormat>(reader, header.cellFormats);
  while (m_marks.size() < header.marks) {
    const auto& mark = reader.Read<MarkEntry>();
    m_marks.push_back({mark.id, mark.type, mark.value, reader.Take(mark.dataSize)});
  }
}

void HostChunk::ReadOptionalBlocks(ByteReader& reader) {
  // The blocks carry no marker of their own, so the order of these tests is their order in the
  // bytes. Moving one would make all later blocks read from the wrong place.
  if (m_blocks.Has(ChunkBlock::FontTails)) m_fonts.ReadTails<FontRecord>(reader);
  if (m_blocks.Has(ChunkBlock::Encoding)) m_codePage = CodePageOf(reader.Read<HostEncodingBlock>());
  if (m_blocks.Has(ChunkBlock::ParaFormatTails)) m_paraFormats.ReadTails<HostParaFormat>(reader);
  if (m_blocks.Has(ChunkBlock::RunTails)) {
    // One tail for each run, in the same order; the block has no count of its own.
    m_runTails = reader.ReadArray<HostStyleTail>(m_runs.size());
  }
  if (m_blocks.Has(ChunkBlock::ParagraphTails)) {
    m_paragraphTails = reader.ReadArray<HostStyleTail>(m_paragraphs.size());
  }
  if (m_blocks.Has(ChunkBlock::FirstExtraTables)) {
    ReadTables(reader, TableList::FirstExtra, reader.Read<U16>());
  }
  if (m_blocks.Has(ChunkBlock::AnchoredObjects)) ReadAnchoredObjects(reader);
  if (m_blocks.Has(ChunkBlock::SectionBreaks)) {
    m_sectionBreaks = reader.ReadArray<HostSectionBreak>(reader.Read<U16>());
  }
  if (m_blocks.Has(ChunkBlock::Strings)) m_strings = ReadStrings(reader, reader.Read<U16>());
  if (m_blocks.Has(ChunkBlock::ObjectTails)) {
    // Only inline objects need this, as the header of an anchored object is stored with its name
    // id.
    for (HostObject& object : m_inlineObjects) {
      object.header.nameId = reader.Read<HostObjectTail>().nameId;
    }
  }
  if (m_blocks.Has(ChunkBlock::CellFormatTails)) m_cellFormats.ReadTails<CellFormat>(reader);
  if (m_blocks.Has(ChunkBlock::SecondExtraTables)) {
    ReadTables(reader, TableList::SecondExtra, reader.Read<U16>());
  }
}

void HostChunk::ReadAnchoredObjects(ByteReader& reader) {
  const size_t count = reader.Read<U16>();
  while (m_anchoredObjects.size() < count) {
    // A copy, so that the kind can be replaced without touching the input.
    auto header = reader.Read<HostObjectHeader>();
    header.kind = KindOrPicture(header.kind);
    m_anchoredObjects.push_back({header, reader.Take(header.dataSize)});
  }
}

void HostChunk::ReadTables(ByteReader& reader, TableList list, size_t count) {
  std::vector<HostTable>& tables = m_tables[ToIndex(list)];
  while (tables.size() < count) {
    const auto& head = reader.Read<HostTableHead>();
    // Multiplied as size_t, so that the cell count does not overflow a narrower type.
    tables.push_back(
        {head.rows, head.columns, reader.ReadArray<HostCell>(size_t{head.rows} * head.columns)});
  }
}

void HostChunk::WidenText(ByteSpan text) {
  // Each byte gives exactly one character here, so the size is known beforehand.
  if (m_codePage == kWindows1252) {
    m_widenedText.resize(text.size());
    std::ranges::transform(text, m_widenedText.begin(), Windows1252ToUnicode);
  } else {
    // Positions count characters, of which a multi-byte code page has fewer than bytes.
    auto wide = MultiByteToWide({reinterpret_cast<const char*>(text.data()), text.size()},
                                m_codePage != 0 ? m_codePage : AnsiCodePage());
    // The last paragraph also covers the terminator: 5 characters need a paragraph end of 6. Any
    // other count means that the positions do not fit the text as converted.
    Require(wide && wide->size() + 1 == m_paragraphs.back().last, FilterError::Internal);
    m_widenedText = std::move(*wide);
  }
  m_widenedText += kEndOfStory;
}

std::u16string HostChunk::Text() const {
  std::u16string text;
  CopyText(text);
  return text;
}

void HostChunk::CopyText(std::u16string& text) const {
  // Stored UTF-16 text holds at least its terminator, so empty means that the text was widened.
  if (m_storedText.empty()) {
    text = m_widenedText;
    return;
  }
  text.resize(TextLength());
  // Copied as bytes, since the stored text need not be aligned for char16_t.
  std::memcpy(text.data(), m_storedText.data(), text.size() * sizeof(char16_t));
}

size_t HostChunk::TextLength() const {
  return m_storedText.empty() ? m_widenedText.size() : m_storedText.size() / sizeof(char16_t);
}

void HostChunk::CheckParagraphs() const {
  Position end = 0;
  for (const HostParagraph& paragraph : m_paragraphs) {
    RequireSound(IsNumberUpTo(paragraph.format, m_paraFormats.count));
    // Paragraphs must follow each other without gap or overlap, and none may be empty. With 1 to 5
    // and then 6 to 6, the text must have exactly 6 characters, terminator included.
    RequireSound(paragraph.first == end + 1 && paragraph.last >= paragraph.first);
    end = paragraph.last;
  }
  RequireSound(end == TextLength());
}

void HostChunk::CheckReferences() const {
  const size_t end = TextLength();
  // An empty stretch may begin just after the last character.
  const auto inText = [end](size_t first, size_t last) { return first <= end + 1 && last <= end; };

  for (const HostRun& run : m_runs) {
    RequireSound(IsNumberUpTo(run.font, m_fonts.count));
    // Testing `first` before the sum keeps an empty run at 0 from reaching the subtraction.
    RequireSound(run.first >= 1 && inText(run.first, run.first + run.length - 1));
  }
  for (const auto& tables : m_tables) {
    for (const HostTable& table : tables) {
      for (const HostCell& cell : table.cells) {
        Require(IsNumberUpTo(cell.format, m_cellFormats.count), FilterError::Internal);
        RequireSound(inText(cell.first, cell.last));
      }
    }
  }
  for (const HostSectionBreak& entry : m_sectionBreaks) {
    RequireSound(inText(entry.first, entry.last));
  }
  for (const HostObject& object : m_anchoredObjects) {
    RequireSound(object.header.anchor <= end);
  }
}

// Styles go by index from 0, unlike fonts and formats, whose numbers start at 1.
uint16_t HostChunk::RunStyle(size_t index) const { return StyleAt(m_runTails, index); }

uint16_t HostChunk::ParagraphStyle(size_t index) const { return StyleAt(m_paragraphTails, index); }

FontRecord HostChunk::Font(size_t number) const { return m_fonts.Join(number, FontRecord{}); }

HostParaFormat HostChunk::ParaFormat(size_t number) const {
  // Every paragraph asks, and a copy costs less than building the record field by field.
  static const HostParaFormat kWithoutTail{};
  return m_paraFormats.Join(number, kWithoutTail);
}

CellFormat HostChunk::CellFormatOf(size_t number) const {
  CellFormat defaults;
  // Join keeps whatever the stored bytes do not cover, so border colors that are not stored come
  // out as automatic.
  defaults.borderColors = {kAutoColor, kAutoColor, kAutoColor, kAutoColor};
  return m_cellFormats.Join(number, defaults);
}

std::span<const HostTable> HostChunk::Tables(TableList list) const {
  return m_tables[ToIndex(list)];
}

std::u16string_view HostChunk::String(size_t id) const {
  // Parsing does not check string ids, so 0 or one past the end gives an empty text here rather
  // than an error.
  return IsNumberUpTo(id, m_strings.size()) ? m_strings[id - 1] : std::u16string_view();
}

}  // namespace zq
