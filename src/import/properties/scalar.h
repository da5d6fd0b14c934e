#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/vocabulary.h"

namespace zq {

// A parsed value on its way into a record: a switch, a number, a colour, or a choice that may be
// none of the known ones. The name of its element or attribute tells which.
class Scalar {
 public:
  constexpr Scalar() = default;
  constexpr explicit Scalar(bool on) : m_bits(on ? 1 : 0) {}
  constexpr explicit Scalar(int32_t number) : m_bits(static_cast<uint32_t>(number)) {}
  constexpr explicit Scalar(uint32_t bits) : m_bits(bits) {}
  template <class Choice>
  constexpr explicit Scalar(std::optional<Choice> choice)
      : m_bits(choice ? static_cast<uint32_t>(*choice) : kUnknown) {}

  constexpr bool On() const { return m_bits != 0; }
  constexpr int32_t Int() const { return static_cast<int32_t>(m_bits); }
  constexpr uint32_t Bits() const { return m_bits; }
  constexpr Color AsColor() const { return m_bits; }
  template <class Choice>
  constexpr std::optional<Choice> As() const {
    return m_bits == kUnknown ? std::nullopt : std::optional(static_cast<Choice>(m_bits));
  }

 private:
  static constexpr uint32_t kUnknown = 0xFFFFFFFF;

  uint32_t m_bits = 0;
};

}  // namespace zq
