// Any bytes as a package.
#include <map>

#include "frame/strings.h"
#include "package/zip_package.h"
#include "package/zip_writer.h"
#include "support/checked_host.h"
#include "support/libfuzzer.h"
#include "support/random.h"

using namespace zq;

namespace {

// The host is chosen by the time of the first entry, which no reader minds.
constexpr size_t kHostBitsOffset = offsetof(ZipLocalHeader, info) + offsetof(ZipEntryInfo, time);

using Entries = std::map<std::u16string, ByteVector>;

// A package that does not open gives an empty map, and the mutator then works on the raw bytes
// instead. A part whose name is empty or does not convert from UTF-8 is left out. Of two parts
// with one name the later wins.
Entries Unpack(ByteSpan package) {
  Entries entries;
  ZipPackage zip;
  if (!zip.Open(package)) return entries;
  for (const Part& part : zip.Parts()) {
    const std::string_view name = part.GetName();
    const std::optional<std::u16string> wideName = FromUtf8(name);
    // A part whose data cannot be read stays as an empty entry.
    if (wideName && !name.empty()) entries[*wideName] = part.GetData().value_or(ByteVector());
  }
  return entries;
}

ByteVector Pack(const Entries& entries) {
  ZipWriter zip;
  for (const auto& [name, bytes] : entries) zip.AddPart(name, bytes);
  ByteVector package(zip.SizeToWrite());
  zip.WriteTo(package);
  return package;
}

// Within an attribute's value a mutation mostly leaves the XML well-formed.
void MutateQuotedText(ByteVector& bytes, Random& random) {
  const auto isQuote = [](uint8_t byte) { return byte == '"' || byte == '\''; };
  // The search may start at the very end, so an empty entry is fine too. Without an equals sign
  // and a byte after it, the whole entry is mutated.
  const auto equals = std::find(bytes.begin() + random.Below(bytes.size() + 1), bytes.end(), '=');
  if (bytes.end() - equals < 2) return MutateBytes(bytes);
  // Skips the equals sign and the opening quote: in a="xy" the value is xy. It is cut out and put
  // back because a mutation may change its length.
  ByteVector value(equals + 2, std::find_if(equals + 2, bytes.end(), isQuote));
  const auto place = bytes.erase(equals + 2, equals + 2 + value.size());
  MutateBytes(value);
  bytes.insert(place, value.begin(), value.end());
}

// Needs at least one entry to pick from. Of ten cases one copies the bytes of a random entry, one
// removes the entry, three mutate raw bytes and five an attribute's value.
void MutateEntry(Entries& entries, Random& random) {
  const auto pick = [&] { return std::next(entries.begin(), random.Below(entries.size())); };
  const auto entry = pick();
  switch (random.Below(10)) {
    case 0: entry->second = pick()->second; break;
    case 1:
      // The last entry stays, so that the new package has a first entry whose time can take the
      // host byte.
      if (entries.size() > 1) entries.erase(entry);
      break;
    case 2:
    case 3:
    case 4: MutateBytes(entry->second); break;
    default: MutateQuotedText(entry->second, random);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckedHost(size > kHostBitsOffset ? data[kHostBitsOffset] : 0).Import({data, size});
  return 0;
}

// Every other time an entry is changed and packed again, to get past its checksum.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  Random random(seed);
  Entries entries = random.OneIn(2) ? Unpack({data, size}) : Entries();
  if (entries.empty()) return LLVMFuzzerMutate(data, size, maxSize);
  MutateEntry(entries, random);
  ByteVector package = Pack(entries);
  package[kHostBitsOffset] = static_cast<uint8_t>(random.Below(256));
  // If the package is too large, the untouched input is mutated instead.
  return ReplaceInput(package, data, size, maxSize);
}
