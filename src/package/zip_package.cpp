#include "package/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "frame/error.h"
#include "frame/lanes.h"
#include "frame/limits.h"
#include "frame/strings.h"
#include "platform/crc32.h"

namespace zq {
namespace {

// Null when the record does not fit.
template <WireRecord T>
const T* RecordAt(ByteSpan bytes, size_t offset) {
  if (offset > bytes.size() || sizeof(T) > bytes.size() - offset) return nullptr;
  return &ByteReader(bytes.subspan(offset)).Read<T>();
}

bool HasSignature(ByteSpan bytes, size_t offset, ZipSignature expected) {
  const auto* signature = RecordAt<Packed<ZipSignature>>(bytes, offset);
  return signature != nullptr && *signature == expected;
}

// Searches backwards for the end record whose directory holds together.
class DirectoryFinder {
 public:
  explicit DirectoryFinder(ByteSpan input) : m_input(input), m_budget(input.size()) {}

  std::optional<std::vector<const ZipCentralHeader*>> Find() {
    if (m_input.size() < sizeof(ZipEndRecord)) return std::nullopt;
    for (size_t offset = m_input.size() - sizeof(ZipEndRecord); offset > 0; --offset) {
      if (IsValidEndRecord(offset) && ReadCentralDirectory(offset)) return std::move(m_headers);
    }
    return std::nullopt;
  }

 private:
  bool IsValidEndRecord(size_t offset) const {
    const ZipEndRecord& end = *RecordAt<ZipEndRecord>(m_input, offset);
    return end.signature == ZipSignature::EndRecord && end.disk == 0 && end.directoryDisk == 0 &&
           end.entries > 0 && end.directorySize < offset && end.directoryOffset < offset &&
           uint64_t{end.directoryOffset} + end.directorySize <= offset;
  }

  bool ReadCentralDirectory(size_t endOffset) {
    const ZipEndRecord& end = *RecordAt<ZipEndRecord>(m_input, endOffset);
    const size_t start = end.directoryOffset;
    const ByteSpan upToLimit = m_input.first(start + end.directorySize);

    m_headers.clear();
    for (size_t offset = start; m_headers.size() < end.entries;) {
      if (!HasSignature(m_input, offset, ZipSignature::CentralHeader)) {
        return HasSignature(m_input, offset, ZipSignature::DigitalSignature);
      }
      const auto* header = RecordAt<ZipCentralHeader>(upToLimit, offset);
      if (header == nullptr || m_budget == 0) return false;
      --m_budget;

      offset += sizeof *header + header->info.nameLength + header->info.extraLength +
                header->commentLength;
      const size_t local = header->localHeaderOffset;
      const bool inDirectory = local >= start && local <= upToLimit.size();
      if (offset > upToLimit.size() || local >= endOffset || inDirectory ||
          !HasSignature(m_input, local, ZipSignature::LocalHeader)) {
        return false;
      }
      m_headers.push_back(header);
    }
    return true;
  }

  ByteSpan m_input;
  // Headers that may still be visited, one for each byte of input: thousands of false end records
  // can all point to the same long directory.
  size_t m_budget;
  std::vector<const ZipCentralHeader*> m_headers;
};

// The entry's packed bytes at the start of `rest`; nothing when they cannot be unpacked.
std::optional<ByteSpan> PackedData(const ZipEntryInfo& info, ByteSpan rest) {
  // Some writers name their operating system in the upper byte.
  const ZipVersion version{static_cast<uint8_t>(info.versionNeeded.Get())};
  if (info.method == ZipMethod::Stored) {
    const bool supported = version == ZipVersion::Stored || version == ZipVersion::Deflated;
    if (supported && info.size <= rest.size()) return rest.first(info.size);
  } else if (info.method == ZipMethod::Deflated && version == ZipVersion::Deflated) {
    const bool plausible = info.size <= info.compressedSize * limits::kMaxInflateRatio;
    if (plausible && info.compressedSize <= rest.size()) return rest.first(info.compressedSize);
  }
  return std::nullopt;
}

}  // namespace

// Unpacks one entry after the other with one stream, reset for each. In a single call zlib needs
// no window, which keeps the stream small.
class Inflater {
 public:
  Inflater() = default;
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() {
    if (m_isReady) inflateEnd(&m_stream);
  }

  bool Inflate(ByteSpan packed, MutableByteSpan data) {
    int status = m_isReady ? inflateReset(&m_stream) : Start();
    uint8_t nowhere = 0;  // zlib refuses a null pointer even for no bytes
    m_stream.next_in = const_cast<uint8_t*>(packed.data());
    m_stream.avail_in = static_cast<uInt>(packed.size());
    m_stream.next_out = data.empty() ? &nowhere : data.data();
    m_stream.avail_out = static_cast<uInt>(data.size());
    if (status == Z_OK) status = inflate(&m_stream, Z_FINISH);
    Require(status != Z_MEM_ERROR, FilterError::OutOfMemory);
    return status == Z_STREAM_END && m_stream.avail_out == 0;
  }

 private:
  int Start() {
    const int status = inflateInit2(&m_stream, kRawDeflateWindowBits);
    m_isReady = status == Z_OK;
    return status;
  }

