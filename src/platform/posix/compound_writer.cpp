/*
 * Turns a directory held in memory into the bytes of a compound file. Write first links the
 * members of each storage into a search tree, then lays the streams out as chains in one of two
 * sinks, by size. The mini stream, its table and the directory follow as further chains of the
 * sector sink. The allocation table and the rest of its index come last, as their size depends on
 * the number of sectors before them. The sinks keep views only, so whatever was added has to live
 * unchanged in place until the file is put together.
 */
#include "platform/posix/compound_writer.h"

#include <algorithm>
#include <bit>

namespace zq::compound {
namespace {

constexpr size_t kSectorSize = size_t{1} << kVersion3SectorShift;
constexpr size_t kLinksPerSector = kSectorSize / sizeof(Sector);
// The last link of an index sector is the number of the next index sector, which leaves one place
// fewer for table sectors.
constexpr size_t kListedPerIndexSector = kLinksPerSector - 1;
constexpr size_t kMaxFileSize = INT32_MAX;

constexpr size_t DivideUp(size_t value, size_t unit) { return (value + unit - 1) / unit; }

// Rounds the count up, so full sectors stay as they are and an empty vector stays empty. The size
// of T has to divide the sector size.
template <class T>
void PadToWholeSectors(std::vector<T>& values, const T& filler) {
  constexpr size_t kPerSector = kSectorSize / sizeof(T);
  values.resize(DivideUp(values.size(), kPerSector) * kPerSector, filler);
}

// Lays chains out one after the other.
class SectorSink {
 public:
  explicit SectorSink(size_t sectorSize) : m_sectorSize(sectorSize) {}

  // The chain's first sector.
  Sector AddChain(ByteSpan content) {
    // Empty content takes no sector; the end mark as its start says so.
    if (content.empty()) return kEndOfChain;
    const Sector start = Count();
    // A sector's number is its place in the table. With 3 sectors there already, 1100 bytes in
    // sectors of 512 take the numbers 3, 4 and 5, and their links are 4, 5 and the end mark.
    const size_t end = start + DivideUp(content.size(), m_sectorSize);
    while (Count() + 1 < end) m_table.push_back(Count() + 1);
    m_table.push_back(kEndOfChain);
    m_chains.push_back(content);
    return start;
  }

  Sector Count() const { return static_cast<Sector>(m_table.size()); }
  const std::vector<Sector>& Table() const { return m_table; }

  // What was added must still be there.
  void AppendTo(ByteVector& target) const {
    for (const ByteSpan content : m_chains) {
      AppendBytes(target, content);
      // This rounds the size of the whole target, not of the chain, so what the target holds
      // before the first chain must itself fill whole sectors.
      target.resize(DivideUp(target.size(), m_sectorSize) * m_sectorSize);
    }
  }

