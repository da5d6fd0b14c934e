/*
 * Turns the bytes of a document block into a HostDocumentBlock, passing a reader on from step to
 * step. The header gives the offsets of the chunks and of the page frames; behind these come the
 * information record, with the styles and strings inside it, and then the section formats. A
 * nested block is read only as far as the information record. Apart from the parsing,
 * ResolvePageSetup merges two page setups with the defaults.
 */
#include "hostdoc/views/host_document.h"

#include "hostdoc/records/stored_text.h"
#include "hostdoc/views/page_frames.h"

namespace zq {
namespace {

// A version that is too old is reported as `tooOld`, which is BadVersion for a document and
// BadInput for a nested block. One above kHostVersion17 is BadVersion for both.
HostDocumentHeader CheckedHeader(ByteSpan block, FilterError tooOld) {
  Require(block.size() > sizeof(HostDocumentHeader), FilterError::BadInput);
  const auto header = ByteReader(block).Read<HostDocumentHeader>();
  Require(header.version <= kHostVersion17, FilterError::BadVersion);
  Require(header.version >= kHostVersion14, tooOld);
  Require(header.chunks != 0 && header.chunkOffset >= sizeof header, FilterError::BadInput);
  return header;
}

ByteReader ReaderAt(ByteSpan block, size_t offset) {
  ByteReader reader(block);
  reader.Take(offset);
  return reader;
}

bool IsSoundInfoRecord(ByteSpan record) {
  if (record.size() < sizeof(DocInfoHeader)) return false;
  const auto& header = ByteReader(record).Read<DocInfoHeader>();
  return header.headerSize >= sizeof header &&
         size_t{header.headerSize} + header.titleSize + header.pathSize <= record.size();
}

// Drops the top byte of a value that is no marker: 0x12345678 becomes 0x00345678.
Color PlainBackground(Color color) { return IsColorMarker(color) ? kNoBackground : color & kWhite; }

// A size is missing when it is 0, a margin when it is negative, so a margin of 0 is kept.
void FillMissing(HostPageSetup& page, const HostPageSetup& source) {
  if (page.width == 0) page.width = source.width;
  if (page.height == 0) page.height = source.height;
  for (const auto side :
       {&Sides<I16>::left, &Sides<I16>::top, &Sides<I16>::right, &Sides<I16>::bottom}) {
    if (page.margins.*side < 0) page.margins.*side = source.margins.*side;
  }
  if (page.background == kNoBackground) page.background = source.background;
}

}  // namespace

HostDocumentHeader HostDocumentBlock::ReadHeader(ByteSpan block) {
  return CheckedHeader(block, FilterError::BadVersion);
}

HostDocumentBlock HostDocumentBlock::Parse(ByteSpan block) {
  HostDocumentBlock document;
  ByteReader reader = document.ReadText(block, ReadHeader(block));
  ByteReader lists = document.ReadInfoRecord(reader);
  document.ReadStyleRecords(lists);
  if (document.m_version >= kHostVersion15) document.ReadStringList(lists);
  // Read from `reader`, which already stands past the whole information record, however much of it
  // `lists` has used.
  const uint16_t sections = reader.Read<U16>();
  document.m_sectionFormats = LoadSectionFormats(reader.Rest(), sections, document.m_version);
  return document;
}

HostDocumentBlock HostDocumentBlock::ParseNested(ByteSpan block) {
  HostDocumentBlock document;
  ByteReader reader = document.ReadText(block, CheckedHeader(block, FilterError::BadInput));
  const ByteReader lists = document.ReadInfoRecord(reader);
  // The styles are not read, but the record has to have a byte at least for each that it counts.
  if (document.m_info.styles > lists.Rest().size()) document.m_hasInfo = false;
  return document;
}

ByteReader HostDocumentBlock::ReadText(ByteSpan block, const HostDocumentHeader& header) {
  m_version = header.version;
  ByteReader reader = ReaderAt(block, header.chunkOffset);
  while (m_chunks.size() < header.chunks) m_chunks.push_back(HostChunk::Parse(reader));
  if (header.pageFrames != 0) {
    // This offset counts from the start of the block. With frames, the rest of the block is thus
    // read from behind them and not from behind the chunks.
    reader = ReaderAt(block, header.pageFrameOffset);
    m_pageFrames = ReadPageFrames(reader, header.pageFrames);
  }
  reader.Read<U32>();  // the separator
  return reader;
}

ByteReader HostDocumentBlock::ReadInfoRecord(ByteReader& reader) {
  const ByteSpan bytes = reader.Take(reader.Read<U32>());
  ByteReader record(bytes, FilterError::Internal);
  m_hasInfo = IsSoundInfoRecord(bytes);
  if (m_hasInfo) {
    m_info = ByteReader(bytes).Read<DocInfoHeader>();
    // Goes by the stored size, since the header may be longer than DocInfoHeader.
    record.Take(m_info.headerSize);
    m_title = TextUpToNul(record.Take(m_info.titleSize));
    m_documentPath = TextUpToNul(record.Take(m_info.pathSize));
  }
  return record;
}

void HostDocumentBlock::ReadStyleRecords(ByteReader& reader) {
  while (m_styles.size() < m_info.styles) {
    const auto& record = reader.Read<HostStyleRecord>();
    // Without this check the size passed to Take could wrap below zero.
    Require(record.size >= sizeof record + record.nameSize, FilterError::Internal);
    m_styles.push_back({record, TextUpToNul(reader.Take(record.size - sizeof record))});
  }
}

void HostDocumentBlock::ReadStringList(ByteReader& reader) {
  if (m_info.strings == 0) return;
  ByteReader list(reader.Take(m_info.stringsSize), FilterError::Internal);
  m_strings = ReadStrings(list, m_info.strings);
}

HostPageSetup ResolvePageSetup(const HostPageSetup& preferred, const HostPageSetup& fallback) {
  HostPageSetup page = preferred;
  FillMissing(page, fallback);
  FillMissing(page, kDefaultPageSetup);
  // Has to come last: a kAutoColor turned into kNoBackground any earlier would count as missing
  // and give way to the fallback's colour.
  page.background = PlainBackground(page.background);
  return page;
}

}  // namespace zq
