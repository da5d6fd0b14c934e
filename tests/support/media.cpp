/*
 * Builds PNG, WMF, EMF and OLE compound files from raw numbers, and takes WMF and compound files
 * apart again. MakePng draws its pixels from PngSample, so a test can ask the same function what a
 * decoded sample has to be. MakeOleStorage and ReadOleStreams share SectorArea, used once with
 * 512-byte sectors for the file and once with 64-byte ones for small streams. Sizes, counts and
 * checksums in the headers depend on the records that follow, so both have to change together.
 */
#include "support/media.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace zq {
namespace {

// PNG stores its numbers this way round: 13 becomes 00 00 00 0D.
ByteVector HighByteFirst(uint32_t value) {
  ByteVector bytes = Dwords({value});
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

ByteVector TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

uint32_t DwordAt(ByteSpan bytes, size_t offset) {
  return StructAt<uint32_t>(bytes, offset).value();
}

uint32_t ChannelCount(PngColorType type) {
  switch (type) {
    case PngColorType::GreyAlpha: return 2;
    case PngColorType::Rgb: return 3;
    case PngColorType::RgbAlpha: return 4;
    default: return 1;
  }
}

// The pixels that one pass over a PNG visits.
struct PngPass {
  uint32_t left = 0;
  uint32_t top = 0;
  uint32_t xStep = 1;
  uint32_t yStep = 1;
};

// Samples are packed from the highest bit down, and each row starts on a new byte. Three 4-bit
// grey pixels take two bytes after the filter byte, with the last four bits zero. A pass that
// starts to the right of a narrow picture adds nothing, not even filter bytes, since PNG leaves
// empty passes out.
void AppendPngRows(ByteVector& rows, const TestPng& png, const PngPass& pass) {
  for (uint32_t y = pass.top; y < png.height && pass.left < png.width; y += pass.yStep) {
    rows.push_back(0);  // no filter
    size_t written = 0;
    for (uint32_t x = pass.left; x < png.width; x += pass.xStep) {
      for (uint32_t channel = 0; channel < ChannelCount(png.colorType); ++channel) {
        const uint16_t sample = PngSample(x, y, channel, png.sampleBits);
        for (int bit = png.sampleBits - 1; bit >= 0; --bit, ++written) {
          if (written % 8 == 0) rows.push_back(0);
          rows.back() |= static_cast<uint8_t>((sample >> bit & 1) << (7 - written % 8));
        }
      }
    }
  }
}

ByteVector PngImageData(const TestPng& png) {
  // The Adam7 passes as left, top, xStep and yStep, which together visit each pixel once. A
  // picture of 3 x 2 gets rows from passes 1, 4, 6 and 7 alone. Without interlacing, one default
  // pass visits every pixel in order.
  const std::vector<PngPass> adam7 = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  ByteVector rows;
  for (const PngPass& pass : png.interlaced ? adam7 : std::vector<PngPass>(1)) {
    AppendPngRows(rows, png, pass);
  }
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  ByteVector packed(size);
  compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
  // compress has set `size` to the length it used, which is usually below the bound.
  packed.resize(size);
  return packed;
}

ByteVector PngPaletteChunk(const TestPng& png) {
  if (png.colorType != PngColorType::Palette) return {};
  ByteVector entries;
  // One entry for every value a sample can hold, so that no pixel points past the palette: 2-bit
  // samples give 4 entries.
  for (int i = 0; i < 1 << png.sampleBits; ++i) {
    entries.insert(entries.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7});
  }
  return PngChunk("PLTE", entries);
}

constexpr size_t kSector = 512;
constexpr size_t kMiniSector = 64;
// Streams below this size go into mini sectors: 4095 bytes do, 4096 do not.
constexpr size_t kMiniCutoff = 4096;
constexpr size_t kEntry = 128;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
// No neighbour in the directory; in a sector table the same bits mark a free sector, hence the
// 0xFF fills below.
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint8_t kStreamEntry = 2;
constexpr uint8_t kRootEntry = 5;

// Sectors and the table that chains them.
struct SectorArea {
  size_t sectorSize = 0;
  ByteVector bytes{};
  ByteVector table{};

