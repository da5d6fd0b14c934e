// Checked views of a document's section blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/bytes.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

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

// Whatever is larger than its container fails with Internal.
std::vector<HostSectionFormat> LoadSectionFormats(ByteSpan blocks, uint16_t count,
                                                  uint16_t version);

}  // namespace zq
