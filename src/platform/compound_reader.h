#pragma once

#include <optional>
#include <vector>

#include "platform/compound_format.h"

namespace zq::compound {

// Hands out the sectors of a file or of its mini stream, each at most once. That ends a chain that
// loops, and keeps streams that share sectors from adding up to more than the file holds.
class SectorSource {
 public:
  SectorSource() = default;
  SectorSource(ByteSpan sectors, size_t sectorSize);

  void SetTable(ByteSpan table) { m_table = ArrayFrom<Sector>(table); }

  // The file's last sector may be short.
  std::optional<ByteSpan> Take(Sector sector);
  std::optional<ByteVector> TakeChain(Sector start, uint64_t size);
  std::optional<ByteVector> TakeWholeChain(Sector start);

  // False when the chains are longer together than the table: one loops, or they share sectors.
  bool ChainsEnd(std::span<const Sector> starts) const;

 private:
  Sector Next(Sector sector) const;

  ByteSpan m_sectors;
  size_t m_sectorSize = 0;
  std::vector<Sector> m_table;
  std::vector<bool> m_taken;
};

// Reads a compound file of version 3 or 4, whose bytes must outlive it. Streams are read on demand,
// so that damage to one does not put the others out of reach.
class Reader {
 public:
  // Nothing when the header, the allocation table or the directory is damaged.
  static std::optional<Reader> Open(ByteSpan file);

  Reader(Reader&&) = default;

  // The entries that the root leads to, without their content.
  const Directory& Entries() const { return m_entries; }

  // Whether a reader that follows each chain to its end, whatever the stream's size, gets there.
  bool ChainsEnd() const;

  // Nothing for a damaged stream, and for one that was taken before.
  std::optional<ByteVector> TakeStream(EntryId stream);

  // The entries with their content; nothing when any stream is damaged.
  std::optional<Directory> TakeAll() &&;

 private:
  explicit Reader(SectorSource sectors) : m_sectors(std::move(sectors)) {}

  bool ReadTable(const Header& header);
  bool ReadDirectory(const Header& header);
  void ReadMiniStream(const Header& header);

  SectorSource m_sectors;
  Directory m_entries;
  Sector m_miniTableStart = kEndOfChain;
  ByteVector m_miniStream;
  SectorSource m_miniSectors;  // views m_miniStream
};

}  // namespace zq::compound
