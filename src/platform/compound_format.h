// The compound file: a small file system of storages and streams, in sectors of one size. Streams
// below a cutoff share one "mini stream", which is divided into smaller sectors in the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/compound_signature.h"
#include "platform/raw_bytes.h"

namespace zq::compound {

// An allocation table gives for each sector the next one of its chain, or one of these marks.
using Sector = uint32_t;
inline constexpr Sector kTableIndexSector = 0xFFFFFFFC;
inline constexpr Sector kTableSector = 0xFFFFFFFD;
inline constexpr Sector kEndOfChain = 0xFFFFFFFE;
inline constexpr Sector kFreeSector = 0xFFFFFFFF;

inline constexpr uint16_t kVersion3SectorShift = 9;
inline constexpr uint16_t kVersion4SectorShift = 12;
inline constexpr uint16_t kMiniSectorShift = 6;
inline constexpr uint32_t kMiniStreamCutoff = 4096;

using EntryId = uint32_t;
inline constexpr EntryId kRootEntry = 0;
inline constexpr EntryId kNoEntry = 0xFFFFFFFF;

using ClassId = std::array<uint8_t, 16>;

// It takes the room of a whole sector, in front of sector 0.
struct Header {
  static constexpr size_t kTableIndexSize = 109;

  std::array<uint8_t, 8> signature = kCompoundFileSignature;
  ClassId unusedClassId{};
  uint16_t minorVersion = 0x3E;
  uint16_t majorVersion = 3;
  uint16_t byteOrder = 0xFFFE;
  uint16_t sectorShift = kVersion3SectorShift;
  uint16_t miniSectorShift = kMiniSectorShift;
  std::array<uint8_t, 6> reserved{};
  uint32_t directorySectors = 0;
  uint32_t tableSectors = 0;
  Sector directoryStart = kEndOfChain;
  uint32_t transaction = 0;
  uint32_t miniStreamCutoff = kMiniStreamCutoff;
  Sector miniTableStart = kEndOfChain;
  uint32_t miniTableSectors = 0;
  // The index lists the sectors of the allocation table. It begins here and goes on in sectors of
  // its own, each of which ends with the number of the next.
  Sector tableIndexStart = kEndOfChain;
  uint32_t tableIndexSectors = 0;
  std::array<Sector, kTableIndexSize> tableIndex{};
};
static_assert(sizeof(Header) == 512);

enum class EntryType : uint8_t { Unused = 0, Storage = 1, Stream = 2, Root = 5 };
enum class EntryColor : uint8_t { Red = 0, Black = 1 };

// The members of a storage form a red-black tree, ordered by name.
struct DirectoryRecord {
  std::array<char16_t, 32> name{};
  uint16_t nameBytes = 0;  // with the NUL
  EntryType type = EntryType::Unused;
  EntryColor color = EntryColor::Red;
  EntryId left = kNoEntry;
  EntryId right = kNoEntry;
  EntryId memberTree = kNoEntry;
  ClassId classId{};
  uint32_t stateBits = 0;
  std::array<uint8_t, 16> times{};
  Sector start = 0;  // the root's chain is the mini stream
  uint64_t size = 0;

  std::u16string_view Name() const;
  // At most 31 units.
  void SetName(std::u16string_view text);
};
static_assert(sizeof(DirectoryRecord) == 128);

// The order of a storage's members: shorter names first, case ignored. Negative, 0 or positive.
int CompareNames(std::u16string_view a, std::u16string_view b);

struct Entry {
  DirectoryRecord record;        // its links, start and size are the reader's and writer's concern
  std::vector<EntryId> members;  // of a storage
  ByteVector content;            // of a stream
};

// Indexed by EntryId. Being flat, it needs no recursion however deep its storages are nested.
using Directory = std::vector<Entry>;

}  // namespace zq::compound
