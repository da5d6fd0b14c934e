/*
 * Turns a ChunkDraft into bytes by running the same Write templates twice. MeasureChunk runs them
 * over a ByteCounter to learn the sizes and complete the header; WriteAll then runs them over a
 * ChunkOut into room of that size. A record added to WriteLists or WriteOptionalBlocks is thus
 * measured and written alike, but the text in front of the header is added up by hand in
 * MeasureChunk and must be kept in step with WriteAll. The draft is held by reference between the
 * passes and must not change.
 */
#include "hostdoc/records/chunk_writer.h"

#include <array>
#include <cstring>

#include "frame/numbers.h"

namespace zq {
namespace {

// Takes the place of a ChunkOut, so that the code that writes a chunk also measures it.
class ByteCounter {
 public:
  size_t Size() const { return m_size; }
  size_t PictureBytes() const { return m_pictureBytes; }
  size_t PictureCount() const { return m_pictureCount; }

  void WriteBytes(ByteSpan bytes) { m_size += bytes.size(); }
  void WriteString(std::u16string_view text) { m_size += StringBytes(text); }
  // Pictures count in both totals, so that MeasureChunk can state them in the header yet leave
  // them out of the room. WholeSize without data gives the bytes of the pictures alone.
  void WriteData(ByteSpan data, std::span<const SharedPicture> pictures) {
    m_size += WholeSize(data, pictures);
    m_pictureBytes += WholeSize({}, pictures);
    m_pictureCount += pictures.size();
  }

  template <WireRecord T>
  void Write(const T& record) {
    m_size += sizeof record;
  }

  // The function is not called here, so T alone must fix the size of what ChunkOut copies.
  template <WireRecord T>
  void WriteEach(const auto& entries, auto /*recordOf*/) {
    m_size += entries.size() * sizeof(T);
  }

 private:
  size_t m_size = 0;
  size_t m_pictureBytes = 0;
  size_t m_pictureCount = 0;
};

// Writes all of a chunk but its pictures, and notes where each of them goes; or, without a list
// for them, writes the pictures too.
class ChunkOut {
 public:
  ChunkOut(MutableByteSpan bytes, std::vector<SharedPicture>* pictures)
      : m_out(bytes), m_pictures(pictures) {}

  void WriteBytes(ByteSpan bytes) {
    m_out.WriteBytes(bytes);
    m_offset += bytes.size();
  }
  void WriteString(std::u16string_view text) {
    m_out.WriteString(text);
    m_offset += StringBytes(text);
  }
  void WriteData(ByteSpan data, std::span<const SharedPicture> pictures) {
    // A picture that is only noted still moves m_offset, which then runs ahead of the bytes in
    // m_out. With 100 bytes of data at offset 1000 and a picture of 500 bytes 40 into them, the
    // picture is noted at 1040 and the last 60 bytes count from 1540, though in the room they
    // directly follow the first 40.
    Interleave(
        data, pictures, [&](ByteSpan bytes) { WriteBytes(bytes); },
        [&](const SharedPicture& picture) {
          if (!m_pictures) {
            WriteBytes(picture.bytes.Bytes());
            return;
          }
          m_pictures->push_back({m_offset, {}});
          m_pictures->back().bytes.Share(picture.bytes);
          m_offset += picture.bytes.Size();
        });
  }

  template <WireRecord T>
  void Write(const T& record) {
    m_out.Write(record);
    m_offset += sizeof record;
  }

  // The record that `recordOf` makes of each entry. The room for all is taken at once, so that
  // each record costs little more than its copy.
  template <WireRecord T>
  void WriteEach(const auto& entries, auto recordOf) {
    const MutableByteSpan room = m_out.Take(entries.size() * sizeof(T));
    uint8_t* at = room.data();
    for (const auto& entry : entries) {
      const T record = recordOf(entry);
      std::memcpy(at, &record, sizeof record);
      at += sizeof record;
    }
    m_offset += room.size();
  }

