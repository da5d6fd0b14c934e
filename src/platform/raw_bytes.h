// Bytes, and the plain structs that the system's own formats keep in them.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace zq {

using ByteSpan = std::span<const uint8_t>;
using MutableByteSpan = std::span<uint8_t>;
using ByteVector = std::vector<uint8_t>;

// A type without padding: its bytes are its fields, little-endian.
template <class T>
concept PlainStruct = std::has_unique_object_representations_v<T>;

// The `size` bytes at `offset`; nothing unless all of them are there.
inline std::optional<ByteSpan> BytesAt(ByteSpan bytes, uint64_t offset, uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return bytes.subspan(offset, size);
}

template <PlainStruct T>
std::optional<T> StructAt(ByteSpan bytes, uint64_t offset = 0) {
  const std::optional<ByteSpan> source = BytesAt(bytes, offset, sizeof(T));
  if (!source) return std::nullopt;
  T value;
  std::memcpy(static_cast<void*>(&value), source->data(), sizeof value);
  return value;
}

// The caller knows that there is room.
template <PlainStruct T>
void PutStruct(MutableByteSpan bytes, size_t offset, const T& value) {
  std::memcpy(bytes.subspan(offset, sizeof value).data(), &value, sizeof value);
}

template <PlainStruct T>
ByteSpan StructBytes(const T& value) {
  return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

template <PlainStruct T>
ByteSpan ArrayBytes(const std::vector<T>& values) {
  return {reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)};
}

// As many whole values as `bytes` holds.
template <PlainStruct T>
std::vector<T> ArrayFrom(ByteSpan bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  if (values.empty()) return values;
  std::memcpy(static_cast<void*>(values.data()), bytes.data(), values.size() * sizeof(T));
  return values;
}

inline void AppendBytes(ByteVector& target, ByteSpan bytes) {
  const size_t start = target.size();
  target.resize(start + bytes.size());
  if (!bytes.empty()) std::memcpy(target.data() + start, bytes.data(), bytes.size());
}

}  // namespace zq
