#pragma once

#include <cstdint>
#include <memory>

#include "support/export_helpers.h"
#include "support/import_helpers.h"

namespace zq {

// Calls the filter, and checks whatever comes back.
class CheckedHost {
 public:
  // The bits choose its version, its flags, and whether it has paths and a window.
  explicit CheckedHost(uint8_t bits);

  // Also exports the block, which must succeed.
  ImportResult Import(ByteSpan package) const;

  FilterError Export(ByteSpan block) const;

 private:
  ZQ_HostInfo m_info{};
  std::shared_ptr<void> m_window;
};

}  // namespace zq
