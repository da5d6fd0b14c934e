#include "package/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "frame/error.h"
#include "frame/numbers.h"
#include "frame/strings.h"
#include "platform/crc32.h"

namespace zq {

// One zlib state for all parts, as it is costly to set up. Their deflate streams follow each other
// in a list of blocks, so nothing is moved while they grow.
class ZipWriter::Deflater {
 public:
  Deflater() {
    const int status = deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED,
                                    kRawDeflateWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    Require(status != Z_MEM_ERROR, FilterError::OutOfMemory);
    Require(status == Z_OK, FilterError::Internal);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() { deflateEnd(&m_stream); }

  void Deflate(ByteSpan piece) {
    if (piece.empty()) return;
    ZipEntryInfo& info = m_entry.info;
    info.size = Narrow<uint32_t>(uint64_t{info.size} + piece.size());
    info.crc = Crc32(info.crc, piece);
    m_stream.next_in = const_cast<uint8_t*>(piece.data());
    m_stream.avail_in = static_cast<uInt>(piece.size());
    while (m_stream.avail_in > 0) Step(Z_NO_FLUSH);
  }

  Entry FinishPart() {
    while (Step(Z_FINISH) != Z_STREAM_END) continue;
    Require(deflateReset(&m_stream) == Z_OK, FilterError::Internal);
    m_entry.info.compressedSize = Narrow<uint32_t>(OutputSize() - m_entry.start);
    return std::exchange(m_entry, {.info = {}, .start = OutputSize()});
  }

  void CopyOutput(const Entry& entry, ByteWriter& out) const {
    const size_t end = entry.start + entry.info.compressedSize;
    size_t blockStart = 0;
    for (const Block& block : m_blocks) {
      if (blockStart >= end) break;  // the blocks beyond hold only later parts
      const size_t blockEnd = blockStart + block.size;
      const size_t from = std::max(entry.start, blockStart);
      const size_t to = std::min(end, blockEnd);
      if (from < to) {
        out.WriteBytes(ByteSpan(block.bytes.get() + (from - blockStart), to - from));
      }
      blockStart = blockEnd;
    }
  }

 private:
  static constexpr int kMemoryLevel = 8;
  // Each block is twice the one before, up to the largest, so that a small package takes little
  // and a large one few blocks, each of which is a call to the heap and fresh memory to clear.
  static constexpr size_t kFirstBlockSize = size_t{32} << 10;
  static constexpr size_t kLargestBlockSize = size_t{1} << 20;

  struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
  };

  size_t OutputSize() const { return m_allocated - m_stream.avail_out; }

  int Step(int flush) {
    if (m_stream.avail_out == 0) {
      const size_t size = m_blocks.empty() ? kFirstBlockSize
                                           : std::min(2 * m_blocks.back().size, kLargestBlockSize);
      m_blocks.push_back({std::make_unique_for_overwrite<uint8_t[]>(size), size});
      m_allocated += size;
      m_stream.next_out = m_blocks.back().bytes.get();
      m_stream.avail_out = static_cast<uInt>(size);
    }
    const int status = deflate(&m_stream, flush);
    Require(status == Z_OK || status == Z_STREAM_END, FilterError::Internal);
    return status;
  }

  z_stream m_stream{};
  Entry m_entry;  // of the part under way
  std::vector<Block> m_blocks;
  size_t m_allocated = 0;  // the sum of their sizes
};

ZipWriter::ZipWriter() : m_deflater(std::make_unique<Deflater>()) {}
ZipWriter::~ZipWriter() = default;

void ZipWriter::AddPart(std::u16string_view name, const Source& source) {
  BeginPart(name);
  AddToPart(source);
  EndPart();
}

void ZipWriter::AddPart(std::u16string_view name, ByteSpan data) {
  AddPart(name, [data](const ByteSink& sink) { sink(data); });
}

void ZipWriter::BeginPart(std::u16string_view name) {
  Require(!m_openPart, FilterError::Internal);
  std::string storedName = ToUtf8(name);
  const auto next = m_entries.lower_bound(storedName);
  Require(!storedName.empty() && (next == m_entries.end() || next->first != storedName),
          FilterError::Internal);
  Require(std::in_range<uint16_t>(storedName.size()), FilterError::Internal);
  Require(m_entries.size() < std::numeric_limits<uint16_t>::max(), FilterError::Internal);
  m_openPart = OpenPart{.name = std::move(storedName), .next = next};
}

void ZipWriter::AddToPart(const Source& source) {
  Require(m_openPart.has_value(), FilterError::Internal);
  source([this](ByteSpan piece) { m_deflater->Deflate(piece); });
}

void ZipWriter::EndPart() {
  Require(m_openPart.has_value(), FilterError::Internal);
  Entry entry = m_deflater->FinishPart();
  entry.info.nameLength = static_cast<uint16_t>(m_openPart->name.size());
  m_entries.emplace_hint(m_openPart->next, std::move(m_openPart->name), entry);
  m_openPart.reset();
}

uint32_t ZipWriter::SizeToWrite() const {
  Require(!m_entries.empty() && !m_openPart, FilterError::Internal);
  uint64_t size = sizeof(ZipEndRecord);
  for (const auto& [name, entry] : m_entries) {
    size += sizeof(ZipLocalHeader) + sizeof(ZipCentralHeader) + 2 * name.size();
    size += entry.info.compressedSize;
  }
  return Narrow<uint32_t>(size);
}

void ZipWriter::WriteTo(MutableByteSpan image) const {
  Require(!m_openPart, FilterError::Internal);
  ByteWriter out(image);
  const auto position = [&] { return Narrow<uint32_t>(image.size() - out.Room()); };

  std::vector<uint32_t> localOffsets;
  localOffsets.reserve(m_entries.size());
  for (const auto& [name, entry] : m_entries) {
    localOffsets.push_back(position());
    out.Write(ZipLocalHeader{.info = entry.info});
    out.WriteBytes(BytesOf<char>(name));
    m_deflater->CopyOutput(entry, out);
  }

  ZipEndRecord end;
  end.directoryOffset = position();
  auto localOffset = localOffsets.begin();
  for (const auto& [name, entry] : m_entries) {
    ZipCentralHeader header;
    header.info = entry.info;
    header.localHeaderOffset = *localOffset++;
    out.Write(header);
    out.WriteBytes(BytesOf<char>(name));
  }
  end.directorySize = position() - end.directoryOffset;
  end.entries = end.entriesOnDisk = Narrow<uint16_t>(m_entries.size());
  out.Write(end);
}

uint32_t ZipWriter::SaveToGlobal(GlobalBlock& block) const {
  const uint32_t size = SizeToWrite();
  block.Allocate(size);
  WriteTo(block.Lock());
  block.Unlock();
  return size;
}

}  // namespace zq
