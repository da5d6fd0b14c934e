#include "platform/screen.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(Screen, OnlyAnInstalledFontHasASignature) {
  constexpr uint32_t kBasicLatin = 1;
  constexpr uint32_t kLatin1 = 1;
  // Windows has the one, and Wine is given the other.
  const std::optional<FontSignature> arial = QueryFontSignature(u"Arial", 0, 0);
  const FontSignature signature =
      arial ? *arial : QueryFontSignature(u"Liberation Sans", 0, 0).value();
  EXPECT_TRUE(signature.unicodeSubsets[0] & kBasicLatin);
  EXPECT_TRUE(signature.codePages[0] & kLatin1);
  EXPECT_FALSE(QueryFontSignature(u"No such face", 0, 0));
  EXPECT_FALSE(QueryFontSignature(std::u16string(32, u'a'), 0, 0));
}

}  // namespace
}  // namespace zq
