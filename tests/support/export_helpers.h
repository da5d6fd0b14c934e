// Exporting a document block through ZQ_Export, into memory.
#pragma once

#include <string>
#include <string_view>

#include "frame/bytes.h"
#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/docx.h"
#include "zqdox/filter.h"

namespace zq {

// A copy of the bytes in a memory handle, as a host would pass them.
class HostHandle {
 public:
  explicit HostHandle(ByteSpan bytes);
  HostHandle(const HostHandle&) = delete;
  HostHandle& operator=(const HostHandle&) = delete;
  ~HostHandle() { ZQ_FreeHandle(m_handle); }

  void* Get() const { return m_handle; }

 private:
  void* m_handle = nullptr;
};

struct ExportResult {
  FilterError code = FilterError::Ok;
  ByteVector package;
};

// Also checks that a package and its size are handed over on success, and only then.
ExportResult TryExport(ByteSpan block, const ZQ_HostInfo* info = nullptr);

// A failure throws, and so fails the test.
UnpackedDocx Export(ByteSpan block, const ZQ_HostInfo* info = nullptr);

// What the export writes, and what the import makes of that again.
struct RoundTrip {
  UnpackedDocx docx;
  BlockView block;
};
RoundTrip ExportAndImport(ByteSpan block);

// A block with one style, "Normal", from which plain text and plain paragraphs do not differ.
BlockBuilder StyledBlock(uint16_t version = kHostVersion17);

// The content of w:body without the last w:sectPr.
std::string BodyXml(const UnpackedDocx& docx);

// What a StyledBlock's plain paragraph and plain text become.
std::string PlainParagraphXml(std::string_view content);
std::string PlainRunXml(std::string_view text);

}  // namespace zq
