/*
 * Lays a document out as one block: the header, the text chunks, a zero U32, the document
 * information, then the count of sections and their blocks. Both builders first add up the bytes
 * and then write through a ByteWriter over a buffer of that size, so sizing and writing have to
 * agree on what is present. Sizing the sections also completes their headers, and therefore has to
 * come before writing them.
 */
#include "hostdoc/emission/result_block.h"

#include "frame/numbers.h"

namespace zq {
namespace {

// The header, the separator after the text and the count of sections.
constexpr size_t kFixedSize = sizeof(HostDocumentHeader) + sizeof(U32) + sizeof(U16);

uint32_t BlockSize(size_t size) { return Narrow<uint32_t>(size, FilterError::OutOfMemory); }

size_t ChunkBytes(std::span<const StoryRecord> records) {
  size_t size = 0;
  for (const StoryRecord& record : records) size += record.m_chunk.Size();
  return size;
}

void WriteHeader(ByteWriter& out, uint16_t version, size_t chunks) {
  HostDocumentHeader header;
  header.version = version;
  header.chunks = Narrow<uint16_t>(chunks);
  out.Write(header);
}

void MoveChunk(ByteWriter& out, StoryRecord& record) {
  record.m_chunk.CopyTo(out);
  record.m_chunk.Release();
}

bool HasColumnBlock(uint16_t version) { return version >= kHostVersion15; }

bool HasText(const SectionImage& section, HeaderSlot slot) {
  // A link counts as text even if the slot has no chunk of its own.
  return section.stories[slot].m_chunk.Size() != 0 || section.header.links[slot] != 0;
}

// A first page that is to be different gets an empty text, or the host would show the usual one.
void AddEmptyFirstPageTexts(SectionImage& section) {
  for (const HeaderSlot slot : {HeaderSlot::Header, HeaderSlot::Footer}) {
    const HeaderSlot firstPage = FirstPageSlotOf(slot);
    if (HasText(section, slot) && !HasText(section, firstPage)) {
      // CompleteSection measures the chunks after this, so the added text enters the size and the
      // contents like the others.
      section.stories[firstPage].m_chunk.bytes = SharedBuffer(EmptyChunkBytes());
    }
  }
}

// Gives the bytes that the columns take.
size_t CompleteColumns(SectionImage& section) {
  SectionColumns& columns = section.columns;
  // A count of 0 becomes 1 here, and a separator is dropped. Equal width is the default, so count
  // - 1 below is reached only with at least two columns.
  if (columns.count <= 1) columns = {};
  section.header.flags.Set(SectionFlag::EqualColumns, columns.equalWidth);
  if (columns.equalWidth) return sizeof(HostColumnBlock);

  section.header.contents.Set({SectionContent::ColumnWidths, SectionContent::ColumnGaps});
  // Pads missing values with 0 and cuts surplus ones, so that WriteColumns writes exactly what is
  // counted here. Three columns give 3 widths and 2 gaps, 5 * 4 = 20 bytes after the column block.
  columns.widths.resize(columns.count);
  columns.gaps.resize(columns.count - 1);
  return sizeof(HostColumnBlock) + (columns.widths.size() + columns.gaps.size()) * sizeof(U32);
}

void CompleteSection(SectionImage& section, uint16_t version) {
  if (section.firstPage) AddEmptyFirstPageTexts(section);

  HostSectionHeader& header = section.header;
  header.headerSize = sizeof header;
  // Starts from nothing, so that no bit set by the import survives for a part that is not written.
  // CompleteColumns adds its bits below and would lose them if this came later.
  header.contents = {};
  size_t size = sizeof header;
  for (const HeaderSlot slot : kHeaderSlots) {
    const size_t chunkSize = section.stories[slot].m_chunk.Size();
    header.contents.Set(ContentOf(slot), chunkSize != 0);
    size += chunkSize;
  }
  if (HasColumnBlock(version)) size += CompleteColumns(section);
  if (CapabilitiesOf(version).Has(Capability::PageBorders)) {
    header.contents.Set(SectionContent::PageBorders);
    size += sizeof section.pageBorders;
  }
  header.size = BlockSize(size);
}

// Completes each image and gives the bytes of all their blocks.
size_t SectionDataSizes(std::span<SectionImage> sections, uint16_t version) {
  size_t total = 0;
  for (SectionImage& section : sections) {
    CompleteSection(section, version);
    total += section.header.size;
  }
  return total;
}

void WriteColumns(ByteWriter& out, const SectionColumns& columns) {
  HostColumnBlock block;
  block.count = columns.count;
  if (columns.separator) block.separator = HostColumnBlock::kSeparatorLine;
  if (columns.equalWidth && !columns.gaps.empty()) block.spacing = columns.gaps.front();
  out.Write(block);
  if (columns.equalWidth) return;
  for (const uint32_t width : columns.widths) out.Write(U32{width});
  for (const uint32_t gap : columns.gaps) out.Write(U32{gap});
}

void WriteSectionBlocks(ByteWriter& out, std::span<SectionImage> sections, uint16_t version) {
  out.Write(U16{Narrow<uint16_t>(sections.size())});
  for (SectionImage& section : sections) {
    out.Write(section.header);
    for (const HeaderSlot slot : kHeaderSlots) MoveChunk(out, section.stories[slot]);
    if (HasColumnBlock(version)) WriteColumns(out, section.columns);
    // Follows the bit that CompleteSection set, so the borders are written exactly when they were
    // counted.
    if (section.header.contents.Has(SectionContent::PageBorders)) out.Write(section.pageBorders);
  }
}

}  // namespace

GlobalBlock BuildOutputBlock(uint16_t version, MainText mainText, const DocInfoRecord& docInfo,
                             std::vector<SectionImage> sections) {
  const std::span<StoryRecord> kept = mainText.Kept();
  // The sum completes the section headers on the way, and has to be taken while the kept chunks
  // still have their bytes, which MoveChunk releases below.
  GlobalBlock block =
      mainText.TakeBlock(BlockSize(kFixedSize + mainText.WrittenBytes() + ChunkBytes(kept) +
                                   docInfo.Size() + SectionDataSizes(sections, version)));
  ByteWriter out(block.Lock());
  WriteHeader(out, version, mainText.ChunkCount());
  // These chunks already lie in the block behind the header, so the writer only passes over them.
  out.Take(mainText.WrittenBytes());
  for (StoryRecord& record : kept) MoveChunk(out, record);
  out.Write(U32{0});
  docInfo.Write(out);
  WriteSectionBlocks(out, sections, version);
  block.Unlock();
  return block;
}

ByteVector BuildTextFrameBlock(uint16_t version, std::span<const StoryRecord> text,
                               const DocInfoRecord& docInfo, const TextFrameLook& look,
                               std::vector<SharedPicture>& pictures) {
  size_t ownBytes = 0;  // of the chunks, without their pictures
  for (const StoryRecord& record : text) ownBytes += record.m_chunk.bytes.Size();
  ByteVector block(BlockSize(kFixedSize + ownBytes + docInfo.MinimalSize()));
  ByteWriter out(block);
  WriteHeader(out, version, text.size());
  // Counts the pictures too, although the block leaves them out. After a first chunk of 100 own
  // bytes and 50 of pictures, the second has an offset of header + 150, but stands at header + 100
  // in the block.
  size_t offset = sizeof(HostDocumentHeader);
  for (const StoryRecord& record : text) {
    record.m_chunk.CopyTo(out, offset, pictures);
    offset += record.m_chunk.Size();
  }
  out.Write(U32{0});
  docInfo.WriteMinimal(out, look);
  // Without sections this writes just a count of 0, for which kFixedSize has room.
  WriteSectionBlocks(out, {}, version);
  return block;
}

}  // namespace zq