  // Stores the content in consecutive sectors and returns the first. With 512-byte sectors, 1000
  // bytes added at sector 2 fill 2 and 3, whose table entries become 3 and kEndOfChain, and the
  // rest of sector 3 is zero. The start comes from the length of the table, so the table must have
  // one entry for each sector already in `bytes`.
  uint32_t Add(ByteSpan content) {
    if (content.empty()) return kEndOfChain;
    const auto start = static_cast<uint32_t>(table.size() / 4);
    const auto end = static_cast<uint32_t>(start + (content.size() + sectorSize - 1) / sectorSize);
    for (uint32_t next = start + 1; next <= end; ++next) {
      AppendBytes(table, Dwords({next < end ? next : kEndOfChain}));
    }
    AppendBytes(bytes, content);
    bytes.resize(end * sectorSize);
    return start;
  }

  // Returns whole sectors, padding included, so the caller has to cut the content to its real
  // size.
  ByteVector Read(uint32_t start) const {
    ByteVector content;
    for (uint32_t sector = start; sector != kEndOfChain; sector = DwordAt(table, sector * 4)) {
      AppendBytes(content, BytesAt(bytes, sector * sectorSize, sectorSize).value());
    }
    return content;
  }
};

ByteVector PackageClassId() { return Dwords({0x0003000C, 0, 0xC0, 0x46000000}); }

// Fills 128 bytes: the name at 0, its length in bytes with the terminator at 64, the type at 66,
// the links from 68, the class at 80, the start sector at 116 and the size at 120. "Root Entry"
// has the length 22. `next` is the right neighbour of a stream but the child of the root, which is
// how the root leads to the first stream. A name may have 31 characters at most.
ByteVector DirectoryEntry(std::u16string_view name, uint8_t type, uint32_t next, uint32_t start,
                          size_t size) {
  ByteVector paddedName(64);
  std::memcpy(paddedName.data(), name.data(), name.size() * 2);
  const bool root = type == kRootEntry;
  return JoinBytes({paddedName, Words({static_cast<int32_t>(name.size() + 1) * 2, 0x100 | type}),
                    Dwords({kNone, root ? kNone : next, root ? next : kNone}),
                    root ? PackageClassId() : ByteVector(16), ByteVector(20),
                    Dwords({start, static_cast<uint32_t>(size), 0})});
}

}  // namespace

ByteVector Words(std::initializer_list<int32_t> values) {
  ByteVector bytes;
  for (const int32_t value : values) AppendBytes(bytes, StructBytes(static_cast<uint16_t>(value)));
  return bytes;
}

ByteVector Dwords(std::initializer_list<uint32_t> values) {
  ByteVector bytes;
  for (const uint32_t value : values) AppendBytes(bytes, StructBytes(value));
  return bytes;
}

ByteVector JoinBytes(std::initializer_list<ByteSpan> pieces) {
  ByteVector bytes;
  for (const ByteSpan piece : pieces) AppendBytes(bytes, piece);
  return bytes;
}

