/*
 * Puts together the bytes of a host document block from the parts that a test describes. Build
 * writes the chunks, the page frames, the info record and the sections in that order. Sizes,
 * counts and content flags depend on what follows a header, so they are worked out along the way:
 * a header is either written over space reserved for it or appended once its contents are
 * complete. Narrow converts the sizes and counts to their field types.
 */
#include "support/block_builder.h"

#include "frame/numbers.h"

namespace zq {
namespace {

void Append(ByteVector& out, ByteSpan bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

void AppendString(ByteVector& out, std::u16string_view text) {
  Append(out, BytesOf(text));
  Append(out, BytesOf(U16{0}));
}

// Gives the bytes that it took: none for an empty text.
uint16_t AppendOptionalString(ByteVector& out, std::u16string_view text) {
  if (text.empty()) return 0;
  AppendString(out, text);
  return Narrow<uint16_t>(StringBytes(text));
}

void AppendFrames(ByteVector& out, const std::vector<PageFrameSpec>& frames) {
  // Header and data are copies, so filling in the size leaves the caller's specification as it
  // was.
  for (auto [header, data] : frames) {
    header.dataSize = Narrow<uint32_t>(data.size());
    Append(out, BytesOf(header));
    Append(out, data);
  }
}

void AppendColumnsAndBorders(ByteVector& out, SectionSpec& section) {
  // A reference into the section's header: the flags set here reach the block only because
  // AppendSection appends the header after this call.
  Flags<SectionContent>& contents = section.header.contents;
  contents.Set(SectionContent::ColumnWidths, !section.columnWidths.empty());
  contents.Set(SectionContent::ColumnGaps, !section.columnGaps.empty());
  contents.Set(SectionContent::PageBorders, section.pageBorders.has_value());
  Append(out, BytesOf(section.columns));
  for (const uint32_t width : section.columnWidths) Append(out, BytesOf(U32{width}));
  for (const uint32_t gap : section.columnGaps) Append(out, BytesOf(U32{gap}));
  if (section.pageBorders) Append(out, BytesOf(*section.pageBorders));
}

void AppendSection(ByteVector& out, SectionSpec& section, uint16_t version) {
  HostSectionHeader& header = section.header;
  // The contents are gathered apart, since the header precedes them but needs their flags and
  // total size.
  ByteVector contents;
  // The texts follow in the order of kHeaderSlots, not in the order in which the test asked for
  // them.
  for (const HeaderSlot slot : kHeaderSlots) {
    if (!section.texts[slot]) continue;
    header.contents.Set(ContentOf(slot));
    Append(contents, section.texts[slot]->Build());
  }
  if (!section.frames.empty()) {
    header.contents.Set(SectionContent::FrameList1);
    Append(contents, BytesOf(U16{Narrow<uint16_t>(section.frames.size())}));
    AppendFrames(contents, section.frames);
  }
  // From this version on the column block is written even when the section has no widths, gaps or
  // borders; only the flags tell which of those follow.
  if (version >= kHostVersion15) AppendColumnsAndBorders(contents, section);
  // The size includes the header itself.
  header.size = Narrow<uint32_t>(sizeof header + contents.size());
  Append(out, BytesOf(header));
  Append(out, contents);
}

}  // namespace

HostStyleRecord PlainStyle() {
  HostStyleRecord record;
  record.font = PlainFont();
  record.paraFormat = PlainParagraph();
  return record;
}

SectionSpec::SectionSpec() {
  header.pageWidth = kDefaultPageWidth;
  header.pageHeight = kDefaultPageHeight;
  header.margins = {kTwipsPerInch, kTwipsPerInch, kTwipsPerInch, kTwipsPerInch};
  header.flags = {SectionFlag::Portrait, SectionFlag::NewPage};
}

ChunkBuilder& SectionSpec::Text(HeaderSlot slot) {
  // The first call for a slot creates its builder and later ones return the same, so paragraphs
  // from several calls add up.
  return texts[slot] ? *texts[slot] : texts[slot].emplace();
}

BlockBuilder::BlockBuilder(uint16_t version) : m_version(version), m_chunks(1), m_sections(1) {
  m_info.page = kDefaultPageSetup;
}

uint16_t BlockBuilder::AddStyle(std::u16string_view name, HostStyleRecord record) {
  // The record is a copy, and sizes that the caller set in it are overwritten.
  record.nameSize = Narrow<uint16_t>(StringBytes(name));
  record.size = Narrow<uint32_t>(sizeof record + record.nameSize);
  Append(m_styles, BytesOf(record));
  AppendString(m_styles, name);
  // The new count doubles as the number of the style: the first one added gets 1.
  return m_info.styles = Narrow<uint16_t>(m_info.styles + 1);
}

uint16_t BlockBuilder::AddString(std::u16string_view text) {
  AppendString(m_strings, text);
  m_info.stringsSize = Narrow<uint32_t>(m_strings.size());
  return m_info.strings = Narrow<uint16_t>(m_info.strings + 1);
}

SectionSpec& BlockBuilder::Section(size_t number) {
  while (m_sections.size() < number) m_sections.emplace_back();
  // Section(3) on a new builder adds two sections. The deque keeps references to earlier sections
  // valid while it grows at the end. For 0 the index wraps around and at() throws.
  return m_sections.at(number - 1);
}

BlockBuilder& BlockBuilder::WithoutSections() {
  m_sections.clear();
  return *this;
}

ByteVector BlockBuilder::BuildInfoRecord() const {
  DocInfoHeader header = m_info;
  // Reserves room for the header, which is written at the end of the method, when the sizes of the
  // title and the path are known.
  ByteVector record(sizeof header);
  header.titleSize = AppendOptionalString(record, m_title);
  header.pathSize = AppendOptionalString(record, m_documentPath);
  Append(record, m_styles);
  Append(record, m_strings);
  ByteWriter(record).Write(header);
  return record;
}

ByteVector BlockBuilder::Build() {
  HostDocumentHeader header;
  header.version = m_version;
  header.chunks = Narrow<uint16_t>(m_chunks.size());
  header.pageFrames = Narrow<uint16_t>(m_pageFrames.size());

  ByteVector block(sizeof header);
  // Comparing addresses finds the last chunk: Build gets false for that one and true for those
  // before it.
  for (ChunkBuilder& chunk : m_chunks) Append(block, chunk.Build(&chunk != &m_chunks.back()));
  // Taken before the frames are appended, so it is the offset of the first one from the start of
  // the block. Without frames the field keeps its initial value.
  if (!m_pageFrames.empty()) header.pageFrameOffset = Narrow<uint32_t>(block.size());
  AppendFrames(block, m_pageFrames);
  Append(block, BytesOf(U32{0}));

  const ByteVector info = BuildInfoRecord();
  Append(block, BytesOf(U32{Narrow<uint32_t>(info.size())}));
  Append(block, info);
  // The count is written even when it is 0, as after WithoutSections.
  Append(block, BytesOf(U16{Narrow<uint16_t>(m_sections.size())}));
  for (SectionSpec& section : m_sections) AppendSection(block, section, m_version);
  // Fills the space reserved at the start. This has to come last, as the offset of the frames is
  // known only after the chunks.
  ByteWriter(block).Write(header);
  return block;
}

}  // namespace zq
