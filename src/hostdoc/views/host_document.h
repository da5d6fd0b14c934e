#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/bytes.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/views/host_chunk.h"
#include "hostdoc/views/section_formats.h"

namespace zq {

struct HostStyle {
  HostStyleRecord record;  // its `basedOn` and `next` may name nothing
  std::u16string name;
};

// A checked view of a document block, whose bytes must outlive it. It has at least one chunk.
class HostDocumentBlock {
 public:
  // Checks the header alone, as Parse does first.
  static HostDocumentHeader ReadHeader(ByteSpan block);

  static HostDocumentBlock Parse(ByteSpan block);

  // The data of a text frame. It uses the styles of the document around it and has no sections,
  // so its styles, strings and sections are not read.
  static HostDocumentBlock ParseNested(ByteSpan block);

  uint16_t Version() const { return m_version; }
  std::span<const HostChunk> Chunks() const { return m_chunks; }
  std::span<const HostObject> PageFrames() const { return m_pageFrames; }

  // A malformed information record gives nothing: no page setup, title, path, styles or strings.
  bool HasInfo() const { return m_hasInfo; }
  const DocInfoHeader& Info() const { return m_info; }
  const std::u16string& Title() const { return m_title; }
  const std::u16string& DocumentPath() const { return m_documentPath; }
  std::span<const HostStyle> Styles() const { return m_styles; }
  // What the list texts of the styles refer to.
  std::span<const std::u16string> Strings() const { return m_strings; }

  std::span<const HostSectionFormat> SectionFormats() const { return m_sectionFormats; }

 private:
  HostDocumentBlock() = default;

  // Gives what follows the chunks and the page frames.
  ByteReader ReadText(ByteSpan block, const HostDocumentHeader& header);
  // Gives what follows the path in a sound record.
  ByteReader ReadInfoRecord(ByteReader& reader);
  void ReadStyleRecords(ByteReader& reader);
  void ReadStringList(ByteReader& reader);

  uint16_t m_version = 0;
  std::vector<HostChunk> m_chunks;
  std::vector<HostObject> m_pageFrames;
  bool m_hasInfo = false;
  DocInfoHeader m_info;
  std::u16string m_title;
  std::u16string m_documentPath;
  std::vector<HostStyle> m_styles;
  std::vector<std::u16string> m_strings;
  std::vector<HostSectionFormat> m_sectionFormats;
};

// Whether the value stands for "automatic", "none" or "unset" and not for a colour.
constexpr bool IsColorMarker(Color color) {
  return color == kAutoColor || color == kNoShading || color == kNoBackground ||
         color == kUnsetColor;
}

// The page of an export: what `preferred` gives, else what `fallback` gives, else the defaults.
// The background is a plain colour or kNoBackground.
HostPageSetup ResolvePageSetup(const HostPageSetup& preferred, const HostPageSetup& fallback);

}  // namespace zq
