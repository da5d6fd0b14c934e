#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/bytes.h"
#include "hostdoc/document_records.h"
#include "hostdoc/host_chunk.h"

namespace zq {

struct HostStyle {
  HostStyleRecord record;  // its `basedOn` and `next` may name nothing
  std::u16string name;
};

struct HostSectionFormat {
  // The distances of the header and of the footer are always given.
  HostSectionHeader header;
  PerHeaderSlot<std::unique_ptr<const HostChunk>> texts;  // its own; null: none
  HostColumnBlock columns;
  // When several columns lack SectionFlag::EqualColumns: one width each, and the gaps between.
  std::vector<uint32_t> columnWidths;
  std::vector<uint32_t> columnGaps;
  std::optional<HostPageBorders> pageBorders;
};

HostObjectHeader PageFrameToObjectHeader(const HostPageFrame& frame);

// A checked view of a document block, whose bytes must outlive it. It has at least one chunk.
class HostDocument {
 public:
  // Checks the header alone, as Parse does first.
  static HostDocumentHeader ReadHeader(ByteSpan block);

  static HostDocument Parse(ByteSpan block);

  // The data of a text frame. It uses the styles of the document around it and has no sections,
  // so only its chunks and its Info() are read.
  static HostDocument ParseNested(ByteSpan block);

  uint16_t Version() const { return m_version; }
  std::span<const HostChunk> Chunks() const { return m_chunks; }
  std::span<const HostObject> PageFrames() const { return m_pageFrames; }

  // A malformed information record gives nothing: no page setup, title, path, styles or strings.
  const DocInfoHeader& Info() const { return m_info; }
  const std::u16string& Title() const { return m_title; }
  const std::u16string& DocumentPath() const { return m_documentPath; }
  std::span<const HostStyle> Styles() const { return m_styles; }
  // What the list texts of the styles refer to.
  std::span<const std::u16string> Strings() const { return m_strings; }

  std::span<const HostSectionFormat> SectionFormats() const { return m_sectionFormats; }

 private:
  HostDocument() = default;

  // Gives what follows the chunks and the page frames.
  ByteReader ReadText(ByteSpan block, const HostDocumentHeader& header);
  void ReadInfoRecord(ByteSpan record);
  void ReadStyleRecords(ByteReader& reader);
  void ReadStringList(ByteReader& reader);
  void LoadSectionFormats(ByteReader& reader);

  uint16_t m_version = 0;
  std::vector<HostChunk> m_chunks;
  std::vector<HostObject> m_pageFrames;
  DocInfoHeader m_info;
  std::u16string m_title;
  std::u16string m_documentPath;
  std::vector<HostStyle> m_styles;
  std::vector<std::u16string> m_strings;
  std::vector<HostSectionFormat> m_sectionFormats;
};

// The page of an export: what `preferred` gives, else what `fallback` gives, else the defaults.
// The background is a plain colour or kNoBackground.
HostPageSetup ResolvePageSetup(const HostPageSetup& preferred, const HostPageSetup& fallback);

}  // namespace zq
