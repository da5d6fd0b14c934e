// The three exported functions.
#include "zqdox/filter.h"

#include <algorithm>
#include <cstring>

#include "export/export.h"
#include "frame/call_frame.h"
#include "import/import.h"
#include "platform/pointers.h"

// The host shares this layout, and GetFilterInfo copies it as raw bytes, so a change in size has
// to stop the build.
static_assert(sizeof(ZQ_FilterInfo) == 56);

uint16_t ZQ_Import(void* input, void* file, const void* address, uint64_t* slot, ZQ_HostInfo* info,
                   void* /*reserved*/) {
  // The object is built inside the lambda, so its constructor and destructor run within RunCall
  // too.
  return zq::RunCall([&] { zq::CFImport(input, file, address, slot, info).RunImport(); });
}

uint16_t ZQ_Export(void* document, void* file, void** package, const ZQ_HostInfo* info,
                   uint32_t* size) {
  return zq::RunCall([&] { zq::CFExport(document, file, package, info, size).RunExport(); });
}

// The caller puts its record size in the first four bytes. A size of 100 is cut to 56, 24 gets
// just the first 24 bytes, and 3 leaves the record untouched. The cut size is returned in cbSize.
void GetFilterInfo(ZQ_FilterInfo* record) {
  uint32_t size = 0;
  if (zq::IsBadReadRange(record, sizeof size)) return;
  std::memcpy(&size, record, sizeof size);
  size = std::min<uint32_t>(size, sizeof(ZQ_FilterInfo));
  if (size < sizeof size || zq::IsBadWriteRange(record, size)) return;

  // What `kind` and `traits` mean is the host's business.
  const ZQ_FilterInfo info = {.cbSize = size,
                              .lowestVersion = ZQ_MIN_HOST_VERSION,
                              .highestVersion = ZQ_MAX_HOST_VERSION,
                              .kind = 1,
                              .traits = {4, 0, 15, 33},
                              .reserved = {}};
  std::memcpy(record, &info, size);
}
