// Fields of wire records.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace zq {

static_assert(std::endian::native == std::endian::little);

// A little-endian T without alignment. A struct of these has no padding and may stand anywhere.
template <class T>
class Packed {
 public:
  constexpr Packed() = default;
  constexpr Packed(T value) : m_bytes(std::bit_cast<Storage>(value)) {}

  constexpr T Get() const { return std::bit_cast<T>(m_bytes); }
  constexpr operator T() const { return Get(); }

 private:
  using Storage = std::array<uint8_t, sizeof(T)>;
  Storage m_bytes{};
};

using U16 = Packed<uint16_t>;
using I16 = Packed<int16_t>;
using U32 = Packed<uint32_t>;
using I32 = Packed<int32_t>;

// A set of the bits that `Enum` names. It is packed too, so it serves in wire records.
template <class Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : m_bits(static_cast<Bits>(flag)) {}
  constexpr Flags(std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) Set(flag);
  }

  static constexpr Flags FromBits(Bits bits) { return static_cast<Enum>(bits); }
  constexpr Bits ToBits() const { return m_bits; }

  // Whether any of `flags` is set.
  constexpr bool Has(Flags flags) const { return (ToBits() & flags.ToBits()) != 0; }
  constexpr bool Empty() const { return ToBits() == 0; }

  constexpr void Set(Flags flags, bool on = true) {
    m_bits = static_cast<Bits>(on ? ToBits() | flags.ToBits() : ToBits() & ~flags.ToBits());
  }
  constexpr void Clear(Flags flags) { Set(flags, false); }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.ToBits() | b.ToBits()); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.ToBits() & b.ToBits()); }
  friend constexpr bool operator==(Flags a, Flags b) { return a.ToBits() == b.ToBits(); }

 private:
  Packed<Bits> m_bits;
};

// For the host's pointers, which need not be aligned.
template <class T>
T LoadUnaligned(const void* source) {
  T value{};
  std::memcpy(&value, source, sizeof value);
  return value;
}

template <class T>
void StoreUnaligned(void* destination, T value) {
  std::memcpy(destination, &value, sizeof value);
}

// A type whose bytes are its value, at any address.
template <class T>
concept WireRecord = std::is_trivially_copyable_v<T> && alignof(T) == 1;

}  // namespace zq
