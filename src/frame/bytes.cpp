/*
 * Collects UTF-16 units singly; without a NUL, the checked read fails at the end.
 */
#include "frame/bytes.h"

namespace zq {

std::u16string ByteReader::ReadString() {
  std::u16string text;
  while (const char16_t unit = Read<Packed<char16_t>>()) text += unit;
  return text;
}

}  // namespace zq
