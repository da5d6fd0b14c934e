// Document blocks made by hand, for the tests of the views and of the export.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "hostdoc/records/document_records.h"
#include "support/chunk_builder.h"

namespace zq {

// A paragraph style whose formats are PlainFont() and PlainParagraph().
HostStyleRecord PlainStyle();

struct PageFrameSpec {
  HostPageFrame header;  // its data size is worked out
  ByteVector data;
};

// An upright letter page with margins of one inch. Its sizes and `contents` are worked out.
struct SectionSpec {
  SectionSpec();

  // The builder of a text, which the section has from now on.
  ChunkBuilder& Text(HeaderSlot slot);

  HostSectionHeader header;
  PerHeaderSlot<std::optional<ChunkBuilder>> texts;
  std::vector<PageFrameSpec> frames;  // its first list of them
  // These are left out before version 1500.
  HostColumnBlock columns;
  std::vector<uint32_t> columnWidths;
  std::vector<uint32_t> columnGaps;
  std::optional<HostPageBorders> pageBorders;
};

// Starts with one empty chunk, one section and no styles:
//   BlockBuilder block;
//   block.AddStyle(u"Normal");
//   block.Body().Paragraph(u"text");
//   block.Section(1).Text(HeaderSlot::Footer).Paragraph(u"footer");
//   Export(block.Build());
// The data of a text frame is a block too: WithoutSections().Build().
class BlockBuilder {
 public:
  explicit BlockBuilder(uint16_t version = kHostVersion17);

  // The last chunk of the main text, and a new last one.
  ChunkBuilder& Body() { return m_chunks.back(); }
  ChunkBuilder& AddChunk() { return m_chunks.emplace_back(); }

  // Both give the number, from 1. The style's sizes are worked out.
  uint16_t AddStyle(std::u16string_view name, HostStyleRecord record = PlainStyle());
  uint16_t AddString(std::u16string_view text);

  // Counted from 1; the sections up to it are added if need be.
  SectionSpec& Section(size_t number);
  BlockBuilder& WithoutSections();

  void AddPageFrame(PageFrameSpec frame) { m_pageFrames.push_back(std::move(frame)); }

  // For the page and a text frame's border; sizes and counts are worked out.
  DocInfoHeader& Info() { return m_info; }
  void SetTitle(std::u16string_view title) { m_title = title; }
  void SetDocumentPath(std::u16string_view path) { m_documentPath = path; }

  // Ends every text.
  ByteVector Build();

 private:
  ByteVector BuildInfoRecord() const;

  uint16_t m_version = 0;
  std::deque<ChunkBuilder> m_chunks;
  std::vector<PageFrameSpec> m_pageFrames;
  DocInfoHeader m_info;
  std::u16string m_title;
  std::u16string m_documentPath;
  ByteVector m_styles;
  ByteVector m_strings;
  std::deque<SectionSpec> m_sections;
};

}  // namespace zq
