#include "xml/tape.h"

#include <algorithm>
#include <array>

#include "frame/lanes.h"
#include "frame/numbers.h"
#include "frame/unicode.h"

namespace zq {
namespace {

constexpr size_t kBlockSize = kUnitsPerLanes<char>;

// Widens a block as if it were ASCII, and tells how many of its first bytes are. The copies let the
// compiler use vector registers.
size_t WidenBlock(const char* in, char16_t* out) {
  std::array<uint8_t, kBlockSize> bytes{};
  std::memcpy(bytes.data(), in, kBlockSize);
  std::array<char16_t, kBlockSize> units{};
  std::copy(bytes.begin(), bytes.end(), units.begin());
  std::memcpy(out, units.data(), sizeof units);
  return LanesBeforeFirstSet(LoadLanes(in) >= uint8_t{kFirstNonAscii});
}

}  // namespace

char16_t* Widen(std::string_view validUtf8, char16_t* out) {
  const char* in = validUtf8.data();
  const char* const end = in + validUtf8.size();
  while (in < end) {
    if (static_cast<size_t>(end - in) >= kBlockSize) {
      const size_t ascii = WidenBlock(in, out);
      in += ascii;
      out += ascii;
      if (ascii == kBlockSize) continue;
    } else {
      // The last few bytes.
      while (in < end && static_cast<uint8_t>(*in) < kFirstNonAscii) {
        *out++ = static_cast<char16_t>(*in++);
      }
      if (in == end) break;
    }
    out = utf16::Encode(utf8::Decode(in), out);
  }
  return out;
}

void TapeWriter::Append(std::string_view validUtf8) {
  m_size = Widen(validUtf8, Room(validUtf8.size())) - m_units.get();
}

// Most values are a few plain characters, widened here in the same pass that finds their end. The
// head is written once the length is known.
void TapeWriter::AppendAttribute(RecordHead head, const char* validUtf8) {
  constexpr size_t kShortValue = 16;
  const size_t place = m_size;
  char16_t* const out = Room(kRecordHeadUnits + kShortValue) + kRecordHeadUnits;
  size_t at = 0;
  for (; at < kShortValue; ++at) {
    const auto byte = static_cast<uint8_t>(validUtf8[at]);
    if (byte == 0 || byte >= kFirstNonAscii) break;
    out[at] = byte;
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
