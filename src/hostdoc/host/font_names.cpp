#include "hostdoc/host/font_names.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zq {
namespace {

constexpr int16_t kHeaviestWeight = 900;

constexpr std::u16string_view kWingdings = u"Wingdings";
constexpr std::u16string_view kZapfDingbats = u"ZapfDingbats";
constexpr std::u16string_view kMincho = u"MS Mincho";

constexpr std::u16string_view kSymbolFaces[] = {u"MT Extra", u"Marlett",   u"Monotype Sorts",
                                                u"StarBats", u"StarMath",  u"Symbol",
                                                u"Webdings", kZapfDingbats};
constexpr std::u16string_view kSymbolFacePrefixes[] = {u"Bookshelf Symbol ", u"ZqFntB", u"ZqFntN"};

struct ScriptSuffix {
  std::u16string_view text;
  uint8_t charset = kAnsiCharset;
};

constexpr ScriptSuffix kScriptSuffixes[] = {
    {u" Baltic", kBalticCharset},   {u" CE", kCentralEuropeanCharset},
    {u" Cyr", kCyrillicCharset},    {u" Greek", kGreekCharset},
    {u" Tur", kTurkishCharset},     {u" Western", kAnsiCharset},
    {u" (Arabic)", kArabicCharset}, {u" (Hebrew)", kHebrewCharset},
    {u" (Thai)", kThaiCharset},     {u" (Vietnamese)", kVietnameseCharset}};

void SetCharsetIfUnspecified(FontRecord& font, uint8_t charset) {
  if (font.charset == kAnsiCharset) font.charset = charset;
}

void MakeSymbolFont(FontRecord& font, HostPitch pitch = HostPitch::Variable) {
  if ((font.pitchAndFamily & kPitchMask) == 0) font.pitchAndFamily |= static_cast<uint8_t>(pitch);
  SetCharsetIfUnspecified(font, kSymbolCharset);
}

// "Wingdings" itself, or with a number: "Wingdings 2", "Wingdings3".
bool IsWingdings(std::u16string_view face) {
  if (!face.starts_with(kWingdings)) return false;
  const std::u16string_view rest = face.substr(kWingdings.size());
  const std::u16string_view number = rest.substr(rest.starts_with(u' ') ? 1 : 0);
  return rest.empty() || (!number.empty() && number.front() >= u'1' && number.front() <= u'9');
}

bool IsSymbolFace(std::u16string_view face) {
  const auto beginsFace = [face](std::u16string_view prefix) { return face.starts_with(prefix); };
  return std::ranges::count(kSymbolFaces, face) != 0 ||
         std::ranges::any_of(kSymbolFacePrefixes, beginsFace) || IsWingdings(face);
}

void MendKnownFace(FontRecord& font, std::u16string& face) {
  if (face.starts_with(u"WingDings")) {
    std::ranges::copy(kWingdings, face.begin());
    MakeSymbolFont(font);
  } else if (face == u"Wingdings-Regular") {
    face = kWingdings;
    MakeSymbolFont(font);
  } else if (face == u"Zapf Dingbats") {
    face = kZapfDingbats;
    MakeSymbolFont(font);
  } else if (IsSymbolFace(face)) {
    MakeSymbolFont(font);
  } else if (face == u"MS LineDraw") {
    MakeSymbolFont(font, HostPitch::Fixed);
  } else if (face == u"Courier") {
    font.pitchAndFamily = PitchAndFamily(HostPitch::Default, HostFamily::Modern);
  } else if (face == u"Times New Roman") {
    font.pitchAndFamily = PitchAndFamily(HostPitch::Variable, HostFamily::Roman);
  } else if (face == u"Courier New") {
    if (font.charset == kShiftJisCharset) font.charset = kAnsiCharset;
  } else if (face == u"ER Kurier 1251" || face == u"Russian Baltica") {
    SetCharsetIfUnspecified(font, kCyrillicCharset);
  } else if (face == kMincho || face == u"\uFF2D\uFF33 \u660E\u671D") {
    font.charset = kShiftJisCharset;
  }
}

void CutScriptSuffix(FontRecord& font, std::u16string& face) {
  for (const ScriptSuffix& suffix : kScriptSuffixes) {
    if (face.size() <= suffix.text.size() || !face.ends_with(suffix.text)) continue;
    face.resize(face.size() - suffix.text.size());
    if (suffix.charset != kAnsiCharset) {
      font.charset = suffix.charset;
    } else if (face == kMincho) {
      font.charset = kShiftJisCharset;
    }
    return;
  }
}

}  // namespace

void NormaliseFontName(FontRecord& font) {
  if (font.charset == kMacJapaneseCharset) font.charset = kShiftJisCharset;
  if (font.charset == kPc437Charset || font.charset == kOemCharset) font.charset = kAnsiCharset;
  if (font.weight < 0 || font.weight > kHeaviestWeight) font.weight = 0;

  std::u16string face = font.Face();
  MendKnownFace(font, face);
  CutScriptSuffix(font, face);
  font.SetFace(face, FontRecord::kFaceLength);
}

}  // namespace zq
