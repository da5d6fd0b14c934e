/*
 * Checks that zip images are read strictly and written exactly. Reading tests pass an image
 * through Read, which turns each outcome into a word, so a table can tell an archive that does not
 * open from a missing, a refused or a damaged entry. Spoilt images come from Archive, whose
 * records a test changes before they are joined, or from bytes altered afterwards. Writing tests
 * compare the bytes themselves or read them back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "frame/strings.h"
#include "package/zip_package.h"
#include "package/zip_writer.h"
#include "support/printers.h"

namespace zq {
namespace {

using namespace std::literals;

// Throws what the writer throws, for instance while a part is still open.
ByteVector ImageOf(const ZipWriter& zip) {
  ByteVector image(zip.SizeToWrite());
  zip.WriteTo(image);
  return image;
}

ByteVector ZipOf(std::initializer_list<std::pair<std::u16string_view, std::string_view>> parts) {
  ZipWriter zip;
  for (const auto& [name, text] : parts) zip.AddPart(name, BytesOf(text));
  return ImageOf(zip);
}

// The entry's text, or what went wrong.
std::string Read(ByteSpan image, std::u16string_view name = u"a") {
  ZipPackage zip;
  // The steps go from the whole to the part: the directory, the name, the size that the headers
  // claim, and last the data. "refused" therefore means that the headers alone ruled the entry
  // out, and "damaged" that its data did.
  if (!zip.Open(image)) return "no zip";
  const Part* part = zip.FindPart(name);
  if (part == nullptr) return "missing";
  // Tests whether there is a size, not whether it is zero: an empty part has to read back as ""
  // and not as "refused".
  if (!part->DataSize()) return "refused";
  const std::optional<ByteVector> data = part->GetData();
  return data ? std::string(data->begin(), data->end()) : "damaged";
}

// An archive of the entry "a" with the text "hello", assembled by hand so that it can be spoilt.
struct Archive {
  // Members are initialised before this body runs, so data already has its seven bytes. The
  // directory starts at 38, after a local header of 30 bytes, one of name and seven of data, and
  // it is 47 long, a header of 46 and one of name. The other fields keep the defaults of their
  // structs.
  Archive() {
    local.info.crc = 0x3610A686;
    local.info.compressedSize = static_cast<uint32_t>(data.size());
    local.info.size = 5;
    local.info.nameLength = 1;
    central.info = local.info;
    end.entries = end.entriesOnDisk = 1;
    end.directorySize = 47;
    end.directoryOffset = 38;
  }

  // Nothing is recomputed here, so a wrong field reaches the reader as the test set it. beforeEnd
  // lies behind the directory and is not counted in directorySize.
  ByteVector Image() const {
    ByteVector image;
    for (const ByteSpan piece : {BytesOf(local), BytesOf("a"sv), ByteSpan(data), BytesOf(central),
                                 BytesOf("a"sv), BytesOf<char>(beforeEnd), BytesOf(end)}) {
      image.insert(image.end(), piece.begin(), piece.end());
    }
    return image;
  }

  // Only the central header changes its method, so the reader must go by that one. "hello" covers
  // five of the seven bytes and compressedSize stays 7; the length of stored data comes from size.
  void Store(ZipVersion version) {
    central.info.method = ZipMethod::Stored;
    central.info.versionNeeded = version;
    std::ranges::copy("hello"sv, data.begin());
  }

  ZipLocalHeader local;
  // The deflated form of "hello", the same bytes that WritesTheBareFormat expects from the writer.
  ByteVector data = {0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00};
  ZipCentralHeader central;
  std::string beforeEnd;
  ZipEndRecord end;
};

TEST(ZipReading, JudgesEveryFieldThatMatters) {
  // The size limit has a case on either side. Seven bytes can inflate to at most 7 * 1032 = 7224,
  // so 7225 is refused unread, while 7224 passes the header check and fails only when the stream
  // yields five bytes.
  const struct {
    const char* name;
    void (*change)(Archive&);
    const char* expected;
  } cases[] = {
      {"sound", [](Archive&) {}, "hello"},
      {"stored 1.0", [](Archive& a) { a.Store(ZipVersion::Stored); }, "hello"},
      {"stored 2.0", [](Archive& a) { a.Store(ZipVersion::Deflated); }, "hello"},
      {"2.0 on Unix", [](Archive& a) { a.central.info.versionNeeded = ZipVersion{0x0314}; },
       "hello"},
      {"data descriptor",
       [](Archive& a) {
         // With the flag set, zeros in the local header are accepted and the central header
         // supplies the values. Without it a differing local checksum counts as damage, as in
         // "wrong checksum".
         a.local.info.flags = ZipFlag::DataDescriptor;
         a.local.info.crc = a.local.info.size = a.local.info.compressedSize = 0;
       },
       "hello"},
      {"signed directory",
       [](Archive& a) {
         // The record put before the end counts as the second entry. "too many entries" sets the
         // same count without such a record and must fail.
         a.end.entries = 2;
         a.beforeEnd = "PK\5\5\0\0"s;
       },
       "hello"},
      {"too many entries", [](Archive& a) { a.end.entries = 2; }, "no zip"},
      {"no entries", [](Archive& a) { a.end.entries = 0; }, "no zip"},
      {"second disk", [](Archive& a) { a.end.disk = 1; }, "no zip"},
      {"short directory", [](Archive& a) { a.end.directorySize = 46; }, "no zip"},
      {"long directory", [](Archive& a) { a.end.directorySize = 48; }, "no zip"},
      {"no local header", [](Archive& a) { a.central.localHeaderOffset = 1; }, "no zip"},
      {"local header in the directory",
       [](Archive& a) {
         // The directory starts at 38, and this field lies 38 bytes into its header, so the offset
         // 76 points at a genuine local header signature. It must be rejected for its place.
         a.central.externalAttributes = 0x04034B50;
         a.central.localHeaderOffset = 38 + 38;
       },
       "no zip"},
      {"name outside", [](Archive& a) { a.local.info.nameLength = 999; }, "missing"},
      {"extra field outside", [](Archive& a) { a.local.info.extraLength = 999; }, "refused"},
      {"data outside", [](Archive& a) { a.central.info.compressedSize = 999; }, "refused"},
      {"stored data outside",
       [](Archive& a) {
         // compressedSize stays 7, so it is size that reaches beyond the image here.
         a.Store(ZipVersion::Stored);
         a.central.info.size = 999;
       },
       "refused"},
      {"impossible size", [](Archive& a) { a.central.info.size = 7 * 1032 + 1; }, "refused"},
      {"version 4.5", [](Archive& a) { a.central.info.versionNeeded = ZipVersion{45}; }, "refused"},
      {"other method", [](Archive& a) { a.central.info.method = ZipMethod{12}; }, "refused"},
      {"size too large", [](Archive& a) { a.central.info.size = 7 * 1032; }, "damaged"},
      {"size too small", [](Archive& a) { a.central.info.size = 4; }, "damaged"},
      {"cut stream", [](Archive& a) { a.central.info.compressedSize = 6; }, "damaged"},
      {"flipped bit", [](Archive& a) { a.data[2] ^= 1; }, "damaged"},
      {"wrong checksum", [](Archive& a) { a.local.info.crc = 1; }, "damaged"},
  };
  for (const auto& [name, change, expected] : cases) {
    Archive archive;
    change(archive);
    EXPECT_EQ(Read(archive.Image()), expected) << name;
  }
}

TEST(ZipReading, NoDamageGivesWrongData) {
  const ByteVector sound = Archive().Image();
  for (size_t i = 0; i < sound.size(); ++i) {
    // The end record comes last, so each proper prefix has lost part of it.
    EXPECT_EQ(Read(ByteVector(sound.begin(), sound.begin() + i)), "no zip");
    // Each mask is nonzero, so the byte does change.
    for (const uint8_t bits : ByteVector{0x01, 0x40, 0xFF}) {
      ByteVector image = sound;
      image[i] ^= bits;
      // "hello" is allowed because some fields do not affect the result; any other text would be
      // wrong data passed off as sound.
      EXPECT_THAT(Read(image), testing::AnyOf("hello", "no zip", "missing", "refused", "damaged"));
    }
  }
}

TEST(ZipReading, MatchesNamesExactlyAndKeepsTheFirstOfTwo) {
  ByteVector image = ZipOf({{u"w/\u00E9", "accent"}, {u"x", "first"}, {u"y", "second"}});
  // One leading slash is ignored, a second is not, and case counts.
  EXPECT_EQ(Read(image, u"/w/\u00E9"), "accent");
  EXPECT_EQ(Read(image, u"W/\u00E9"), "missing");
  EXPECT_EQ(Read(image, u"//x"), "missing");

  // The end of a local header, name length 1 and extra length 0, with the name right behind it. In
  // a central header more fields come between, so only the local name is found and changed. The
  // archive then has two local names "x" while the directory still says "y", and "y" is missing
  // because names are taken from the local header.
  const ByteVector nameY = {1, 0, 0, 0, 'y'};
  std::search(image.begin(), image.end(), nameY.begin(), nameY.end())[nameY.size() - 1] = 'x';
  EXPECT_EQ(Read(image, u"x"), "first");
  EXPECT_EQ(Read(image, u"y"), "missing");
}

// Enough parts for many to share a first slot of the table.
TEST(ZipReading, FindsEachOfManyPartsAtItsOrdinal) {
  constexpr int kCount = 300;
  ZipWriter writer;
  for (int n = 0; n < kCount; ++n) writer.AddPart(u"p" + IntToWide(n), BytesOf("x"sv));
  const ByteVector image = ImageOf(writer);
  ZipPackage zip;
  ASSERT_TRUE(zip.Open(image));
  ASSERT_EQ(zip.Parts().size(), size_t{kCount});
  for (const Part& part : zip.Parts()) {
    // Comparing addresses shows that lookups return the element of Parts itself and that its
    // ordinal is its index there.
    EXPECT_EQ(&zip.Parts()[part.Ordinal()], &part);
    EXPECT_EQ(zip.FindPart(WidenBytes(part.GetName())), &part) << part.GetName();
  }
  EXPECT_EQ(zip.FindPart(u"p300"), nullptr);
  EXPECT_EQ(zip.FindPart(u"p"), nullptr);
}

TEST(ZipReading, FindsNamesOfAnyLengthAndCharacter) {
  const std::u16string longest(256, u'n');
  const std::u16string longer(257, u'n');
  const std::u16string picture = u"word/media/p0.png";  // looked at in blocks that overlap
  const ByteVector image = ZipOf({{u"a", "a"},
                                  {u"\u00E9", "accent"},
                                  {u"\U0001F600", "pair"},
                                  {u"\uFFFD", "lone"},
                                  {longest, "longest"},
                                  {longer, "longer"},
                                  {picture, "picture"},
                                  {u"word/media/\u00E9.png", "accented picture"}});
  const struct {
    std::u16string name;
    const char* expected;
  } cases[] = {
      {u"/a", "a"},           {u"\u0161", "missing"},  // its lower byte is 'a'
      {u"/\u00E9", "accent"}, {u"\u00C9", "missing"},    {u"\U0001F600", "pair"},
      {u"\xD83D", "lone"},  // a surrogate without its other half
      {longest, "longest"},   {u"/" + longer, "longer"}, {std::u16string(258, u'n'), "missing"},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(Read(image, name), expected) << ToUtf8(name);
  }
  EXPECT_EQ(Read(image, u"/" + picture), "picture");
  EXPECT_EQ(Read(image, u"word/media/\u00E9.png"), "accented picture");
  // A unit that is not ASCII but has the lower byte of the name's, in the first, a middle or only
  // the last block.
  for (const size_t at : {0, 8, 16}) {
    // The name has 17 units, so index 16 is its last. 'w' is 0x77 and becomes 0x177, whose lower
    // byte is unchanged.
    std::u16string name = picture;
    name[at] = static_cast<char16_t>(name[at] | 0x100);
    EXPECT_EQ(Read(image, name), "missing") << at;
  }
}

// Short names are narrowed a unit at a time and longer ones many at a time, the last few over
// units already narrowed. At every length and place, a unit that is not ASCII, even the lowest,
// finds the part of its own name and never the part that its lower byte would name.
TEST(ZipReading, TakesNoUnitBeyondAsciiForItsLowerByte) {
  ZipWriter zip;
  std::vector<std::u16string> names;
  for (size_t size = 1; size <= 20; ++size) {
    names.emplace_back(size, u'n');
    for (size_t at = 0; at < size; ++at) {
      // The lowest unit beyond ASCII, the highest that fits a byte, and U+016E, whose lower byte
      // 0x6E is 'n' and would turn the name into the plain one.
      for (const char16_t unit : {u'\u0080', u'\u00FF', u'\u016E'}) {
        names.emplace_back(size, u'n')[at] = unit;
      }
    }
  }
  for (const std::u16string& name : names) zip.AddPart(name, ByteSpan());
  const ByteVector image = ImageOf(zip);
  ZipPackage package;
  ASSERT_TRUE(package.Open(image));
  for (const std::u16string& name : names) {
    const Part* part = package.FindPart(name);
    ASSERT_NE(part, nullptr) << ToUtf8(name);
    // Finding some part is not enough; it must be the one of this name.
    EXPECT_EQ(part->GetName(), ToUtf8(name));
  }
}

TEST(ZipReading, StepsOverACommentWithFalseEndRecords) {
  Archive archive;
  ByteVector image = archive.Image();
  // The image already ends in the true record. The copies claim two entries for a directory of
  // one, and 4000 of them at 22 bytes put 88000 bytes behind the true record, more than a 16-bit
  // comment length can state.
  archive.end.entries = 2;
  const ByteSpan falseEnd = BytesOf(archive.end);
  for (int i = 0; i < 4000; ++i) image.insert(image.end(), falseEnd.begin(), falseEnd.end());
  EXPECT_EQ(Read(image), "hello");
}

// Walking the directory for each record would visit billions of headers.
TEST(ZipReading, GivesUpOnFalseEndRecordsThatShareALongDirectory) {
  constexpr uint16_t kHeaders = 60000;
  ZipEndRecord end;
  // One more than there are headers, so a full walk from any of the records ends in failure, and
  // 60000 walks of 60000 headers would be 3.6 billion steps.
  end.entries = kHeaders + 1;
  end.directoryOffset = sizeof(ZipLocalHeader);
  end.directorySize = kHeaders * sizeof(ZipCentralHeader);

  ByteVector image(end.directoryOffset + end.directorySize + kHeaders * sizeof end);
  ByteWriter out(image);
  out.Write(ZipLocalHeader());
  for (int i = 0; i < kHeaders; ++i) out.Write(ZipCentralHeader());
  for (int i = 0; i < kHeaders; ++i) out.Write(end);
  EXPECT_EQ(Read(image), "no zip");
}

TEST(ZipWriting, WritesTheBareFormat) {
  // The 26 bytes that both headers share. Time and date are zero, so the output does not depend on
  // the clock. The s suffix keeps the embedded zeros, at which a plain literal would end.
  const std::string info =
      "\x14\0\0\0\x08\0\0\0\0\0\x86\xA6\x10\x36\x07\0\0\0\x05\0\0\0\x01\0\0\0"s;
  const std::string expected = "PK\3\4" + info + "a\xCB\x48\xCD\xC9\xC9\x07\0PK\1\2\x14\0"s + info +
                               "\0\0\0\0\0\0\x20\0\0\0\0\0\0\0a"s +
                               "PK\5\6\0\0\0\0\1\0\1\0\x2F\0\0\0\x26\0\0\0\0\0"s;
  const ByteVector image = ZipOf({{u"a", "hello"}});
  EXPECT_EQ(std::string(image.begin(), image.end()), expected);
}

TEST(ZipWriting, OrdersPartsByTheBytesOfTheirNames) {
  // Compared as unsigned bytes, '[' is 0x5B, '_' 0x5F, 'w' 0x77 and the accented letter starts
  // with 0xC3, so it comes last.
  const ByteVector image = ZipOf({{u"\u00E9!", ""}, {u"word", ""}, {u"[C", ""}, {u"_rels", ""}});
  const std::string text(image.begin(), image.end());
  EXPECT_TRUE(std::ranges::is_sorted(
      std::array{text.find("[C"), text.find("_rels"), text.find("word"), text.find("\u00E9!")}));
}

TEST(ZipWriting, PartsOfAnyKindReadBack) {
  // Noise that hardly compresses and blanks that compress extremely well. The generator has its
  // default seed, so each run gets the same bytes.
  std::string noise(300000, '\0');
  std::ranges::generate(
      noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random() >> 8); });
  const std::string blank(5000000, ' ');
  const ByteVector image = ZipOf({{u"c", "small"}, {u"b", noise}, {u"a", ""}, {u"d", blank}});
  EXPECT_EQ(Read(image, u"a"), "");
  // EXPECT_EQ would print both long strings on failure.
  EXPECT_TRUE(Read(image, u"b") == noise);
  EXPECT_EQ(Read(image, u"c"), "small");
  EXPECT_TRUE(Read(image, u"d") == blank);
}

TEST(ZipWriting, RefusesWhatTheFormatCannotHold) {
  ZipWriter zip;
  const auto add = [&](std::u16string_view name, std::string_view text = {}) {
    return ErrorOf([&] { zip.AddPart(name, BytesOf(text)); });
  };
  EXPECT_EQ(add(u"a", "first"), FilterError::Ok);
  EXPECT_EQ(add(u"a", "second"), FilterError::Internal);
  EXPECT_EQ(add(u""), FilterError::Internal);
  // One more than a 16-bit name length can hold.
  EXPECT_EQ(add(std::u16string(65536, u'n')), FilterError::Internal);
  // Adds 65534 parts to "a", which makes 65535, the most that a 16-bit count can state.
  for (int count = 1; count < 65535; ++count) zip.AddPart(IntToWide(count), ByteSpan());
  EXPECT_EQ(add(u"one too many"), FilterError::Internal);
  // The refused additions have left the writer usable and the first "a" in place.
  EXPECT_EQ(Read(ImageOf(zip)), "first");
}

TEST(ZipWriting, AddsToTheOpenPartOnly) {
  ZipWriter zip;
  const auto text = [](std::string_view piece) {
    return [piece](const ByteSink& sink) { sink(BytesOf(piece)); };
  };
  EXPECT_EQ(ErrorOf([&] { zip.AddToPart(text("lost")); }), FilterError::Internal);
  EXPECT_EQ(ErrorOf([&] { zip.EndPart(); }), FilterError::Internal);
  zip.BeginPart(u"a");
  zip.AddToPart(text("hel"));
  // While "a" is open, another part and the finished image are refused, and none of these attempts
  // may disturb it: "lo" still joins "hel".
  EXPECT_EQ(ErrorOf([&] { zip.AddPart(u"b", BytesOf("x"sv)); }), FilterError::Internal);
  EXPECT_EQ(ErrorOf([&] { zip.BeginPart(u"b"); }), FilterError::Internal);
  EXPECT_EQ(ErrorOf([&] { ImageOf(zip); }), FilterError::Internal);
  zip.AddToPart(text("lo"));
  zip.EndPart();
  zip.AddPart(u"b", BytesOf("x"sv));
  const ByteVector image = ImageOf(zip);
  EXPECT_EQ(Read(image, u"a"), "hello");
  EXPECT_EQ(Read(image, u"b"), "x");
}

}  // namespace
}  // namespace zq
