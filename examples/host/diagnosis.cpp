/*
 * Finds out from a file's bytes alone why it was refused, and words the reason for the user. For
 * an import the tests go from coarse to fine: the signature of a compound file, that of a ZIP
 * file, the ZIP end record, and then the directory's entries, which show ZIP64 or strict
 * conformance. The first test that fits gives the answer. Numbers in the file are fetched through
 * Read, which gives 0 for a field outside the file, so an offset taken from damaged data can be
 * tried without a check of its own.
 */
#include "diagnosis.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace host {
namespace {

using Bytes = std::span<const unsigned char>;

// Signatures as Read32 returns them, low byte first: the bytes 50 4B 03 04, or PK and 3 and 4,
// read as 0x04034b50.
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndRecord = 0x06054b50;
constexpr uint32_t kZip64EndLocator = 0x07064b50;
// Without the comment that may follow, whose length is a 16-bit field and so at most 0xFFFF.
constexpr size_t kEndRecordSize = 22;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kLongestComment = 0xFFFF;

uint32_t Read(Bytes bytes, size_t offset, size_t width) {
  uint32_t value = 0;
  // The width is compared with what is left after the offset, because offset + width could wrap
  // around. The 0 returned matches none of the signatures.
  if (offset > bytes.size() || width > bytes.size() - offset) return 0;
  // From the last byte to the first, as ZIP stores the low byte first: 14 00 gives 0x00, then
  // 0x0014, which is 20.
  for (size_t i = width; i-- > 0;) value = value << 8 | bytes[offset + i];
  return value;
}
uint32_t Read16(Bytes bytes, size_t offset) { return Read(bytes, offset, 2); }
uint32_t Read32(Bytes bytes, size_t offset) { return Read(bytes, offset, 4); }

bool Contains(Bytes bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// The name of a compound file's stream, as its directory holds it: in UTF-16.
bool HasStream(Bytes bytes, std::string_view name) {
  std::string wide;
  // Each ASCII character becomes two bytes, low byte first: E is 45 00.
  for (const char c : name) wide += {c, '\0'};
  return Contains(bytes, wide);
}

// Where the end record begins, searched backwards over the longest comment it may have.
std::optional<size_t> FindEndRecord(Bytes bytes) {
  if (bytes.size() < kEndRecordSize) return std::nullopt;
  const size_t last = bytes.size() - kEndRecordSize;
  const size_t first = last > kLongestComment ? last - kLongestComment : 0;
  // Counts down from `last` to `first`, both included, without an unsigned index falling below 0.
  // In a file of 100 bytes it tries 78 down to 0, and the match nearest the end wins.
  for (size_t at = last + 1; at-- > first;) {
    if (Read32(bytes, at) == kEndRecord) return at;
  }
  return std::nullopt;
}

// The entry's bytes, unpacked; nothing for what this reader does not understand.
std::optional<std::vector<unsigned char>> Unpack(Bytes bytes, size_t central) {
  constexpr uint32_t kStored = 0;
  constexpr uint32_t kDeflated = 8;
  // The size comes from the file itself and decides how much memory is taken below, so anything
  // over 16 MiB is refused.
  constexpr uLong kLargestPart = 16 << 20;
  const uint32_t method = Read16(bytes, central + 10);
  // The sizes come from the central header, since a local one may hold zeros when they were
  // written after the data.
  const uint32_t packedSize = Read32(bytes, central + 20);
  const uint32_t size = Read32(bytes, central + 24);
  const size_t local = Read32(bytes, central + 42);
  if (Read32(bytes, local) != kLocalHeader || size > kLargestPart) return std::nullopt;
  // The name and extra field are measured in the local header, as its extra field may differ in
  // length from the central one. With the header at 0, a name of 19 bytes and no extra field, the
  // data starts at 49.
  const size_t start = local + 30 + Read16(bytes, local + 26) + Read16(bytes, local + 28);
  if (start > bytes.size() || packedSize > bytes.size() - start) return std::nullopt;
  const Bytes packed = bytes.subspan(start, packedSize);
  if (method == kStored) return std::vector<unsigned char>(packed.begin(), packed.end());
  if (method != kDeflated) return std::nullopt;

  std::vector<unsigned char> unpacked(size);
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<unsigned char*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = unpacked.data();
  stream.avail_out = static_cast<uInt>(unpacked.size());
  // The buffer has just the stated size, so a stream that is longer does not reach its end and
  // gives nothing.
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return unpacked;
}

// Keeps the offset of the central header, from which the later tests read the other fields.
struct Entry {
  std::string name;
  size_t central = 0;
};

std::vector<Entry> EntriesOf(Bytes bytes, size_t endRecord) {
  std::vector<Entry> entries;
  size_t at = Read32(bytes, endRecord + 16);
  for (uint32_t left = Read16(bytes, endRecord + 10); left > 0; --left) {
    // A missing signature, or below a name that runs past the file, ends the list early; the
    // entries found so far are still returned.
    if (Read32(bytes, at) != kCentralHeader) break;
    const uint32_t nameLength = Read16(bytes, at + 28);
    if (at + 46 + nameLength > bytes.size()) break;
    entries.push_back(
        {std::string(bytes.begin() + at + 46, bytes.begin() + at + 46 + nameLength), at});
    // A header has 46 fixed bytes, then the name, extra field and comment. With a name of 19 bytes
    // and neither of the others, the next one is 65 bytes on.
    at += 46 + nameLength + Read16(bytes, at + 30) + Read16(bytes, at + 32);
  }
  return entries;
}

// ZIP64 says so in a record before the end record, or, for a single entry, by sizes of all ones in
// either of its headers.
bool IsZip64(Bytes bytes, size_t endRecord, const std::vector<Entry>& entries) {
  constexpr uint32_t kInZip64Record = 0xFFFFFFFF;
  // The locator stands directly before the end record. The first comparison keeps the subtraction
  // from wrapping below 0.
  if (endRecord >= kZip64LocatorSize &&
      Read32(bytes, endRecord - kZip64LocatorSize) == kZip64EndLocator) {
    return true;
  }
  return std::ranges::any_of(entries, [&](const Entry& entry) {
    const size_t local = Read32(bytes, entry.central + 42);
    const std::initializer_list<size_t> fields = {entry.central + 20, entry.central + 24,
                                                  entry.central + 42, local + 18, local + 22};
    return std::ranges::any_of(
        fields, [&](size_t field) { return Read32(bytes, field) == kInZip64Record; });
  });
}

// The strict conformance class names its relationships and namespaces under this.
bool IsStrict(Bytes bytes, const std::vector<Entry>& entries) {
  return std::ranges::any_of(entries, [&](const Entry& entry) {
    // Only these two parts are unpacked, and one that cannot be unpacked counts as not strict.
    if (entry.name != "[Content_Types].xml" && entry.name != "_rels/.rels") return false;
    const auto part = Unpack(bytes, entry.central);
    return part && Contains(*part, "http://purl.oclc.org/ooxml/");
  });
}

bool StartsWith(Bytes bytes, std::string_view text) {
  return bytes.size() >= text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin(), [](char c, unsigned char byte) {
           // Where char is signed, 0xD0 is -48 and would never equal the byte 208 without the
           // cast.
           return static_cast<unsigned char>(c) == byte;
         });
}

}  // namespace

