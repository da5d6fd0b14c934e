// The records of the ZIP format, without ZIP64, encryption or several disks.
#pragma once

#include <cstdint>

#include "frame/packed.h"

namespace zq {

enum class ZipSignature : uint32_t {
  LocalHeader = 0x04034b50,
  CentralHeader = 0x02014b50,
  DigitalSignature = 0x05054b50,
  EndRecord = 0x06054b50,
};

enum class ZipVersion : uint16_t { Stored = 10, Deflated = 20 };
enum class ZipMethod : uint16_t { Stored = 0, Deflated = 8 };

enum class ZipFlag : uint16_t {
  DataDescriptor = 0x8,  // the local header was written before CRC and sizes were known
};

// Makes zlib read and write a bare deflate stream with a window of 32 KB.
inline constexpr int kRawDeflateWindowBits = -15;

// What the two headers of an entry have in common.
struct ZipEntryInfo {
  Packed<ZipVersion> versionNeeded = ZipVersion::Deflated;
  Flags<ZipFlag> flags;
  Packed<ZipMethod> method = ZipMethod::Deflated;
  U16 time;
  U16 date;
  U32 crc;
  U32 compressedSize;
  U32 size;
  U16 nameLength;
  U16 extraLength;
};

// Followed by the name, the extra field and the data.
struct ZipLocalHeader {
  Packed<ZipSignature> signature = ZipSignature::LocalHeader;
  ZipEntryInfo info;
};
static_assert(sizeof(ZipLocalHeader) == 30);

// Followed by the name, the extra field and the comment.
struct ZipCentralHeader {
  static constexpr uint32_t kArchiveAttribute = 0x20;

  Packed<ZipSignature> signature = ZipSignature::CentralHeader;
  Packed<ZipVersion> versionMadeBy = ZipVersion::Deflated;
  ZipEntryInfo info;
  U16 commentLength;
  U16 disk;
  U16 internalAttributes;
  U32 externalAttributes = kArchiveAttribute;
  U32 localHeaderOffset;
};
static_assert(sizeof(ZipCentralHeader) == 46);

struct ZipEndRecord {
  Packed<ZipSignature> signature = ZipSignature::EndRecord;
  U16 disk;
  U16 directoryDisk;
  U16 entriesOnDisk;
  U16 entries;
  U32 directorySize;
  U32 directoryOffset;
  U16 commentLength;
};
static_assert(sizeof(ZipEndRecord) == 22);

}  // namespace zq
