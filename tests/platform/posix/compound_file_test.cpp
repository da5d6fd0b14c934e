/*
 * Builds compound files, writes and reads them back, and damages them to see what is refused. Add
 * and RootOnly assemble a Directory in memory, Write turns it into bytes, and ReadAll brings it
 * back through Reader. Other tests patch single fields of a file at computed offsets, so they
 * depend on the exact sector layout.
 */
#include <gtest/gtest.h>

#include "platform/compound_reader.h"
#include "platform/ole_storage.h"
#include "platform/posix/compound_writer.h"
#include "support/media.h"

namespace zq::compound {
namespace {

EntryId Add(Directory& entries, EntryId storage, std::u16string_view name, EntryType type,
            ByteVector content = {}) {
  // The id is the index the entry is about to take, so ids follow the order of the calls. The root
  // has to come first, and its storage argument goes unused.
  const auto id = static_cast<EntryId>(entries.size());
  entries.push_back({{.type = type}, {}, std::move(content)});
  entries[id].record.SetName(name);
  if (id != kRootEntry) entries[storage].members.push_back(id);
  return id;
}

Directory RootOnly() {
  Directory entries;
  Add(entries, kNoEntry, u"Root Entry", EntryType::Root);
  return entries;
}

Directory ReadAll(ByteSpan file) { return Reader::Open(file).value().TakeAll().value(); }

// Checks the red-black rules and lists the names from left to right. Returns the black height.
int WalkTree(const std::vector<DirectoryRecord>& records, EntryId id, bool mayBeRed,
             std::vector<std::u16string>& names) {
  if (id == kNoEntry) return 0;
  const bool black = records.at(id).color == EntryColor::Black;
  // Passing `black` down forbids a red child under a red parent, and the first call passes false,
  // so the root of the tree must be black.
  EXPECT_TRUE(black || mayBeRed);
  const int height = WalkTree(records, records[id].left, black, names);
  names.emplace_back(records[id].Name());
  EXPECT_EQ(WalkTree(records, records[id].right, black, names), height);
  return height + black;
}

TEST(CompoundFile, WritesMembersAsAnOrderedRedBlackTree) {
  // Shorter names come first, and equal lengths compare by upper-case code units. Hence "_" (0x5F)
  // follows "z", which counts as "Z" (0x5A), though it would precede a lower-case one.
  const std::vector<std::u16string> ordered = {u"a",      u"B",      u"z",   u"_",
                                               u"\u00E4", u"\u00D6", u"AA",  u"ab",
                                               u"AC",     u"\1ab",   u"abc", u"Long name"};
  for (size_t count = 0; count <= ordered.size(); ++count) {
    Directory entries = RootOnly();
    // Members are added backwards, so the sorted result can only come from Write.
    for (size_t i = count; i-- > 0;) Add(entries, kRootEntry, ordered[i], EntryType::Stream);
    const ByteVector file = Write(entries).value();
    // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512.
    const size_t directory = (StructAt<Header>(file)->directoryStart + 1) * 512;
    const auto records = ArrayFrom<DirectoryRecord>(ByteSpan(file).subspan(directory));
    std::vector<std::u16string> names;
    WalkTree(records, records[kRootEntry].memberTree, false, names);
    EXPECT_EQ(names, std::vector(ordered.begin(), ordered.begin() + count));
  }

  // Names that differ only in case are equal in this order and cannot share a storage.
  Directory twins = RootOnly();
  for (const auto* name : {u"Data", u"DATA"}) Add(twins, kRootEntry, name, EntryType::Stream);
  EXPECT_FALSE(Write(twins));
}

TEST(CompoundFile, KeepsDeepStoragesWithTheirClassesAndAHugeStream) {
  constexpr EntryId kDepth = 20000;
  Directory entries = RootOnly();
  for (EntryId id = kRootEntry; id < kDepth; ++id) {
    entries[id].record.classId[3] = static_cast<uint8_t>(id + 1);
    // Entry id + 1 is created inside entry id, which makes a single chain. The last storage is
    // kDepth and the stream is kDepth + 1, so kDepth + 2 entries come back.
    Add(entries, id, u"Inner", EntryType::Storage);
  }
  const ByteVector content = NoiseBytes(14 << 20);
  Add(entries, kDepth, u"Contents", EntryType::Stream, content);

  const ByteVector file = Write(std::move(entries)).value();
  // The stream takes 28672 sectors and the directory 5001. At 128 links a sector that needs over
  // 260 table sectors. The header lists 109 and an index sector 127, so two index sectors are
  // required.
  EXPECT_EQ(StructAt<Header>(file)->tableIndexSectors, 2u);
  const Directory read = ReadAll(file);
  ASSERT_EQ(read.size(), kDepth + 2);
  for (EntryId id = kRootEntry; id < kDepth; ++id) {
    ASSERT_EQ(read[id].members, std::vector{id + 1});
    ASSERT_EQ(read[id].record.classId[3], static_cast<uint8_t>(id + 1));
  }
  EXPECT_TRUE(read.back().content == content);
}

TEST(CompoundFile, ReadsVersion4WithAShortLastSector) {
  constexpr size_t kSector = 4096;
  const ByteVector content = NoiseBytes(kSector + 5);
  ByteVector file = JoinBytes({ByteVector(3 * kSector), content});
  PutStruct(file, 0,
            Header{.majorVersion = 4, .sectorShift = 12, .tableSectors = 1, .directoryStart = 1});
  // Sector 0 is this table, 1 the directory, and the stream runs from 2 to 3. The header fills a
  // whole 4096-byte sector, and sector 3 has just 5 bytes in the file.
  PutStruct(file, kSector, std::array<Sector, 4>{kTableSector, kEndOfChain, 3, kEndOfChain});
  PutStruct(
      file, 2 * kSector,
      std::array{DirectoryRecord{.type = EntryType::Root, .memberTree = 1},
                 DirectoryRecord{.type = EntryType::Stream, .start = 2, .size = kSector + 5}});
  EXPECT_EQ(ReadAll(file).at(1).content, content);

  // Now 4 bytes remain where the size asks for 5. Opening still works, and only taking the stream
  // fails.
  file.pop_back();
  EXPECT_FALSE(Reader::Open(file).value().TakeStream(1));
}

TEST(CompoundFile, RefusesLoopsSharedSectorsAndFalseSizes) {
  // Sector 1 is the directory, 2 to 9 and 10 to 17 are A and B, 18 is the mini stream with C, and
  // 19 is the mini stream's table.
  const ByteVector sound =
      MakeOleStorage({{u"A", NoiseBytes(4096)}, {u"B", NoiseBytes(4096)}, {u"C", NoiseBytes(200)}});
  ASSERT_EQ(ReadAll(sound).size(), 4u);
  const auto link = [](size_t sector) { return 512 + sector * sizeof(Sector); };
  const auto entry = [](size_t id) { return 1024 + id * sizeof(DirectoryRecord); };
  const struct {
    const char* fault;
    size_t offset;
    uint32_t value;
    // False where the damage is in the header or directory. Damage to a stream's chain or size
    // still lets the storage be described, but storing a presentation must fail in every case.
    bool opens;
  } cases[] = {
      {"sector size", offsetof(Header, sectorShift), 0x6001F, false},
      {"endless table", offsetof(Header, tableSectors), UINT32_MAX, false},
      {"directory chain loops", link(1), 1, false},
      {"neighbours loop", entry(3) + offsetof(DirectoryRecord, left), 1, false},
      {"root in itself", entry(3) + offsetof(DirectoryRecord, left), 0, false},
      {"neighbour outside", entry(3) + offsetof(DirectoryRecord, right), 4, false},
      {"stream chain loops", link(5), 3, true},
      {"stream chain leaves the file", link(5), 100, true},
      {"mini chain loops", 512 + 19 * 512 + sizeof(Sector), 0, true},
      {"shared sectors", entry(2) + offsetof(DirectoryRecord, start), 2, true},
      {"false size", entry(1) + offsetof(DirectoryRecord, size), UINT32_MAX, true},
  };
  for (const auto& [fault, offset, value, opens] : cases) {
    ByteVector file = sound;
    PutStruct(file, offset, value);
    EXPECT_EQ(DescribeOleStorage(file).has_value(), opens) << fault;
    EXPECT_FALSE(StoreOlePresentation(file, MakeWmf(), {1, 1})) << fault;
  }

  // Its first index sector, which is A's first, names itself as the next.
  ByteVector file = sound;
  PutStruct(file, offsetof(Header, tableSectors), UINT32_MAX);
  PutStruct(file, offsetof(Header, tableIndexStart), Sector{2});
  // Sector 2 ends at byte 2048, and the last four bytes of an index sector link to the next one.
  PutStruct(file, 4 * 512 - sizeof(Sector), Sector{2});
  EXPECT_FALSE(Reader::Open(file));
}

TEST(CompoundFile, TakesTheProgIdFromTheClassStream) {
  const ByteVector named = OleClassStream("Excel.Sheet.8");
  // A 28-byte header and an empty user type name, whose length is 0. The clipboard format follows:
  // 0 for none, 0xFFFFFFFF before a format number, or else the length of a name.
  const ByteVector start(28 + 4);
  const ByteVector progId = {4, 0, 0, 0, 'A', '.', '1', 0};
  const std::pair<ByteVector, std::u16string> cases[] = {
      {named, u"Excel.Sheet.8"},
      {JoinBytes({start, Dwords({0}), progId}), u"A.1"},
      {JoinBytes({start, Dwords({0xFFFFFFFF, 3}), progId}), u"A.1"},
      {JoinBytes({start, Dwords({0xFFFFFFF0}), progId}), u""},
      {ByteVector(named.begin(), named.end() - 3), u""},
      {OleClassStream("Bell\a"), u""},
  };
  for (const auto& [stream, expected] : cases) {
    EXPECT_EQ(DescribeOleStorage(MakeOleStorage({{kOleClassStream, stream}}))->progId, expected);
  }
}

}  // namespace
}  // namespace zq::compound
