#include "hostdoc/host/host_info.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "frame/global_block.h"
#include "hostdoc/records/stored_text.h"
#include "platform/memory_handle.h"
#include "platform/pointers.h"
#include "platform/window.h"

namespace zq {
namespace {

static_assert(sizeof(ZQ_HostInfo) == 342);
static_assert(offsetof(ZQ_HostInfo, linkFolder) == 4);
static_assert(offsetof(ZQ_HostInfo, documentPath) == 12);
static_assert(offsetof(ZQ_HostInfo, pageWidth) == 20);
static_assert(offsetof(ZQ_HostInfo, margins) == 28);
static_assert(offsetof(ZQ_HostInfo, title) == 36);
static_assert(offsetof(ZQ_HostInfo, background) == 44);
static_assert(offsetof(ZQ_HostInfo, cleared) == 48);
static_assert(offsetof(ZQ_HostInfo, flags) == 194);
static_assert(offsetof(ZQ_HostInfo, fallbackPath) == 210);
static_assert(offsetof(ZQ_HostInfo, window) == 260);
static_assert(offsetof(ZQ_HostInfo, fieldNames) == 314);

// Reads strings that stand one after the other in the host's memory, as far as it is readable.
class HostStrings {
 public:
  explicit HostStrings(const void* start) : m_next(static_cast<const uint8_t*>(start)) {}

  std::u16string Read() {
    std::u16string text;
    while (const char16_t unit = ReadUnit()) text += unit;
    return text;
  }

 private:
  // Page by page, which is far cheaper than asking where the whole region ends.
  bool CheckNextPage() {
    constexpr size_t kSmallestPage = 4096;
    const uint8_t* unchecked = m_next + m_readable;
    const size_t restOfPage =
        kSmallestPage - reinterpret_cast<uintptr_t>(unchecked) % kSmallestPage;
    if (IsBadReadRange(unchecked, restOfPage)) return false;
    m_readable += restOfPage;
    return true;
  }

  char16_t ReadUnit() {
    while (m_readable < sizeof(char16_t)) {
      if (!CheckNextPage()) return 0;
    }
    const auto unit = LoadUnaligned<char16_t>(m_next);
    m_next += sizeof unit;
    m_readable -= sizeof unit;
    return unit;
  }

  const uint8_t* m_next = nullptr;
  size_t m_readable = 0;  // bytes from m_next that are known to be readable
};

std::vector<std::u16string> ReadNameList(const void* list) {
  HostStrings strings(list);
  std::vector<std::u16string> names;
  for (auto name = strings.Read(); !name.empty(); name = strings.Read()) names.push_back(name);
  return names;
}

void ReadImportOptions(const ZQ_HostInfo& info, HostOptions& options) {
  if (IsHostWindow(info.window)) options.window = info.window;
  options.linkFolder = HostStrings(info.linkFolder).Read();
  options.documentPath = HostStrings(info.documentPath).Read();
  options.fallbackPath = HostStrings(info.fallbackPath).Read();
  options.flags = Flags<HostFlag>::FromBits(info.flags);
  if (options.flags.Has(HostFlag::FieldsByName) && info.fieldNames) {
    options.fieldNames = ReadNameList(info.fieldNames);
  }
}

// Whatever goes wrong, the document merely has no title from the host.
std::u16string ReadGlobalString(void* handle) {
  try {
    return TextUpToNul(GlobalBlock::Borrow(handle).Lock());
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void* NewTitleHandle(const DocInfoRecord& docInfo) {
  try {
    return docInfo.TitleToGlobal().HandOver();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

ImportHostInfo::ImportHostInfo(ZQ_HostInfo* info)
    : m_info(info && !IsBadWriteRange(info, sizeof *info) ? info : nullptr) {}

HostOptions ImportHostInfo::ReadHostInfo(uint16_t slotVersion) const {
  const uint16_t version = m_info ? uint16_t{m_info->version} : slotVersion;
  Require(version >= kHostVersion14, FilterError::BadVersion);

  HostOptions options;
  options.hostVersion = std::min(version, kHostVersion17);
  options.capabilities = CapabilitiesOf(options.hostVersion);
  options.codePage = AnsiCodePage();
  options.screenDpi = GetScreenDpi();
  if (m_info) ReadImportOptions(*m_info, options);
  return options;
}

void ImportHostInfo::WriteBackHostInfo(const DocInfoRecord& docInfo,
                                       const HostOptions& options) const {
  if (!m_info) return;
  const HostPageSetup& page = docInfo.Page();
  m_info->pageWidth = page.width;
  m_info->pageHeight = page.height;
  std::memcpy(m_info->margins, &page.margins, sizeof page.margins);
  m_info->background = page.background;
  m_info->cleared = 0;
  if (options.flags.Has(HostFlag::ExchangeTitle)) {
    if (IsValidMemoryHandle(m_info->title)) FreeMemoryHandle(m_info->title);
    m_info->title = NewTitleHandle(docInfo);
  }
}

ExportHostInfo ReadHostInfo(const ZQ_HostInfo* info) {
  ExportHostInfo given;
  if (!info || IsBadReadRange(info, sizeof *info)) return given;
  given.flags = Flags<HostFlag>::FromBits(info->flags);
  given.page = {.width = info->pageWidth,
                .height = info->pageHeight,
                .margins = {info->margins[0], info->margins[1], info->margins[2], info->margins[3]},
                .background = info->background};
  if (given.flags.Has(HostFlag::ExchangeTitle)) given.title = ReadGlobalString(info->title);
  given.documentPath = HostStrings(info->documentPath).Read();
  return given;
}

}  // namespace zq
