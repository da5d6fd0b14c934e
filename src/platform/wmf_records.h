// The bytes of a Windows metafile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/raw_bytes.h"

namespace zq {

// A count of 16-bit words. Nothing in a metafile is aligned to more than a word.
struct WmfWordCount {
  uint16_t low = 0;
  uint16_t high = 0;

  static constexpr WmfWordCount OfBytes(size_t bytes) {
    const size_t words = bytes / sizeof(uint16_t);
    return {static_cast<uint16_t>(words), static_cast<uint16_t>(words >> 16)};
  }
};

struct WmfHeader {
  enum class Type : uint16_t { Memory = 1, Disk = 2 };
  enum class Version : uint16_t { WithoutDibs = 0x0100, WithDibs = 0x0300 };
  static constexpr uint16_t kWords = 9;

  Type type = Type::Memory;
  uint16_t headerWords = kWords;
  Version version = Version::WithDibs;
  WmfWordCount size;
  uint16_t objectCount = 0;
  WmfWordCount largestRecord;
  uint16_t unused = 0;
};
static_assert(sizeof(WmfHeader) == WmfHeader::kWords * sizeof(uint16_t));

enum class WmfFunction : uint16_t {
  EndOfFile = 0,
  RealizePalette = 0x0035,
  CreatePalette = 0x00F7,
  SetMapMode = 0x0103,
  SetStretchMode = 0x0107,
  DeleteObject = 0x01F0,
  SetWindowOrigin = 0x020B,
  SetWindowExtent = 0x020C,
  SelectPalette = 0x0234,
  Rectangle = 0x041B,
  Escape = 0x0626,
  StretchDib = 0x0F43,
};

struct WmfRecordHeader {
  WmfWordCount size;
  WmfFunction function = WmfFunction::EndOfFile;
};

class WmfWriter {
 public:
  // `dataBytes` is the size of whatever large data the records will carry.
  explicit WmfWriter(size_t dataBytes = 0) {
    m_bytes.reserve(kRoomForSmallRecords + dataBytes);
    m_bytes.resize(sizeof m_header);
  }

  // Each parameter takes one word; coordinates go in reverse, y before x. `data` follows them.
  void Add(WmfFunction function, std::initializer_list<int32_t> parameters = {},
           std::initializer_list<ByteSpan> data = {}) {
    size_t size = sizeof(WmfRecordHeader) + parameters.size() * sizeof(uint16_t);
    for (const ByteSpan piece : data) size += piece.size();
    size += size % sizeof(uint16_t);

    const size_t end = m_bytes.size() + size;
    AppendBytes(m_bytes, StructBytes(WmfRecordHeader{WmfWordCount::OfBytes(size), function}));
    for (const int32_t value : parameters) {
      AppendBytes(m_bytes, StructBytes(static_cast<uint16_t>(value)));
    }
    for (const ByteSpan piece : data) AppendBytes(m_bytes, piece);
    m_bytes.resize(end);

    m_largestRecord = std::max(m_largestRecord, size);
    if (function == WmfFunction::CreatePalette) ++m_header.objectCount;
  }

  void SetWindow(int32_t left, int32_t top, int32_t width, int32_t height) {
    Add(WmfFunction::SetWindowOrigin, {top, left});
    Add(WmfFunction::SetWindowExtent, {height, width});
  }

  ByteVector Finish() && {
    Add(WmfFunction::EndOfFile);
    m_header.size = WmfWordCount::OfBytes(m_bytes.size());
    m_header.largestRecord = WmfWordCount::OfBytes(m_largestRecord);
    PutStruct(m_bytes, 0, m_header);
    return std::move(m_bytes);
  }

 private:
  static constexpr size_t kRoomForSmallRecords = 4096;

  WmfHeader m_header;
  ByteVector m_bytes;
  size_t m_largestRecord = 0;
};

// `wmf` as a memory metafile whose header states its true size; nothing unless it starts with a
// metafile header.
inline std::optional<ByteVector> CopyWmf(ByteSpan wmf) {
  using enum WmfHeader::Type;
  using enum WmfHeader::Version;
  std::optional<WmfHeader> header = StructAt<WmfHeader>(wmf);
  if (!header || header->headerWords != WmfHeader::kWords) return std::nullopt;
  if (header->type != Memory && header->type != Disk) return std::nullopt;
  if (header->version != WithoutDibs && header->version != WithDibs) return std::nullopt;

  ByteVector copy(wmf.begin(), wmf.end() - wmf.size() % sizeof(uint16_t));
  header->type = Memory;
  header->size = WmfWordCount::OfBytes(copy.size());
  PutStruct(copy, 0, *header);
  return copy;
}

}  // namespace zq
