/*
 * Runs NormaliseFontName over pairs of a given and an expected font and compares whole records. A
 * suffix such as Cyr is cut off and may set the charset, unless nothing would be left of the name;
 * some known faces get a fixed charset and pitch, and others only their usual spelling.
 */
#include "hostdoc/host/font_names.h"

#include <gtest/gtest.h>

#include "frame/strings.h"

namespace zq {
namespace {

struct Font {
  std::u16string_view face;
  uint8_t charset = 0;
  uint8_t pitchAndFamily = 0;

  FontRecord Record() const {
    FontRecord record;
    record.SetFace(face);
    record.charset = charset;
    record.pitchAndFamily = pitchAndFamily;
    return record;
  }
};

TEST(FontNames, KnownFacesAreMended) {
  const std::pair<Font, Font> cases[] = {
      {{u"", 78}, {u"", 128}},
      {{u"Arial Cyr"}, {u"Arial", 204}},
      {{u" Cyr"}, {u" Cyr"}},
      {{u"Arial Western", 238}, {u"Arial", 238}},
      {{u"MS Mincho Western"}, {u"MS Mincho", 128}},
      {{u"Wingdings 2", 255}, {u"Wingdings 2", 2, 2}},
      {{u"Wingdings Bold"}, {u"Wingdings Bold"}},
      {{u"WingDings Bold", 0, 0x51}, {u"Wingdings Bold", 2, 0x51}},
      {{u"Wingdings-Regular"}, {u"Wingdings", 2, 2}},
      {{u"Zapf Dingbats", 161}, {u"ZapfDingbats", 161, 2}},
      {{u"Bookshelf Symbol 7"}, {u"Bookshelf Symbol 7", 2, 2}},
      {{u"Symbolic"}, {u"Symbolic"}},
      {{u"MS LineDraw"}, {u"MS LineDraw", 2, 1}},
      {{u"Courier New", 128}, {u"Courier New"}},
      {{u"Times New Roman", 0, 0x21}, {u"Times New Roman", 0, 0x12}}};
  for (const auto& [given, expected] : cases) {
    FontRecord font = given.Record();
    // The expected records keep the default weight, so a comparison succeeds only if the weight of
    // 901 is put back to that default too.
    font.weight = 901;
    NormaliseFontName(font);
    EXPECT_TRUE(font == expected.Record()) << ToUtf8(given.face);
  }
}

}  // namespace
}  // namespace zq
