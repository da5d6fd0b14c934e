#include "platform/compound_reader.h"

#include <algorithm>
#include <utility>

namespace zq::compound {
namespace {

size_t SectorSize(const Header& header) { return size_t{1} << header.sectorShift; }

bool IsSupported(const Header& header) {
  return header.signature == kCompoundFileSignature &&
         (header.sectorShift == kVersion3SectorShift ||
          header.sectorShift == kVersion4SectorShift) &&
         header.miniSectorShift == kMiniSectorShift && header.miniStreamCutoff == kMiniStreamCutoff;
}

// The sectors of the allocation table, in order.
std::optional<std::vector<Sector>> ReadTableIndex(const Header& header, SectorSource& sectors) {
  std::vector<Sector> index(header.tableIndex.begin(), header.tableIndex.end());
  Sector next = header.tableIndexStart;
  while (index.size() < header.tableSectors) {
    const std::optional<ByteSpan> bytes = sectors.Take(next);
    if (!bytes || bytes->size() < SectorSize(header)) return std::nullopt;
    const std::vector<Sector> listed = ArrayFrom<Sector>(*bytes);
    index.insert(index.end(), listed.begin(), listed.end() - 1);
    next = listed.back();
  }
  index.resize(header.tableSectors);
  return index;
}

// Nothing unless the links form one tree of storages and streams. The order of names is not relied
// on: many writers get it wrong.
std::optional<Directory> CollectEntries(const std::vector<DirectoryRecord>& records) {
  if (records.empty() || records[kRootEntry].type != EntryType::Root) return std::nullopt;
  struct Link {
    EntryId record = kNoEntry;
    EntryId storage = kNoEntry;
  };
  Directory entries(1);
  entries[kRootEntry].record = records[kRootEntry];
  std::vector<Link> pending = {{records[kRootEntry].memberTree, kRootEntry}};
  std::vector<bool> seen(records.size());

  while (!pending.empty()) {
    const Link link = pending.back();
    pending.pop_back();
    if (link.record == kNoEntry) continue;
    if (link.record >= records.size() || seen[link.record]) return std::nullopt;
    seen[link.record] = true;
    const DirectoryRecord& record = records[link.record];
    if (record.type != EntryType::Storage && record.type != EntryType::Stream) return std::nullopt;

    const auto id = static_cast<EntryId>(entries.size());
    entries.emplace_back().record = record;
    entries[link.storage].members.push_back(id);
    pending.push_back({record.left, link.storage});
    pending.push_back({record.right, link.storage});
    if (record.type == EntryType::Storage) pending.push_back({record.memberTree, id});
  }
  return entries;
}

}  // namespace

SectorSource::SectorSource(ByteSpan sectors, size_t sectorSize)
    : m_sectors(sectors),
      m_sectorSize(sectorSize),
      m_taken((sectors.size() + sectorSize - 1) / sectorSize) {}

std::optional<ByteSpan> SectorSource::Take(Sector sector) {
  if (sector >= m_taken.size() || m_taken[sector]) return std::nullopt;
  m_taken[sector] = true;
  const ByteSpan rest = m_sectors.subspan(sector * m_sectorSize);
  return rest.first(std::min(rest.size(), m_sectorSize));
}

std::optional<ByteVector> SectorSource::TakeChain(Sector start, uint64_t size) {
  // The size is believed, and allocated, only when the chain has borne it out.
  std::vector<ByteSpan> pieces;
  uint64_t missing = size;
  for (Sector sector = start; missing > 0; sector = Next(sector)) {
    const size_t wanted = std::min<uint64_t>(m_sectorSize, missing);
    const std::optional<ByteSpan> bytes = Take(sector);
    if (!bytes || bytes->size() < wanted) return std::nullopt;
    pieces.push_back(bytes->first(wanted));
    missing -= wanted;
  }
  ByteVector content;
  content.reserve(size);
  for (const ByteSpan piece : pieces) AppendBytes(content, piece);
  return content;
}

std::optional<ByteVector> SectorSource::TakeWholeChain(Sector start) {
  ByteVector content;
  for (Sector sector = start; sector != kEndOfChain; sector = Next(sector)) {
    const std::optional<ByteSpan> bytes = Take(sector);
    if (!bytes) return std::nullopt;
    AppendBytes(content, *bytes);
    if (bytes->size() < m_sectorSize) break;
  }
  return content;
}

bool SectorSource::ChainsEnd(std::span<const Sector> starts) const {
  size_t steps = 0;
  for (const Sector start : starts) {
    for (Sector sector = start; sector < m_table.size(); sector = m_table[sector]) {
      if (++steps > m_table.size()) return false;
    }
  }
  return true;
}

Sector SectorSource::Next(Sector sector) const {
  return sector < m_table.size() ? m_table[sector] : kFreeSector;
}

std::optional<Reader> Reader::Open(ByteSpan file) {
  const std::optional<Header> header = StructAt<Header>(file);
  if (!header || !IsSupported(*header) || file.size() < SectorSize(*header)) return std::nullopt;
  Reader reader(SectorSource(file.subspan(SectorSize(*header)), SectorSize(*header)));
  if (!reader.ReadTable(*header) || !reader.ReadDirectory(*header)) return std::nullopt;
  reader.ReadMiniStream(*header);
  return reader;
}

bool Reader::ReadTable(const Header& header) {
  const std::optional<std::vector<Sector>> index = ReadTableIndex(header, m_sectors);
  if (!index) return false;
  ByteVector table;
  for (const Sector sector : *index) {
    const std::optional<ByteSpan> bytes = m_sectors.Take(sector);
    if (!bytes) return false;
    AppendBytes(table, *bytes);
    if (bytes->size() < SectorSize(header)) break;
  }
  m_sectors.SetTable(table);
  return true;
}

bool Reader::ReadDirectory(const Header& header) {
  const std::optional<ByteVector> bytes = m_sectors.TakeWholeChain(header.directoryStart);
  if (!bytes) return false;
  std::vector<DirectoryRecord> records = ArrayFrom<DirectoryRecord>(*bytes);
  if (header.sectorShift == kVersion3SectorShift) {
    // Old writers leave the upper half of a size unset.
    for (DirectoryRecord& record : records) record.size &= UINT32_MAX;
  }
  std::optional<Directory> entries = CollectEntries(records);
  if (entries) m_entries = std::move(*entries);
  return entries.has_value();
}

// When it is damaged, so is every small stream.
void Reader::ReadMiniStream(const Header& header) {
  const DirectoryRecord& root = m_entries[kRootEntry].record;
  m_miniTableStart = header.miniTableStart;
  const std::optional<ByteVector> table = m_sectors.TakeWholeChain(header.miniTableStart);
  std::optional<ByteVector> stream = m_sectors.TakeChain(root.start, root.size);
  if (!table || !stream) return;
  m_miniStream = std::move(*stream);
  m_miniSectors = SectorSource(m_miniStream, size_t{1} << kMiniSectorShift);
  m_miniSectors.SetTable(*table);
}

bool Reader::ChainsEnd() const {
  std::vector<Sector> starts = {m_miniTableStart};
  std::vector<Sector> miniStarts;
  for (const auto& entry : m_entries) {
    const DirectoryRecord& record = entry.record;
    if (record.type == EntryType::Storage || record.size == 0) continue;
    const bool isSmall = record.type == EntryType::Stream && record.size < kMiniStreamCutoff;
    (isSmall ? miniStarts : starts).push_back(record.start);
  }
  if (!miniStarts.empty() && m_miniStream.empty()) return false;
  return m_sectors.ChainsEnd(starts) && m_miniSectors.ChainsEnd(miniStarts);
}

std::optional<ByteVector> Reader::TakeStream(EntryId stream) {
  const DirectoryRecord& record = m_entries[stream].record;
  if (record.type != EntryType::Stream) return std::nullopt;
  SectorSource& source = record.size < kMiniStreamCutoff ? m_miniSectors : m_sectors;
  return source.TakeChain(record.start, record.size);
}

std::optional<Directory> Reader::TakeAll() && {
  for (EntryId id = 0; id < m_entries.size(); ++id) {
    if (m_entries[id].record.type != EntryType::Stream) continue;
    std::optional<ByteVector> content = TakeStream(id);
    if (!content) return std::nullopt;
    m_entries[id].content = std::move(*content);
  }
  return std::move(m_entries);
}

}  // namespace zq::compound