  z_stream m_stream{};
  bool m_isReady = false;
};

std::optional<Part> Part::ReadFromHeaders(const ZipCentralHeader& central, ByteSpan input,
                                          Inflater& inflater, uint32_t ordinal) {
  const auto* local = RecordAt<ZipLocalHeader>(input, central.localHeaderOffset);
  if (local == nullptr) return std::nullopt;
  const ByteSpan rest = input.subspan(central.localHeaderOffset + sizeof *local);
  if (local->info.nameLength > rest.size()) return std::nullopt;

  Part part;
  part.m_name = {reinterpret_cast<const char*>(rest.data()), local->info.nameLength};
  part.m_inflater = &inflater;
  part.m_ordinal = ordinal;
  part.m_method = central.info.method;
  part.m_size = central.info.size;
  part.m_crc = local->info.flags.Has(ZipFlag::DataDescriptor) ? central.info.crc : local->info.crc;
  const size_t dataOffset = part.m_name.size() + local->info.extraLength;
  if (dataOffset <= rest.size()) part.m_packed = PackedData(central.info, rest.subspan(dataOffset));
  return part;
}

std::optional<size_t> Part::DataSize() const {
  return m_packed ? std::optional<size_t>(m_size) : std::nullopt;
}

bool Part::GetData(MutableByteSpan data) const {
  if (!m_packed) return false;
  Require(data.size() == m_size, FilterError::Internal);
  if (m_method == ZipMethod::Stored) {
    std::copy(m_packed->begin(), m_packed->end(), data.begin());
  } else if (!m_inflater->Inflate(*m_packed, data)) {
    return false;
  }
  return Crc32(0, data) == m_crc;
}

std::optional<ByteVector> Part::GetData() const {
  ByteVector data(DataSize().value_or(0));
  if (!GetData(data)) return std::nullopt;
  return data;
}

ZipPackage::ZipPackage() : m_inflater(std::make_unique<Inflater>()) {}
ZipPackage::ZipPackage(ZipPackage&&) noexcept = default;
ZipPackage& ZipPackage::operator=(ZipPackage&&) noexcept = default;
ZipPackage::~ZipPackage() = default;

bool ZipPackage::Open(ByteSpan bytes) {
  m_parts.clear();
  m_slots.clear();
  m_unpackedSize = 0;
  const auto headers = DirectoryFinder(bytes).Find();
  if (!headers) return false;

  m_parts.reserve(headers->size());
  m_slots.assign(std::bit_ceil(std::max<size_t>(2 * headers->size(), 1)), Slot{});
  uint64_t stored = 0;
  for (const ZipCentralHeader* header : *headers) {
    const auto ordinal = static_cast<uint32_t>(m_parts.size());  // no more than the headers
    const std::optional<Part> part = Part::ReadFromHeaders(*header, bytes, *m_inflater, ordinal);
    if (!part) continue;
    stored += part->StoredSize();
    if (stored > bytes.size() * limits::kMaxEntryOverlap) return false;
    // Of several entries with one name, the first counts.
    const size_t hash = TextHash{}(part->GetName());
    Slot& slot = m_slots[SlotOf(part->GetName(), hash)];
    if (slot.number != 0) continue;
    m_parts.push_back(*part);
    slot = {ordinal + 1, static_cast<uint32_t>(hash)};
    m_unpackedSize += part->DataSize().value_or(0);
  }
  return true;
}

namespace {

// Gives the low byte of every unit of `name`, which has `narrowed.size()` units at most, and
// whether they were all ASCII.
bool NarrowAscii(std::u16string_view name, std::span<char> narrowed) {
  constexpr size_t kBlock = kUnitsPerLanes<char16_t>;
  if (name.size() < kBlock) {
    char16_t allUnits = 0;
    for (size_t i = 0; i < name.size(); ++i) {
      allUnits |= name[i];
      narrowed[i] = static_cast<char>(name[i]);
    }
    return allUnits < kFirstNonAscii;
  }
  // A block at a time, the last one ending with the name, so that it may overlap the one before.
  UnitLanes allUnits{};
  for (size_t at = 0;; at = std::min(at + kBlock, name.size() - kBlock)) {
    const UnitLanes units = LoadLanes(name.data() + at);
    allUnits |= units;
    const HalfByteLanes bytes = LowBytesOf(units);
    std::memcpy(narrowed.data() + at, &bytes, sizeof bytes);
    if (at + kBlock == name.size()) break;
  }
  return !AnyLaneSet(allUnits >= static_cast<uint16_t>(kFirstNonAscii));
}

}  // namespace

const Part* ZipPackage::FindPart(std::u16string_view name) const {
  if (name.starts_with(u'/')) name.remove_prefix(1);
  // Part names are short and nearly always ASCII, and every picture is looked up: such a name is
  // narrowed on the stack rather than converted into a new string.
  if (name.size() <= kShortPartName) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): only the units narrowed are read
    std::array<char, kShortPartName> narrowed;
    if (NarrowAscii(name, narrowed)) return Find(std::string_view(narrowed.data(), name.size()));
  }
  return Find(ToUtf8(name));
}

const Part* ZipPackage::Find(std::string_view name) const {
  if (m_slots.empty()) return nullptr;
  const uint32_t number = m_slots[SlotOf(name, TextHash{}(name))].number;
  return number != 0 ? &m_parts[number - 1] : nullptr;
}

size_t ZipPackage::SlotOf(std::string_view name, size_t hash) const {
  const size_t mask = m_slots.size() - 1;
  const auto shortHash = static_cast<uint32_t>(hash);
  size_t at = hash & mask;
  for (; m_slots[at].number != 0; at = (at + 1) & mask) {
    const Slot& slot = m_slots[at];
    if (slot.hash == shortHash && m_parts[slot.number - 1].GetName() == name) break;
  }
  return at;
}

}  // namespace zq