ByteVector NoiseBytes(size_t size, uint32_t seed) {
  ByteVector bytes(size);
  uint8_t* const first = bytes.data();
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1664525 + 1013904223;
    // The top byte is taken because the low byte of such a generator repeats after at most 256
    // steps, which is less than a sector.
    first[i] = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

uint16_t PngSample(uint32_t x, uint32_t y, uint32_t channel, uint8_t sampleBits) {
  // The highest bits of a 16-bit mix are kept. Pixel (1, 0) of channel 0 mixes to 9973, which
  // gives 38 with 8 bits and 2 with 4 bits.
  const uint32_t mixed = (x * 9973 + y * 25013 + channel * 17389 + x * y * 4099) & 0xFFFF;
  return static_cast<uint16_t>(mixed >> (16 - sampleBits));
}

ByteVector PngChunk(std::string_view name, ByteSpan data) {
  const ByteVector body = JoinBytes({TextBytes(name), data});
  // The checksum covers the name and the data but not the length.
  const uLong checksum = crc32(0, body.data(), static_cast<uInt>(body.size()));
  return JoinBytes({HighByteFirst(static_cast<uint32_t>(data.size())), body,
                    HighByteFirst(static_cast<uint32_t>(checksum))});
}

ByteVector MakePng(const TestPng& png) {
  const ByteVector header = JoinBytes(
      {HighByteFirst(png.width), HighByteFirst(png.height),
       ByteVector{png.sampleBits, static_cast<uint8_t>(png.colorType), 0, 0, png.interlaced}});
  return JoinBytes({TextBytes("\x89PNG\r\n\x1A\n"), PngChunk("IHDR", header), PngPaletteChunk(png),
                    png.chunksBeforePixels, PngChunk("IDAT", PngImageData(png)),
                    PngChunk("IEND", {})});
}

ByteVector MakeWmf(int16_t width, int16_t height) {
  // Sizes count 16-bit words: a header of 9 and records of 5, 7 and 3 make the 24 in the header,
  // and the 7 there is the longest record.
  return JoinBytes({Words({1, 9, 0x0300, 24, 0, 0, 7, 0, 0}), Words({5, 0, 0x020C, height, width}),
                    Words({7, 0, 0x0418, height, width, 0, 0}), Words({3, 0, 0})});
}

ByteVector MakePlaceableWmf(int16_t width, int16_t height) {
  // The exclusive or of the ten words before it, of which the zeros have no effect; 200 x 100
  // gives 0x521D.
  const int32_t checksum = 0xCDD7 ^ 0x9AC6 ^ width ^ height ^ 1440;
  return JoinBytes({Words({0xCDD7, 0x9AC6, 0, 0, 0, width, height, 1440, 0, 0, checksum}),
                    MakeWmf(width, height)});
}

std::vector<WmfRecord> WmfRecords(ByteSpan wmf) {
  EXPECT_EQ(DwordAt(wmf, 6) * 2, wmf.size());
  std::vector<WmfRecord> records;
  // Starts behind the 18-byte header, so a placeable header has to be cut off first. A record's
  // size includes its own 6 bytes of size and function, and the closing record is returned too,
  // with no parameters.
  for (size_t offset = 18; offset < wmf.size();) {
    const size_t size = DwordAt(wmf, offset) * 2;
    const ByteSpan parameters = BytesAt(wmf, offset + 6, size - 6).value();
    records.push_back({StructAt<uint16_t>(wmf, offset + 4).value(),
                       ByteVector(parameters.begin(), parameters.end())});
    offset += size;
  }
  return records;
}

ByteVector MakeEmf(uint32_t ellipses) {
  // The header counts itself and the end record: one ellipse makes 132 bytes and 3 records. The
  // bounds include both edges, so 10 to 209 is 200 pixels, and the frame is in hundredths of a
  // millimetre, so 5080 is 2 inches.
  ByteVector emf = JoinBytes({Dwords({1, 88}), Dwords({10, 20, 209, 119}),
                              Dwords({254, 254, 254 + 5080, 254 + 1270}), TextBytes(" EMF"),
                              Dwords({0x10000, 88 + ellipses * 24 + 20, ellipses + 2, 1, 0, 0, 0}),
                              Dwords({1000, 1000, 254, 127})});
  for (uint32_t i = 0; i < ellipses; ++i) {
    AppendBytes(emf, Dwords({42, 24, 10 + i % 100, 20, 209, 119}));
  }
  AppendBytes(emf, Dwords({14, 20, 0, 16, 20}));
  return emf;
}

ByteVector MakeOleStorage(const OleStreams& streams) {
  // Each stream is the right neighbour of the one before, so shorter names have to come first.
  std::vector<std::pair<std::u16string, ByteVector>> sorted(streams.begin(), streams.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first.size() < b.first.size(); });

  // Sector 0 is set aside for the table, and its own entry marks it as a table sector.
  SectorArea file{kSector, ByteVector(kSector), Dwords({0xFFFFFFFD})};
  SectorArea mini{kMiniSector};
  // The directory's sectors are reserved as zeros here, because the entries need start sectors
  // that are known only once the streams are stored. The copy into `file.bytes` below fills them
  // in.
  const uint32_t directoryStart = file.Add(ByteVector((sorted.size() + 1) * kEntry));
  ByteVector entries;
  uint32_t id = 0;
  for (const auto& [name, content] : sorted) {
    // The root is entry 0, so the first of two streams has id 1 and points to 2, and the second
    // points to none.
    const uint32_t next = ++id < sorted.size() ? id + 1 : kNone;
    const uint32_t start = (content.size() < kMiniCutoff ? mini : file).Add(content);
    AppendBytes(entries, DirectoryEntry(name, kStreamEntry, next, start, content.size()));
  }
  // The root's own content is the whole mini area, so it can be added only after the last small
  // stream.
  const ByteVector root = DirectoryEntry(u"Root Entry", kRootEntry, sorted.empty() ? kNone : 1,
                                         file.Add(mini.bytes), mini.bytes.size());
  // Fills up with free entries and gives at least one sector, even when no stream is small.
  mini.table.resize((mini.table.size() / kSector + 1) * kSector, 0xFF);
  const uint32_t miniTableStart = file.Add(mini.table);
  // One table sector has 128 entries and so describes 64 KiB; the header below names no second
  // one.
  EXPECT_LE(file.table.size(), kSector);
  file.table.resize(kSector, 0xFF);
  const ByteVector firstSectors = JoinBytes({file.table, root, entries});
  std::copy(firstSectors.begin(), firstSectors.end(), file.bytes.begin());

  // 9 and 6 are the powers of two for 512 and 64. The last number, at byte 76, places the table in
  // sector 0, and the fill marks the other 108 table places as unused.
  ByteVector header = JoinBytes(
      {Dwords({0xE011CFD0, 0xE11AB1A1, 0, 0, 0, 0}), Words({0x3E, 3, 0xFFFE, 9, 6, 0, 0, 0}),
       Dwords({0, 1, directoryStart, 0, kMiniCutoff, miniTableStart,
               static_cast<uint32_t>(mini.table.size() / kSector), kEndOfChain, 0, 0})});
  header.resize(kSector, 0xFF);
  return JoinBytes({header, file.bytes});
}

