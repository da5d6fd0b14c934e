#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frame/byte_sink.h"
#include "frame/bytes.h"
#include "frame/global_block.h"
#include "package/zip_records.h"

namespace zq {

// Writes a ZIP container. Each part is deflated as it is added, so its source can be freed at once.
// An empty or repeated name, and anything beyond the format's limits (65535 parts, 4 GiB), is an
// internal error.
class ZipWriter {
 public:
  // Gives bytes of a part to the sink.
  using Source = std::function<void(const ByteSink&)>;

  ZipWriter();
  ~ZipWriter();

  // `name` has no leading '/'.
  void AddPart(std::u16string_view name, const Source& source);
  void AddPart(std::u16string_view name, ByteSpan data);

  // Takes bytes ahead of time, which the next part to be added will begin with.
  void AddToNextPart(const Source& source);

  // The image lists the parts in the byte order of their names.
  uint32_t SizeToWrite() const;
  void WriteTo(MutableByteSpan image) const;

  // Returns the size of the image, which the system may round up for the block.
  uint32_t SaveToGlobal(GlobalBlock& block) const;

 private:
  class Deflater;

  struct Entry {
    ZipEntryInfo info;
    size_t start = 0;  // in the deflater's output
  };

  std::unique_ptr<Deflater> m_deflater;
  std::map<std::string, Entry> m_entries;
};

}  // namespace zq
