#include "xml/tape.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/strings.h"

namespace zq {
namespace {

// Plain text of every length up to a few blocks, with characters of two, three and four bytes at
// every place, and two of them in one text: each end of each block and word is passed over.
TEST(Tape, WidensTextOfAnyLengthWithCharactersAnywhere) {
  const std::string others[] = {"é", "€", "𝄞", "é€"};
  for (size_t length = 0; length <= 40; ++length) {
    std::string plain;
    for (size_t at = 0; at < length; ++at) plain += static_cast<char>('a' + at % 26);
    std::vector<std::string> texts = {plain};
    for (const std::string& other : others) {
      for (size_t at = 0; at <= length; ++at) {
        texts.push_back(plain.substr(0, at) + other + plain.substr(at));
      }
    }
    for (const std::string& text : texts) {
      // Just the room that callers give, so that the sanitizer sees a write beyond it.
      std::vector<char16_t> units(text.size());
      const char16_t* const end = Widen(text, units.data());
      EXPECT_EQ(std::u16string_view(units.data(), end - units.data()), FromUtf8(text).value())
          << text;
    }
  }
}

}  // namespace
}  // namespace zq