ByteVector MakeOleStorage() {
  return MakeOleStorage({{kOleClassStream, OleClassStream()}, {u"Contents", NoiseBytes(300)}});
}

ByteVector OleClassStream(std::string_view progId) {
  const auto counted = [](std::string_view text) {
    return JoinBytes(
        {Dwords({static_cast<uint32_t>(text.size() + 1)}), TextBytes(text), ByteVector(1)});
  };
  return JoinBytes({Dwords({0xFFFE0001, 0x0A03, kNone}), PackageClassId(), counted("Test Object"),
                    counted("TestFormat"), counted(progId)});
}

ByteVector OlePresentationStream(ByteSpan picture, uint32_t width, uint32_t height,
                                 uint32_t format) {
  const auto size = static_cast<uint32_t>(picture.size());
  return JoinBytes({Dwords({kNone, format, 4, 1, kNone, 0x10, 0, width, height, size}), picture});
}

OleStreams ReadOleStreams(ByteSpan storage) {
  // Sectors are numbered from behind the header, so it is dropped. The header lists at most 109
  // table sectors from byte 76, enough for about 6.8 MiB.
  SectorArea file{kSector, ByteVector(storage.begin() + kSector, storage.end())};
  for (uint32_t i = 0; i < DwordAt(storage, 44); ++i) {
    const uint32_t sector = DwordAt(storage, 76 + i * 4);
    AppendBytes(file.table, BytesAt(file.bytes, sector * kSector, kSector).value());
  }
  const ByteVector directory = file.Read(DwordAt(storage, 48));
  const SectorArea mini{kMiniSector, file.Read(DwordAt(directory, 116)),
                        file.Read(DwordAt(storage, 60))};

  OleStreams streams;
  for (size_t entry = 0; entry < directory.size(); entry += kEntry) {
    if (directory[entry + 66] != kStreamEntry || directory[entry + 64] == 0) continue;
    const auto name = StructAt<std::array<char16_t, 32>>(directory, entry).value();
    const uint32_t size = DwordAt(directory, entry + 120);
    // The stored length of "Contents" is 18 bytes, which gives 8 characters without the
    // terminator. When two storages hold streams of one name, the later entry replaces the
    // earlier.
    ByteVector& content = streams[std::u16string(name.data(), directory[entry + 64] / 2 - 1)];
    if (size > 0) {
      content = (size < kMiniCutoff ? mini : file).Read(DwordAt(directory, entry + 116));
    }
    // A stream of 300 bytes comes back as five mini sectors, 320 bytes, and is then cut; a shorter
    // chain fails the test.
    EXPECT_GE(content.size(), size);
    content.resize(size);
  }
  return streams;
}

}  // namespace zq
