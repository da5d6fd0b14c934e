// Imports through ZQ_Import.
#pragma once

#include <string_view>

#include "frame/bytes.h"
#include "support/block_view.h"
#include "support/docx.h"
#include "zqdox/filter.h"

namespace zq {

ZQ_HostInfo HostInfo(uint16_t version = ZQ_MAX_HOST_VERSION, uint32_t flags = 0);

struct ImportResult {
  FilterError code = FilterError::Ok;
  ByteVector block;
  ZQ_HostInfo info{};  // as the import left it
};

// The package is given in a memory handle.
ImportResult TryImport(ByteSpan package, const ZQ_HostInfo& info = HostInfo());

// These throw when the import fails, and so fail the test.
BlockView Import(const DocxBuilder& docx, const ZQ_HostInfo& info = HostInfo());
BlockView ImportBody(std::string_view body, const ZQ_HostInfo& info = HostInfo());

}  // namespace zq
