/*
 * Passes a package to ZQ_Import and turns the outcome into a value that a test can inspect.
 * ImportBody wraps a body and calls Import, which builds the package and calls TryImport, so the
 * handles are dealt with in one place. TryImport works on its own copy of the host information,
 * which comes back in the result.
 */
#include "support/import_helpers.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frame/global_block.h"
#include "platform/memory_handle.h"

namespace zq {

ZQ_HostInfo HostInfo(uint16_t version, uint32_t flags) {
  ZQ_HostInfo info;
  ZQ_InitHostInfo(&info, version);
  info.flags = flags;
  return info;
}

ImportResult TryImport(ByteSpan package, const ZQ_HostInfo& info) {
  GlobalBlock input;
  input.Allocate(package.size());
  std::ranges::copy(package, input.Lock().begin());
  void* const handle = input.HandOver();

  ImportResult result{.block = {}, .info = info};
  // The slot goes in with the host version and comes out with the output handle, or with zero when
  // the import fails.
  uint64_t slot = info.version;
  result.code = FilterError{ZQ_Import(handle, ZQ_NO_FILE, nullptr, &slot, &result.info, nullptr)};
  if (handle) FreeMemoryHandle(handle);
  if ((slot != 0) != (result.code == FilterError::Ok)) {
    throw std::logic_error("the slot contradicts the result code");
  }
  if (void* const output = reinterpret_cast<void*>(slot)) {
    GlobalBlock block = GlobalBlock::Borrow(output);
    // The bytes are copied while the block still exists, because the next two lines release it.
    result.block.assign(block.Lock().begin(), block.Lock().end());
    block.Free();
    FreeMemoryHandle(output);
  }
  return result;
}

BlockView Import(const DocxBuilder& docx, const ZQ_HostInfo& info) {
  const ImportResult result = TryImport(docx.Build(), info);
  if (result.code != FilterError::Ok) {
    throw std::runtime_error("the import gave code " +
                             std::to_string(static_cast<int>(result.code)));
  }
  return BlockView(result.block);
}

BlockView ImportBody(std::string_view body, const ZQ_HostInfo& info) {
  return Import(DocxBuilder(body), info);
}

}  // namespace zq
