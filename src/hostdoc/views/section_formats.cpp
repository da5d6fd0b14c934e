/*
 * Reads a row of section blocks, each through a reader of its own, and then fills in the header
 * and footer distances. The parts of a block are found by their order alone: section header,
 * texts, frame lists, columns, page borders. The content flags in the section header tell which
 * optional parts are there, and the frame lists are read only to get past them.
 */
#include "hostdoc/views/section_formats.h"

#include <algorithm>

#include "hostdoc/views/page_frames.h"

namespace zq {
namespace {

constexpr int16_t kDistanceOfText = 567;
constexpr int16_t kDistanceWithoutText = 720;

// A host may store a shorter or a longer header than ours, but always both sizes.
HostSectionHeader ReadSectionHeader(ByteReader& block) {
  // A copy of the reader looks ahead, because headerSize counts from the start of the block, where
  // the Take below has to begin.
  ByteReader sizes = block;
  sizes.Read<U32>();
  const size_t headerSize = sizes.Read<U32>();
  Require(headerSize >= offsetof(HostSectionHeader, contents), FilterError::Internal);

  HostSectionHeader header;
  const ByteSpan stored = block.Take(headerSize);
  // Fields that a shorter header lacks stay as initialised; the surplus of a longer one is passed
  // over.
  std::copy_n(stored.begin(), std::min(headerSize, sizeof header),
              reinterpret_cast<uint8_t*>(&header));
  return header;
}

void SkipFrameLists(ByteReader& block, Flags<SectionContent> contents) {
  for (const SectionContent list : {SectionContent::FrameList1, SectionContent::FrameList2,
                                    SectionContent::FrameList3, SectionContent::FrameList4}) {
    if (contents.Has(list)) ReadPageFrames(block, block.Read<U16>());
  }
}

std::vector<uint32_t> ReadLengths(ByteReader& block, size_t count) {
  const std::span<const U32> lengths = block.ReadArray<U32>(count);
  return {lengths.begin(), lengths.end()};
}

void ReadColumns(ByteReader& block, HostSectionFormat& format) {
  format.columns = block.Read<HostColumnBlock>();
  const size_t count = format.columns.count;
  if (count == 0) return;
  if (format.header.contents.Has(SectionContent::ColumnWidths)) {
    format.columnWidths = ReadLengths(block, count);
  }
  if (format.header.contents.Has(SectionContent::ColumnGaps)) {
    format.columnGaps = ReadLengths(block, count - 1);
  }
  // Gaps that are not stored become 0: three columns with widths alone get two gaps of 0.
  if (!format.columnWidths.empty()) format.columnGaps.resize(count - 1);
}

// A slot without a text takes the distance of its first-page counterpart if that has one; links
// are not followed. A stored 400 is kept, -1 gives 567, and without either text the result is 720.
// The texts must have been read before.
void CompleteDistance(HostSectionFormat& format, HeaderSlot slot) {
  auto& distances = format.header.distances;
  const HeaderSlot source = format.texts[slot] ? slot : FirstPageSlotOf(slot);
  if (!format.texts[source]) {
    distances[slot] = kDistanceWithoutText;
  } else {
    distances[slot] = distances[source] < 0 ? kDistanceOfText : distances[source].Get();
  }
}

HostSectionFormat ReadHostSectionFormat(ByteReader block, uint16_t version) {
  HostSectionFormat format;
  format.header = ReadSectionHeader(block);
  const Flags<SectionContent> contents = format.header.contents;
  for (const HeaderSlot slot : kHeaderSlots) {
    if (contents.Has(ContentOf(slot))) {
      format.texts[slot] = std::make_unique<HostChunk>(HostChunk::Parse(block));
    }
  }
  SkipFrameLists(block, contents);

  // An older version, or a block that ends here, leaves the columns as initialised.
  if (version >= kHostVersion15 && block.Rest().size() >= sizeof(HostColumnBlock)) {
    ReadColumns(block, format);
    if (contents.Has(SectionContent::PageBorders) &&
        block.Rest().size() >= sizeof(HostPageBorders)) {
      format.pageBorders = block.Read<HostPageBorders>();
    }
  }
  // Columns whose widths are not known can only be equal.
  if (format.columnWidths.empty()) format.header.flags.Set(SectionFlag::EqualColumns);

  return format;
}

std::vector<HostSectionFormat> ReadHostSectionFormats(ByteSpan blocks, uint16_t count,
                                                      uint16_t version) {
  ByteReader reader(blocks, FilterError::Internal);
  std::vector<HostSectionFormat> formats;
  while (formats.size() < count) {
    // A block's size counts its own field.
    const size_t size = ByteReader(reader).Read<U32>();
    // Each block is cut off at its own size, so bytes left unread at its end do not shift the next
    // one.
    formats.push_back(
        ReadHostSectionFormat(ByteReader(reader.Take(size), FilterError::Internal), version));
  }
  return formats;
}

}  // namespace

std::vector<HostSectionFormat> LoadSectionFormats(ByteSpan blocks, uint16_t count,
                                                  uint16_t version) {
  std::vector<HostSectionFormat> formats = ReadHostSectionFormats(blocks, count, version);
  for (HostSectionFormat& format : formats) {
    CompleteDistance(format, HeaderSlot::Header);
    CompleteDistance(format, HeaderSlot::Footer);
  }
  return formats;
}

}  // namespace zq