 private:
  ByteWriter m_out;
  std::vector<SharedPicture>* m_pictures;
  size_t m_offset = 0;  // in the whole chunk
};

U16 CountOf(const auto& list) { return Narrow<uint16_t>(list.size()); }

Flags<ChunkBlock> BlocksOf(const ChunkDraft& draft) {
  // The draft's own bits decide on the tails and the encoding; a block with a list of its own is
  // decided by that list.
  Flags<ChunkBlock> blocks = draft.blocks;
  blocks.Set(ChunkBlock::FirstExtraTables, !draft.firstExtraTables.empty());
  blocks.Set(ChunkBlock::AnchoredObjects, !draft.anchoredObjects.empty());
  blocks.Set(ChunkBlock::SectionBreaks, !draft.sectionBreaks.empty());
  blocks.Set(ChunkBlock::Strings, draft.strings.Count() != 0);
  blocks.Set(ChunkBlock::SecondExtraTables, !draft.secondExtraTables.empty());
  return blocks;
}

HostChunkHeader HeaderOf(const ChunkDraft& draft) {
  // The size stays 0 until MeasureChunk knows the body, which works because the field is as wide
  // either way. Only inline objects are counted here; anchored ones have a count in their own
  // block.
  return {.size = 0,
          .runs = CountOf(draft.runs),
          .fonts = CountOf(draft.fonts),
          .paragraphs = CountOf(draft.paragraphs),
          .paraFormats = CountOf(draft.paraFormats),
          .objects = CountOf(draft.inlineObjects),
          .tables = CountOf(draft.tables),
          .cellFormats = CountOf(draft.cellFormats),
          .marks = CountOf(draft.marks),
          .blocks = BlocksOf(draft)};
}

// The `size` bytes of each record from `offset` on, as records of their own.
template <size_t offset, size_t size, class Record>
void WriteParts(auto& out, const std::vector<Record>& records) {
  using Part = std::array<uint8_t, size>;
  // Two fonts of 130 bytes with heads of 50 give 100 bytes from WriteHeads and, in a later block,
  // 160 from WriteTails, both in the order of the list.
  out.template WriteEach<Part>(records, [](const Record& record) {
    Part part;
    std::memcpy(part.data(), BytesOf(record).subspan(offset, size).data(), size);
    return part;
  });
}

template <class Record>
void WriteHeads(auto& out, const std::vector<Record>& records) {
  WriteParts<0, Record::kHeadSize>(out, records);
}

template <class Record>
void WriteTails(auto& out, const std::vector<Record>& records) {
  WriteParts<Record::kHeadSize, sizeof(Record) - Record::kHeadSize>(out, records);
}

// No count goes with the tails: a tail belongs to the entry at the same place in the list, so the
// order must be that of WriteRecords.
void WriteStyleTails(auto& out, const auto& entries) {
  out.template WriteEach<HostStyleTail>(
      entries, [](const auto& entry) { return HostStyleTail{.style = entry.style}; });
}

// The records of runs and paragraphs, without their styles.
void WriteRecords(auto& out, const auto& entries) {
  using Record = decltype(entries.front().record);
  // The decltype does not run front(), so an empty list is fine, and it gives the member's
  // declared type without the list's const.
  out.template WriteEach<Record>(entries, [](const auto& entry) { return entry.record; });
}

void WriteWithData(auto& out, auto header, ByteSpan data,
                   std::span<const SharedPicture> pictures = {}) {
  // The header is a copy, so the draft stays as it was. Pictures count even when their bytes are
  // left out: 100 bytes of data and a picture of 500 state 600.
  header.dataSize = Narrow<uint32_t>(WholeSize(data, pictures), FilterError::OutOfMemory);
  out.Write(header);
  out.WriteData(data, pictures);
}

void WriteMark(auto& out, const ChunkDraft::Mark& mark) {
  if (mark.text.empty()) return WriteWithData(out, mark.entry, mark.data);
  MarkEntry entry = mark.entry;
  entry.dataSize = Narrow<uint32_t>(mark.DataSize(), FilterError::OutOfMemory);
  out.Write(entry);
  out.WriteString(mark.text);
}

void WriteObject(auto& out, const auto& object) {
  WriteWithData(out, object.header, object.data, object.pictures.View());
}

void WriteTables(auto& out, const std::vector<ChunkDraft::Table>& tables) {
  for (const ChunkDraft::Table& table : tables) {
    out.Write(table.head);
    out.template WriteEach<HostCell>(table.cells, [](const HostCell& cell) { return cell; });
  }
}

void WriteExtraTables(auto& out, const std::vector<ChunkDraft::Table>& tables) {
  // The chunk header counts only draft.tables, so these lists bring their own count.
  out.Write(CountOf(tables));
  WriteTables(out, tables);
}

void WriteCellFormats(auto& out, const ChunkDraft& draft) { WriteHeads(out, draft.cellFormats); }

void WriteCellFormatTails(auto& out, const ChunkDraft& draft) {
  WriteTails(out, draft.cellFormats);
}

void WriteObjectTails(auto& out, const ChunkDraft& draft) {
  for (const auto& object : draft.inlineObjects) out.Write(HostObjectTail{.nameId = object.nameId});
}

void WriteLists(auto& out, const ChunkDraft& draft) {
  WriteRecords(out, draft.runs);
  WriteHeads(out, draft.fonts);
  WriteRecords(out, draft.paragraphs);
  WriteHeads(out, draft.paraFormats);
  for (const auto& object : draft.inlineObjects) WriteObject(out, object);
  WriteTables(out, draft.tables);
  WriteCellFormats(out, draft);
  for (const auto& mark : draft.marks) WriteMark(out, mark);
}

// The blocks must be those of the measured header, since draft.blocks lacks the bits that BlocksOf
// adds. The order of the tests is the order of the bytes.
void WriteOptionalBlocks(auto& out, const ChunkDraft& draft, Flags<ChunkBlock> blocks) {
  if (blocks.Has(ChunkBlock::FontTails)) WriteTails(out, draft.fonts);
  if (blocks.Has(ChunkBlock::Encoding)) out.Write(draft.encoding);
  if (blocks.Has(ChunkBlock::ParaFormatTails)) WriteTails(out, draft.paraFormats);
  if (blocks.Has(ChunkBlock::RunTails)) WriteStyleTails(out, draft.runs);
  if (blocks.Has(ChunkBlock::ParagraphTails)) WriteStyleTails(out, draft.paragraphs);
  if (blocks.Has(ChunkBlock::FirstExtraTables)) WriteExtraTables(out, draft.firstExtraTables);
  if (blocks.Has(ChunkBlock::AnchoredObjects)) {
    out.Write(CountOf(draft.anchoredObjects));
    for (const auto& object : draft.anchoredObjects) WriteObject(out, object);
  }
  if (blocks.Has(ChunkBlock::SectionBreaks)) {
    out.Write(CountOf(draft.sectionBreaks));
    for (const HostSectionBreak& entry : draft.sectionBreaks) out.Write(entry);
  }
  if (blocks.Has(ChunkBlock::Strings)) {
    out.Write(CountOf(draft.strings.Strings()));
    for (const std::u16string_view text : draft.strings.Strings()) out.WriteString(text);
  }
  if (blocks.Has(ChunkBlock::ObjectTails)) WriteObjectTails(out, draft);
  if (blocks.Has(ChunkBlock::CellFormatTails)) WriteCellFormatTails(out, draft);
  if (blocks.Has(ChunkBlock::SecondExtraTables)) WriteExtraTables(out, draft.secondExtraTables);
}

void WriteAll(const MeasuredChunk& chunk, ChunkOut& out) {
  const ChunkDraft& draft = chunk.draft;
  // The terminating character has a position too.
  const auto end = Narrow<uint16_t>(draft.textStart.size() + draft.text.size());
  // With 3 units in textStart and 2 in text, the last of them the terminator, end is 5 and the
  // length 4. The text must hold at least the terminator, or the length would be negative.
  out.Write(HostTextWord{.length = Narrow<uint16_t>(end - 1)});
  // Both pieces go out as bytes, not as strings, because the text brings its own terminator and
  // nothing may come between them.
  out.WriteBytes(BytesOf(draft.textStart));
  out.WriteBytes(BytesOf(std::u16string_view(draft.text)));
  out.Write(chunk.header);
  WriteLists(out, draft);
  WriteOptionalBlocks(out, draft, chunk.header.blocks);
}

}  // namespace

size_t ChunkDraft::Mark::DataSize() const { return text.empty() ? data.size() : StringBytes(text); }

MeasuredChunk MeasureChunk(const ChunkDraft& draft) {
  MeasuredChunk chunk{draft, HeaderOf(draft)};
  ByteCounter body;
  body.Write(chunk.header);
  WriteLists(body, draft);
  WriteOptionalBlocks(body, draft, chunk.header.blocks);
  // The stated size leaves out its own field and the text in front but takes in the pictures;
  // chunk.size does the reverse. A body of 1000 bytes, 300 of them pictures, states 996 if the
  // field takes four, and needs room for 700 besides the text and its word.
  chunk.header.size =
      Narrow<uint32_t>(body.Size() - sizeof chunk.header.size, FilterError::OutOfMemory);
  chunk.size = sizeof(HostTextWord) + BytesOf(draft.textStart).size() +
               BytesOf(std::u16string_view(draft.text)).size() + body.Size() - body.PictureBytes();
  chunk.pictureCount = body.PictureCount();
  chunk.pictureBytes = body.PictureBytes();
  return chunk;
}

// The places come in the order of writing, inline objects before anchored ones, and count in the
// whole chunk, not in the room.
std::vector<SharedPicture> WriteChunk(const MeasuredChunk& chunk, MutableByteSpan room) {
  std::vector<SharedPicture> pictures;
  pictures.reserve(chunk.pictureCount);
  ChunkOut out(room, &pictures);
  WriteAll(chunk, out);
  return pictures;
}

void WriteWholeChunk(const MeasuredChunk& chunk, MutableByteSpan room) {
  // Without a list the pictures are copied into place, so the room must be of WholeSize(), not of
  // size.
  ChunkOut out(room, nullptr);
  WriteAll(chunk, out);
}

WrittenChunk WriteChunk(const ChunkDraft& draft) {
  const MeasuredChunk measured = MeasureChunk(draft);
  WrittenChunk chunk;
  chunk.pictures = WriteChunk(measured, chunk.bytes.SetSize(measured.size));
  return chunk;
}

}  // namespace zq