// Every path gives a reason, the last one being what remains when no test fits. ZIP64 is tested
// before strict conformance, because Unpack reads only the 32-bit sizes and offsets.
std::optional<std::string> WhyNoPackage(Bytes bytes) {
  if (StartsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
    if (HasStream(bytes, "EncryptedPackage")) {
      return "the DOCX is encrypted; save it again without a password";
    }
    return "this is a document in an older binary format, such as .doc, not a DOCX";
  }
  if (!StartsWith(bytes, "PK")) return "this is not a DOCX, which is a ZIP file";
  const std::optional<size_t> endRecord = FindEndRecord(bytes);
  if (!endRecord) {
    return "the DOCX is cut short or damaged: the end of its ZIP directory is missing";
  }
  const std::vector<Entry> entries = EntriesOf(bytes, *endRecord);
  if (IsZip64(bytes, *endRecord, entries)) {
    return "the DOCX is a ZIP64 file, which is not supported";
  }
  if (IsStrict(bytes, entries)) {
    return "the DOCX is of strict conformance (Strict Open XML), which is not supported; save it "
           "as an ordinary DOCX";
  }
  return "this ZIP file holds no DOCX document: its main document part is missing or is none";
}

std::optional<std::string> WhyNoBlock(Bytes bytes) {
  // Only a package is recognized here; for anything else the caller keeps its general explanation.
  if (!StartsWith(bytes, "PK")) return std::nullopt;
  return "this is a package, such as a DOCX, not a document block; import it first";
}

}  // namespace host
