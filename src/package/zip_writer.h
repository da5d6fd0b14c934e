#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/byte_sink.h"
#include "frame/bytes.h"
#include "frame/global_block.h"
#include "package/zip_records.h"

namespace zq {

// Writes a ZIP container. Each part is deflated as it is added, so its source can be freed at once.
// An empty or repeated name, anything beyond the format's limits (65535 parts, 4 GiB), and adding
// to a part that is not the one open, are internal errors.
class ZipWriter {
 public:
  // Gives bytes of a part to the sink.
  using Source = std::function<void(const ByteSink&)>;

  ZipWriter();
  ~ZipWriter();

  // `name` has no leading '/'.
  void AddPart(std::u16string_view name, const Source& source);
  void AddPart(std::u16string_view name, ByteSpan data);

  // A part that is written in steps. All parts share one deflate stream, so while one is open no
  // other can be added, and the image cannot be written.
  void BeginPart(std::u16string_view name);
  void AddToPart(const Source& source);
  void EndPart();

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

  using Entries = std::map<std::string, Entry>;

  // Where its entry goes is found when it begins, so that it is looked up once.
  struct OpenPart {
    std::string name;
    Entries::const_iterator next;  // the first entry after it
  };

  std::unique_ptr<Deflater> m_deflater;
  Entries m_entries;
  std::optional<OpenPart> m_openPart;
};

}  // namespace zq
