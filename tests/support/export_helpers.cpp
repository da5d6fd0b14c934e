/*
 * Runs a block through the C export function, and for a round trip on through the import, and
 * returns results that need no open handle. TryExport hands back the error code, while Export and
 * ExportAndImport throw on failure. The XML helpers give the text to expect for plain content.
 */
#include "support/export_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "support/import_helpers.h"

namespace zq {

HostHandle::HostHandle(ByteSpan bytes) : m_handle(ZQ_AllocHandle(bytes.size())) {
  std::ranges::copy(bytes, static_cast<uint8_t*>(ZQ_LockHandle(m_handle)));
  ZQ_UnlockHandle(m_handle);
}

ExportResult TryExport(ByteSpan block, const ZQ_HostInfo* info) {
  void* package = nullptr;
  uint32_t size = 0;
  ExportResult result;
  // The temporary HostHandle lives until the full statement ends, and so outlasts the call.
  result.code = FilterError{ZQ_Export(HostHandle(block).Get(), ZQ_NO_FILE, &package, info, &size)};
  // Success must give both a package and a size, failure neither.
  EXPECT_EQ(package != nullptr, result.code == FilterError::Ok);
  EXPECT_EQ(size != 0, result.code == FilterError::Ok);
  if (package) {
    const auto* bytes = static_cast<const uint8_t*>(ZQ_LockHandle(package));
    // The bytes are copied before the handle that holds them is freed.
    result.package.assign(bytes, bytes + size);
    ZQ_UnlockHandle(package);
    ZQ_FreeHandle(package);
  }
  return result;
}

UnpackedDocx Export(ByteSpan block, const ZQ_HostInfo* info) {
  const ExportResult result = TryExport(block, info);
  if (result.code != FilterError::Ok) {
    throw std::runtime_error("The export gave " + std::to_string(static_cast<int>(result.code)));
  }
  return UnpackedDocx(result.package);
}

RoundTrip ExportAndImport(ByteSpan block) {
  const ExportResult exported = TryExport(block);
  const ImportResult imported = TryImport(exported.package);
  if (imported.code != FilterError::Ok) {
    throw std::runtime_error("The import gave " + std::to_string(static_cast<int>(imported.code)));
  }
  return {UnpackedDocx(exported.package), BlockView(imported.block)};
}

BlockBuilder StyledBlock(uint16_t version) {
  BlockBuilder block(version);
  // PlainParagraphXml expects paragraphs to have this style.
  block.AddStyle(u"Normal");
  return block;
}

std::string BodyXml(const UnpackedDocx& docx) {
  const std::string body = docx.ContentOf("w:body");
  // Cuts the last w:sectPr and what follows; earlier ones stay. If there is none, rfind gives npos
  // and the whole body is returned.
  return body.substr(0, body.rfind("<w:sectPr>"));
}

std::string PlainParagraphXml(std::string_view content) {
  return "<w:p><w:pPr><w:pStyle w:val='Normal'/></w:pPr>" + std::string(content) + "</w:p>";
}

std::string PlainRunXml(std::string_view text) {
  return "<w:r><w:t xml:space='preserve'>" + std::string(text) + "</w:t></w:r>";
}

}  // namespace zq
