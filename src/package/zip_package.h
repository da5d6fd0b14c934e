// Reading a ZIP container that lies in memory. Nothing is copied: entries are views into it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "frame/bytes.h"
#include "frame/strings.h"
#include "package/zip_records.h"

namespace zq {

class Inflater;

// One entry. Damaged data is reported by the result; lack of memory fails the call.
class Part {
 public:
  // Nothing when the local header or its name does not lie within `input`. The part unpacks with
  // `inflater`, which must outlive it.
  static std::optional<Part> ReadFromHeaders(const ZipCentralHeader& central, ByteSpan input,
                                             Inflater& inflater, uint32_t ordinal);

  // Its place among the parts of its package, from 0, for tables that hold something of each.
  uint32_t Ordinal() const { return m_ordinal; }

  // UTF-8, as stored.
  std::string_view GetName() const { return m_name; }

  // The bytes of the package that its name and its data take.
  size_t StoredSize() const { return m_name.size() + (m_packed ? m_packed->size() : 0); }

  // The size of the unpacked data, which is safe to allocate. Nothing when the headers already
  // show that the entry is unreadable.
  std::optional<size_t> DataSize() const;

  // Unpacks into `data`, which has DataSize() bytes, and checks the CRC.
  [[nodiscard]] bool GetData(MutableByteSpan data) const;
  std::optional<ByteVector> GetData() const;

 private:
  Part() = default;

  std::string_view m_name;
  Inflater* m_inflater = nullptr;
  uint32_t m_ordinal = 0;
  std::optional<ByteSpan> m_packed;  // nothing for an unreadable entry
  ZipMethod m_method = ZipMethod::Stored;
  uint32_t m_size = 0;
  uint32_t m_crc = 0;
};

class ZipPackage {
 public:
  ZipPackage();
  ZipPackage(ZipPackage&& other) noexcept;
  ZipPackage& operator=(ZipPackage&& other) noexcept;
  ~ZipPackage();

  // False when `bytes` is no ZIP file, or one whose entries overlap. They must outlive the package
  // and its parts.
  [[nodiscard]] bool Open(ByteSpan bytes);

  // The name is compared exactly, but for one leading '/'. Null when there is no such entry.
  const Part* FindPart(std::u16string_view name) const;

  // In the order of the directory, each at its Ordinal(). Of several entries with one name, the
  // first counts.
  std::span<const Part> Parts() const { return m_parts; }

  // What the entries hold unpacked, by their headers.
  uint64_t UnpackedSize() const { return m_unpackedSize; }

 private:
  // The longest name that is looked up without building a string for it.
  static constexpr size_t kShortPartName = 256;

  // A slot of the name table. The hash is kept beside the number so that a search passes over the
  // parts of other names without reading them: their names lie all over the input.
  struct Slot {
    uint32_t number = 0;  // the part's ordinal from 1; 0 for a free slot
    uint32_t hash = 0;    // the low bits of its name's hash
  };

  const Part* Find(std::string_view name) const;
  // The index of the name's slot, or of the free one where it would go.
  size_t SlotOf(std::string_view name, size_t hash) const;

  // Shared by all parts, which point to it: setting up a stream costs more than unpacking a small
  // picture.
  std::unique_ptr<Inflater> m_inflater;
  std::vector<Part> m_parts;
  // The parts by name, in an open table with room for at least twice the parts: a package of
  // thousands of pictures would otherwise cost a node for each. A name is looked for from the slot
  // of its hash on, up to the first free one.
  std::vector<Slot> m_slots;
  uint64_t m_unpackedSize = 0;
};

}  // namespace zq
