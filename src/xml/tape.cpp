#include "xml/tape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <type_traits>

#include "frame/lanes.h"
#include "frame/numbers.h"
#include "frame/unicode.h"

namespace zq {
namespace {

constexpr size_t kBlockSize = kUnitsPerLanes<char>;

// Widens `kBytes` bytes as if they were ASCII, and tells how many of the first are. A whole block
// is converted and tested as vectors; a short one goes through copies that let the compiler use
// vector registers, and is tested as one word.
template <size_t kBytes>
size_t WidenAsIfAscii(const char* in, char16_t* out) {
  if constexpr (kBytes == kBlockSize) {
    // Converted as vectors, a block stays in registers from its load to its store.
    using WideLanes [[gnu::vector_size(sizeof(char16_t) * kBlockSize)]] = uint16_t;
    const ByteLanes bytes = LoadLanes(in);
    const WideLanes units = __builtin_convertvector(bytes, WideLanes);
    std::memcpy(out, &units, sizeof units);
    return LanesBeforeFirstSet(bytes >= uint8_t{kFirstNonAscii});
  } else {
    std::array<uint8_t, kBytes> bytes{};
    std::memcpy(bytes.data(), in, kBytes);
    std::array<char16_t, kBytes> units{};
    std::copy(bytes.begin(), bytes.end(), units.begin());
    std::memcpy(out, units.data(), sizeof units);
    using Word = std::conditional_t<kBytes == sizeof(uint64_t), uint64_t, uint32_t>;
    static_assert(sizeof(Word) == kBytes);
    // The lowest bits of the word are its first byte.
    static_assert(std::endian::native == std::endian::little);
    constexpr Word kTopBits = static_cast<Word>(~Word{0}) / UINT8_MAX * kFirstNonAscii;
    Word word = 0;
    std::memcpy(&word, in, sizeof word);
    const Word nonAscii = word & kTopBits;
    return nonAscii == 0 ? kBytes : static_cast<size_t>(std::countr_zero(nonAscii)) / CHAR_BIT;
  }
}

// The same for the `size` bytes of a short text, kBytes to twice as many, in two blocks that
// overlap: the second is widened only when the first is ASCII, so the bytes they share are too.
template <size_t kBytes>
size_t WidenAsIfAscii(const char* in, size_t size, char16_t* out) {
  const size_t first = WidenAsIfAscii<kBytes>(in, out);
  if (first < kBytes) return first;
  const size_t last = size - kBytes;
  return last + WidenAsIfAscii<kBytes>(in + last, out + last);
}

// Widens the ASCII that a text of `size` bytes begins with, a block of it at most, and tells how
// many bytes it took. Most texts are short, so their ends are widened by words, not one by one.
size_t WidenAscii(const char* in, size_t size, char16_t* out) {
  if (size >= kBlockSize) return WidenAsIfAscii<kBlockSize>(in, out);
  if (size >= sizeof(uint64_t)) return WidenAsIfAscii<sizeof(uint64_t)>(in, size, out);
  if (size >= sizeof(uint32_t)) return WidenAsIfAscii<sizeof(uint32_t)>(in, size, out);
  size_t at = 0;
  for (; at < size && static_cast<uint8_t>(in[at]) < kFirstNonAscii; ++at) {
    out[at] = static_cast<uint8_t>(in[at]);
  }
  return at;
}

// Of a character beyond ASCII. Those of two bytes, which most letters beyond ASCII take, are
// decoded here without the general case's loop over the trails.
char16_t* WidenCharacter(const char*& in, char16_t* out) {
  constexpr size_t kOneTrail = 1;
  const auto lead = static_cast<uint8_t>(in[0]);
  if (lead >= utf8::kLeadMarks[kOneTrail + 1]) return utf16::Encode(utf8::Decode(in), out);
  *out = static_cast<char16_t>((lead - utf8::kLeadMarks[kOneTrail]) << utf8::kTrailBits |
                               (static_cast<uint8_t>(in[1]) & utf8::kTrailMask));
  in += 1 + kOneTrail;
  return out + 1;
}

}  // namespace

char16_t* Widen(std::string_view validUtf8, char16_t* out) {
  const char* in = validUtf8.data();
  const char* const end = in + validUtf8.size();
  while (in < end) {
    const size_t ascii = WidenAscii(in, end - in, out);
    in += ascii;
    out += ascii;
    if (in < end && static_cast<uint8_t>(*in) >= kFirstNonAscii) out = WidenCharacter(in, out);
  }
  return out;
}

void TapeWriter::Append(std::string_view validUtf8) {
  m_size = Widen(validUtf8, Room(validUtf8.size())) - m_units.get();
}

// Most values are a few plain characters, widened here in the same pass that finds their end: each
// is read only once the one before it is known to be no NUL, in steps laid out one after another
// with no count to keep. The head is written once the length is known.
void TapeWriter::AppendAttribute(RecordHead head, const char* validUtf8) {
  constexpr size_t kShortValue = 16;
  const size_t place = m_size;
  char16_t* const out = Room(kRecordHeadUnits + kShortValue) + kRecordHeadUnits;
  const auto plain = [](char c) { return c != 0 && static_cast<uint8_t>(c) < kFirstNonAscii; };
  size_t at = 0;
#pragma GCC unroll kShortValue
  for (; at < kShortValue; ++at) {
    if (!plain(validUtf8[at])) break;
    out[at] = static_cast<uint8_t>(validUtf8[at]);
  }
  m_size = place + kRecordHeadUnits + at;
  if (validUtf8[at] != 0) Append(std::string_view(validUtf8 + at));
  WriteHead(place, head);
}

void TapeWriter::AppendAttribute(RecordHead head, std::u16string_view value) {
  const size_t place = m_size;
  Room(kRecordHeadUnits);
  m_size += kRecordHeadUnits;
  Append(value);
  WriteHead(place, head);
}

void TapeWriter::WriteHead(size_t place, RecordHead head) {
  head.length = static_cast<uint32_t>(m_size - place - kRecordHeadUnits);
  std::memcpy(&m_units[place], &head, sizeof head);
  m_oddByte = false;
}

void TapeWriter::AppendBytes(std::string_view bytes) {
  const size_t used = 2 * m_size - (m_oddByte ? 1 : 0);
  const size_t size = used + bytes.size();
  const size_t units = (size + 1) / 2;
  Room(units - m_size);
  auto* const start = reinterpret_cast<char*>(m_units.get());
  std::memcpy(start + used, bytes.data(), bytes.size());
  m_oddByte = size % 2 != 0;
  if (m_oddByte) start[size] = 0;  // so that a copy of the tape reads no loose byte
  m_size = units;
}

void TapeWriter::CloseText(size_t place) {
  Close(place);
  const auto padding = static_cast<int16_t>(m_oddByte ? 1 : 0);
  std::memcpy(&m_units[place + offsetof(RecordHead, name) / sizeof(char16_t)], &padding,
              sizeof padding);
}

void TapeWriter::Append(std::u16string_view text) {
  m_size += text.copy(Room(text.size()), text.size());
}

std::unique_ptr<char16_t[]> TapeWriter::Finish() && {
  return m_size != 0 ? std::move(m_units) : nullptr;
}

// The capacity stays within 32 bits, and with it every length.
void TapeWriter::Grow(size_t units) {
  const size_t capacity =
      Narrow<uint32_t>(std::max(m_size + units, 2 * m_capacity), FilterError::OutOfMemory);
  auto grown = std::make_unique_for_overwrite<char16_t[]>(capacity);
  std::copy_n(m_units.get(), m_size, grown.get());
  m_units = std::move(grown);
  m_capacity = capacity;
}

}  // namespace zq
