/*
 * Runs the filter as one host, described by a single byte, and checks what comes back. The
 * constructor spreads the bits over the version, flags, paths and window of a host record that
 * both directions then use. Import checks the block and sends it on through Export, which checks
 * the package, so one input can exercise both ways. An error code alone is no failure in Export
 * and goes back to the caller.
 */
#include "support/checked_host.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/host_window.h"
#include "support/oracles.h"

namespace zq {
namespace {

constexpr uint8_t kVersionBits = 0x3;  // hundreds below the newest
constexpr uint8_t kPathsBit = 0x4;
constexpr uint8_t kWindowBit = 0x8;
// With the masks above, these take up all eight bits of the byte.
constexpr std::pair<uint8_t, uint32_t> kFlagBits[] = {{0x10, ZQ_EXCHANGE_TITLE},
                                                      {0x20, ZQ_RELATIVE_PATHS},
                                                      {0x40, ZQ_NO_OLE_OBJECTS},
                                                      {0x80, ZQ_FIELDS_BY_NAME}};

// Each name ends with a null, and the literal's own null after the last one ends the list.
constexpr char16_t kFieldNames[] =
    u"DATE\0FORMCHECKBOX\0FORMDROPDOWN\0FORMTEXT\0HYPERLINK\0IF\0INCLUDEPICTURE\0INCLUDETEXT\0"
    u"LINK\0MERGEFIELD\0NUMPAGES\0PAGEREF\0REF\0SEQ\0SYMBOL\0TOC\0XE\0";

// Its answers go through sizes that no layout would give.
WindowProcedure MeasuringWindow() {
  // The closure keeps its own count, so each size request gets the next of the five values and the
  // sixth starts again at 100. Other messages leave the record alone.
  return [turn = size_t{0}](unsigned message, void* record) mutable {
    constexpr int32_t kPixels[] = {100, 0, std::numeric_limits<int32_t>::max(), 5000, -1};
    if (message == ZQ_GET_MIN_MAX) {
      const int32_t size = kPixels[turn++ % std::size(kPixels)];
      static_cast<ZQ_MinMaxInfo*>(record)->minTrackSize = {size, size};
    }
    return intptr_t{1};
  };
}

}  // namespace

CheckedHost::CheckedHost(uint8_t bits)
    : m_info(HostInfo(static_cast<uint16_t>(ZQ_MAX_HOST_VERSION - 100 * (bits & kVersionBits)))) {
  // What the helpers of the tests expect must hold here too.
  GTEST_FLAG_SET(throw_on_failure, true);
  // For example, bits 0x92 give a version 200 below the newest, the title flag and fields by name,
  // with neither paths nor a window.
  for (const auto& [bit, flag] : kFlagBits) m_info.flags |= bits & bit ? flag : 0;
  m_info.fieldNames = kFieldNames;
  if (bits & kPathsBit) {
    m_info.documentPath = u"C:\\base\\folder\\document.docx";
    // The link folder needs both the paths bit and the window bit.
    m_info.linkFolder = bits & kWindowBit ? u"\\\\server\\links\\" : nullptr;
  }
  if (bits & kWindowBit) m_window = MakeHostWindow(MeasuringWindow());
  // The record holds a plain pointer, which is null without the window bit; m_window keeps the
  // window alive for it.
  m_info.window = m_window.get();
}

ImportResult CheckedHost::Import(ByteSpan package) const {
  ImportResult result = TryImport(package, m_info);
  Check(result.code == FilterError::Ok || !result.info.title, "a failed import hands over a title");
  // The title is released here and cleared in the result, so the caller has nothing to free.
  ZQ_FreeHandle(result.info.title);
  result.info.title = nullptr;
  if (result.code == FilterError::Ok) {
    CheckBlock(result.block);
    Check(Export(result.block) == FilterError::Ok, "an imported block does not export");
  }
  return result;
}

FilterError CheckedHost::Export(ByteSpan block) const {
  const ExportResult result = TryExport(block, &m_info);
  if (result.code == FilterError::Ok) CheckPackage(result.package);
  return result.code;
}

}  // namespace zq
