// The host's information block. A null or inaccessible block counts as absent, and a string ends
// where its memory stops being readable.
#pragma once

#include <cstdint>
#include <string>

#include "hostdoc/host/host_options.h"
#include "hostdoc/records/doc_info_record.h"
#include "hostdoc/records/document_records.h"
#include "zqdox/filter.h"

namespace zq {

// The block of an import, which has to be writable.
class ImportHostInfo {
 public:
  explicit ImportHostInfo(ZQ_HostInfo* info);

  // The block's version overrides `slotVersion`. A version newer than we know is taken for the
  // newest; one that is too old fails with BadVersion.
  HostOptions ReadHostInfo(uint16_t slotVersion) const;

  // Does not fail: without memory for the title, the host gets none.
  void WriteBackHostInfo(const DocInfoRecord& docInfo, const HostOptions& options) const;

 private:
  ZQ_HostInfo* m_info = nullptr;
};

// What the block gives an export; by default, nothing.
struct ExportHostInfo {
  Flags<HostFlag> flags;
  HostPageSetup page;
  std::u16string title;
  std::u16string documentPath;
};

ExportHostInfo ReadHostInfo(const ZQ_HostInfo* info);

}  // namespace zq