 private:
  size_t m_sectorSize = 0;
  std::vector<ByteSpan> m_chains;
  std::vector<Sector> m_table;
};

// Halving fills all levels of the tree but the last, so with that level red and the others black it
// is a red-black tree. Returns its root.
EntryId LinkTree(Directory& entries, std::span<const EntryId> sorted, int fullLevels) {
  if (sorted.empty()) return kNoEntry;
  // With the middle as the root, the smaller names go left and the greater ones right, which is
  // the order a search by CompareNames relies on.
  const size_t middle = sorted.size() / 2;
  DirectoryRecord& record = entries[sorted[middle]].record;
  record.color = fullLevels > 0 ? EntryColor::Black : EntryColor::Red;
  record.left = LinkTree(entries, sorted.first(middle), fullLevels - 1);
  record.right = LinkTree(entries, sorted.subspan(middle + 1), fullLevels - 1);
  return sorted[middle];
}

bool LinkMembers(Directory& entries, Entry& storage) {
  const auto compare = [&](EntryId a, EntryId b) {
    return CompareNames(entries[a].record.Name(), entries[b].record.Name());
  };
  std::vector<EntryId>& members = storage.members;
  // Besides giving LinkTree its order, sorting puts equal names side by side, so that comparing
  // neighbours finds every duplicate.
  std::sort(members.begin(), members.end(),
            [&](EntryId a, EntryId b) { return compare(a, b) < 0; });
  const auto sameName = [&](EntryId a, EntryId b) { return compare(a, b) == 0; };
  if (std::adjacent_find(members.begin(), members.end(), sameName) != members.end()) return false;

  // Three members fill 2 levels, as bit_width(4) - 1 is 2, and all are black. A fourth also gives
  // 2, lands on the third level and is red.
  const int fullLevels = static_cast<int>(std::bit_width(members.size() + 1)) - 1;
  storage.record.memberTree = LinkTree(entries, members, fullLevels);
  return true;
}

bool LinkEntries(Directory& entries) {
  DirectoryRecord& root = entries[kRootEntry].record;
  root.left = root.right = kNoEntry;
  root.color = EntryColor::Black;
  // Entries without members pass through here too and get kNoEntry as their tree.
  return std::all_of(entries.begin(), entries.end(),
                     [&](Entry& entry) { return LinkMembers(entries, entry); });
}

// The records of the directory, with every stream given its place in one of the two sinks.
std::vector<DirectoryRecord> PlaceStreams(const Directory& entries, SectorSink& sectors,
                                          SectorSink& miniSectors) {
  std::vector<DirectoryRecord> records;
  for (const Entry& entry : entries) {
    // One record for each entry in the same order, unused ones included, because the links made by
    // LinkTree are places in this list.
    DirectoryRecord& record = records.emplace_back(entry.record);
    record.SetName(record.Name());
    record.size = entry.content.size();
    SectorSink& sink = record.size < kMiniStreamCutoff ? miniSectors : sectors;
    // An empty stream goes to the mini sectors and starts with the end mark. The root gets 0 here,
    // which Write replaces once the mini stream has its place.
    record.start = record.type == EntryType::Stream ? sink.AddChain(entry.content) : 0;
  }
  PadToWholeSectors(records, {});
  return records;
}

// The table has to cover its own sectors and those of its index, too.
void CountTableSectors(size_t dataSectors, Header& header) {
  // Each sector added for the table or the index needs a link itself, hence the loop. With 128
  // links to a sector, 128 data sectors need 2 table sectors: the first one would leave no link
  // for itself.
  while (header.tableSectors * kLinksPerSector <
         dataSectors + header.tableSectors + header.tableIndexSectors) {
    ++header.tableSectors;
    // The header itself lists the first kTableIndexSize table sectors, and only further ones need
    // index sectors. A round adds one table sector, so one more index sector is enough.
    const size_t indexRoom =
        Header::kTableIndexSize + header.tableIndexSectors * kListedPerIndexSector;
    if (header.tableSectors > indexRoom) ++header.tableIndexSectors;
  }
}

// The sectors that end the file: the allocation table, then the rest of its index.
std::vector<Sector> BuildTableAndIndex(const SectorSink& sectors, Header& header) {
  CountTableSectors(sectors.Count(), header);
  std::vector<Sector> links = sectors.Table();
  links.insert(links.end(), header.tableSectors, kTableSector);
  links.insert(links.end(), header.tableIndexSectors, kTableIndexSector);
  // The table has to fill its sectors before the index is appended below, since the index sectors
  // lie directly behind it in the file.
  links.resize(header.tableSectors * kLinksPerSector, kFreeSector);

  const Sector tableEnd = sectors.Count() + header.tableSectors;
  const Sector indexEnd = tableEnd + header.tableIndexSectors;
  // The header and the index sectors draw from this one counter, so the index goes on where the
  // header's list stopped. Places left over are marked free.
  auto nextTableSector = [sector = sectors.Count(), tableEnd]() mutable {
    return sector < tableEnd ? sector++ : kFreeSector;
  };
  for (Sector& listed : header.tableIndex) listed = nextTableSector();
  if (tableEnd < indexEnd) header.tableIndexStart = tableEnd;
  for (Sector sector = tableEnd; sector < indexEnd; ++sector) {
    for (size_t i = 0; i < kListedPerIndexSector; ++i) links.push_back(nextTableSector());
    links.push_back(sector + 1 < indexEnd ? sector + 1 : kEndOfChain);
  }
  return links;
}

}  // namespace

// The directory is taken by value: linking sorts and changes it, and the sinks view its contents
// until the return.
std::optional<ByteVector> Write(Directory entries) {
  if (!LinkEntries(entries)) return std::nullopt;
  SectorSink sectors(kSectorSize);
  SectorSink miniSectors(size_t{1} << kMiniSectorShift);
  std::vector<DirectoryRecord> records = PlaceStreams(entries, sectors, miniSectors);

  ByteVector miniStream;
  miniSectors.AppendTo(miniStream);
  // The root's record tells where the mini stream lies. This has to wait until PlaceStreams has
  // placed all small streams, and without any the root gets the end mark and size 0.
  records[kRootEntry].start = sectors.AddChain(miniStream);
  records[kRootEntry].size = miniStream.size();
  std::vector<Sector> miniTable = miniSectors.Table();
  PadToWholeSectors(miniTable, kFreeSector);

  Header header;
  header.miniTableStart = sectors.AddChain(ArrayBytes(miniTable));
  header.miniTableSectors = static_cast<uint32_t>(miniTable.size() / kLinksPerSector);
  // The sink now views the records, so the vector must not grow from here on.
  header.directoryStart = sectors.AddChain(ArrayBytes(records));
  const std::vector<Sector> links = BuildTableAndIndex(sectors, header);

  const size_t size = sizeof header + sectors.Count() * kSectorSize + ArrayBytes(links).size();
  if (size > kMaxFileSize) return std::nullopt;
  ByteVector file;
  file.reserve(size);
  AppendBytes(file, StructBytes(header));
  sectors.AppendTo(file);
  AppendBytes(file, ArrayBytes(links));
  return file;
}

}  // namespace zq::compound
