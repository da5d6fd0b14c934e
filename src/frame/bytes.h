// Reading and writing wire records in spans of bytes, with every access checked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/error.h"
#include "frame/packed.h"
#include "platform/raw_bytes.h"

namespace zq {

template <WireRecord T>
ByteSpan BytesOf(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

template <class Char>
ByteSpan BytesOf(std::basic_string_view<Char> text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(Char)};
}

// Walks untrusted bytes. Whatever does not fit fails the call with the reader's code. What it
// returns points into those bytes.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes, FilterError code = FilterError::BadInput)
      : m_rest(bytes), m_code(code) {}

  ByteSpan Rest() const { return m_rest; }

  ByteSpan Take(size_t size) {
    Require(size <= m_rest.size(), m_code);
    const ByteSpan taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
  }

  template <WireRecord T>
  std::span<const T> ReadArray(size_t count) {
    Require(count <= m_rest.size() / sizeof(T), m_code);
    return {reinterpret_cast<const T*>(Take(count * sizeof(T)).data()), count};
  }

  template <WireRecord T>
  const T& Read() {
    return ReadArray<T>(1).front();
  }

  // UTF-16 text up to its NUL, which is read too.
  std::u16string ReadString();

 private:
  ByteSpan m_rest;
  FilterError m_code;
};

// Fills memory that was measured beforehand; running past its end is an internal error.
class ByteWriter {
 public:
  explicit ByteWriter(MutableByteSpan bytes) : m_rest(bytes) {}

  size_t Room() const { return m_rest.size(); }

  // The next `size` bytes, as they are, for the caller to fill.
  MutableByteSpan Take(size_t size) {
    Require(size <= m_rest.size(), FilterError::Internal);
    const MutableByteSpan taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
  }

  void WriteBytes(ByteSpan bytes) {
    std::copy(bytes.begin(), bytes.end(), Take(bytes.size()).begin());
  }

  // A copy of a size known here, which needs no call.
  template <WireRecord T>
  void Write(const T& record) {
    std::memcpy(Take(sizeof record).data(), &record, sizeof record);
  }

  // UTF-16 text and a NUL: StringBytes(text) bytes.
  void WriteString(std::u16string_view text) {
    WriteBytes(BytesOf(text));
    Write(U16{0});
  }

 private:
  MutableByteSpan m_rest;
};

constexpr size_t StringBytes(std::u16string_view text) {
  return (text.size() + 1) * sizeof(char16_t);
}

}  // namespace zq
