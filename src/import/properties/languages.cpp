/*
 * Turns the language that a document gives into a Windows locale identifier. ParseLanguageValue
 * tries three spellings in turn, hexadecimal, decimal and tag, and leaves the last to
 * LanguageTagToLcid, which looks it up in the constant table kLanguages. Text that fits none of
 * them comes out as kDefaultLcid, so a caller gets a number whatever the document holds. No state
 * is kept between calls: the table is built at compile time, and its order and size are checked
 * then too.
 */
#include "import/properties/languages.h"

#include <array>

#include "frame/name_search.h"
#include "frame/strings.h"

namespace zq {
namespace {

// One row of the table, whose rows must stay sorted by name without regard to case, as the
// static_assert after them demands. A hyphen sorts before the letters, so "ar-YE" stands before
// "arn-CL", and a name stands before a longer one that begins with it, as "es-ES" does before
// "es-ES_tradnl". A row put in the wrong place, or added without raising the count of 246, stops
// the build.
struct Language {
  // A language with its region or script, as in "en-US" or "yi-Hebr". There is no row for a bare
  // language such as "en".
  std::u16string_view name;
  // The low ten bits are the language and the bits above them its variant: en-US is 1033 = 1 *
  // 1024 + 9, and en-GB is 2057 = 2 * 1024 + 9. No row holds kDefaultLcid, 1024, so when
  // LanguageTagToLcid returns it, the tag was not found.
  Lcid lcid = kDefaultLcid;
};

// clang-format off
constexpr auto kLanguages = std::to_array<Language>({
    {u"af-ZA", 1078}, {u"am-ET", 1118}, {u"ar-AE", 14337}, {u"ar-BH", 15361}, {u"ar-DZ", 5121},
    {u"ar-EG", 3073}, {u"ar-IQ", 2049}, {u"ar-JO", 11265}, {u"ar-KW", 13313}, {u"ar-LB", 12289},
    {u"ar-LY", 4097}, {u"ar-MA", 6145}, {u"ar-OM", 8193}, {u"ar-QA", 16385}, {u"ar-SA", 1025},
    {u"ar-SY", 10241}, {u"ar-TN", 7169}, {u"ar-YE", 9217}, {u"arn-CL", 1146}, {u"as-IN", 1101},
    {u"az-Cyrl-AZ", 2092}, {u"az-Latn-AZ", 1068}, {u"ba-RU", 1133}, {u"be-BY", 1059},
    {u"bg-BG", 1026}, {u"bin-NG", 1126}, {u"bn-BD", 2117}, {u"bn-IN", 1093}, {u"bo-BT", 2129},
    {u"bo-CN", 1105}, {u"br-FR", 1150}, {u"bs-Cyrl-BA", 8218}, {u"bs-Latn-BA", 5146},
    {u"ca-ES", 1027}, {u"chr-US", 1116}, {u"co-FR", 1155}, {u"cs-CZ", 1029}, {u"cy-GB", 1106},
    {u"da-DK", 1030}, {u"de-AT", 3079}, {u"de-CH", 2055}, {u"de-DE", 1031}, {u"de-LI", 5127},
    {u"de-LU", 4103}, {u"dsb-DE", 2094}, {u"dv-MV", 1125}, {u"el-GR", 1032}, {u"en-029", 9225},
    {u"en-AU", 3081}, {u"en-BZ", 10249}, {u"en-CA", 4105}, {u"en-GB", 2057}, {u"en-HK", 15369},
    {u"en-ID", 14345}, {u"en-IE", 6153}, {u"en-IN", 16393}, {u"en-JM", 8201}, {u"en-MY", 17417},
    {u"en-NZ", 5129}, {u"en-PH", 13321}, {u"en-SG", 18441}, {u"en-TT", 11273}, {u"en-US", 1033},
    {u"en-ZA", 7177}, {u"en-ZW", 12297}, {u"es-AR", 11274}, {u"es-BO", 16394}, {u"es-CL", 13322},
    {u"es-CO", 9226}, {u"es-CR", 5130}, {u"es-DO", 7178}, {u"es-EC", 12298}, {u"es-ES", 3082},
    {u"es-ES_tradnl", 1034}, {u"es-GT", 4106}, {u"es-HN", 18442}, {u"es-MX", 2058},
    {u"es-NI", 19466}, {u"es-PA", 6154}, {u"es-PE", 10250}, {u"es-PR", 20490}, {u"es-PY", 15370},
    {u"es-SV", 17418}, {u"es-US", 21514}, {u"es-UY", 14346}, {u"es-VE", 8202}, {u"et-EE", 1061},
    {u"eu-ES", 1069}, {u"fa-IR", 1065}, {u"fi-FI", 1035}, {u"fil-PH", 1124}, {u"fo-FO", 1080},
    {u"fr-BE", 2060}, {u"fr-CA", 3084}, {u"fr-CD", 9228}, {u"fr-CH", 4108}, {u"fr-CI", 12300},
    {u"fr-CM", 11276}, {u"fr-FR", 1036}, {u"fr-HT", 15372}, {u"fr-LU", 5132}, {u"fr-MA", 14348},
    {u"fr-MC", 6156}, {u"fr-ML", 13324}, {u"fr-RE", 8204}, {u"fr-SN", 10252}, {u"fuv-NG", 1127},
    {u"fy-NL", 1122}, {u"ga-IE", 2108}, {u"gaz-ET", 1138}, {u"gd-GB", 1169}, {u"gl-ES", 1110},
    {u"gn-PY", 1140}, {u"gsw-FR", 1156}, {u"gu-IN", 1095}, {u"ha-Latn-NG", 1128}, {u"haw-US", 1141},
    {u"he-IL", 1037}, {u"hi-IN", 1081}, {u"hr-BA", 4122}, {u"hr-HR", 1050}, {u"hsb-DE", 1070},
    {u"hu-HU", 1038}, {u"hy-AM", 1067}, {u"ibb-NG", 1129}, {u"id-ID", 1057}, {u"ig-NG", 1136},
    {u"ii-CN", 1144}, {u"is-IS", 1039}, {u"it-CH", 2064}, {u"it-IT", 1040}, {u"iu-Cans-CA", 1117},
    {u"iu-Latn-CA", 2141}, {u"ja-JP", 1041}, {u"ka-GE", 1079}, {u"kk-KZ", 1087}, {u"kl-GL", 1135},
    {u"km-KH", 1107}, {u"kn-IN", 1099}, {u"ko-KR", 1042}, {u"kok-IN", 1111}, {u"kr-NG", 1137},
    {u"ks-Arab", 1120}, {u"ks-Deva", 2144}, {u"ky-KG", 1088}, {u"la-Latn", 1142}, {u"lb-LU", 1134},
    {u"lo-LA", 1108}, {u"lt-LT", 1063}, {u"lv-LV", 1062}, {u"mi-NZ", 1153}, {u"mk-MK", 1071},
    {u"ml-IN", 1100}, {u"mn-MN", 1104}, {u"mn-Mong-CN", 2128}, {u"mni-IN", 1112}, {u"moh-CA", 1148},
    {u"mr-IN", 1102}, {u"ms-BN", 2110}, {u"ms-MY", 1086}, {u"mt-MT", 1082}, {u"my-MM", 1109},
    {u"nb-NO", 1044}, {u"ne-IN", 2145}, {u"ne-NP", 1121}, {u"nl-BE", 2067}, {u"nl-NL", 1043},
    {u"nn-NO", 2068}, {u"nso-ZA", 1132}, {u"oc-FR", 1154}, {u"or-IN", 1096}, {u"pa-IN", 1094},
    {u"pa-PK", 2118}, {u"pap-AN", 1145}, {u"pl-PL", 1045}, {u"prs-AF", 1164}, {u"ps-AF", 1123},
    {u"pt-BR", 1046}, {u"pt-PT", 2070}, {u"qut-GT", 1158}, {u"quz-BO", 1131}, {u"quz-EC", 2155},
    {u"quz-PE", 3179}, {u"rm-CH", 1047}, {u"ro-MD", 2072}, {u"ro-RO", 1048}, {u"ru-MD", 2073},
    {u"ru-RU", 1049}, {u"rw-RW", 1159}, {u"sa-IN", 1103}, {u"sah-RU", 1157}, {u"sd-IN", 1113},
    {u"sd-PK", 2137}, {u"se-FI", 3131}, {u"se-NO", 1083}, {u"se-SE", 2107}, {u"si-LK", 1115},
    {u"sk-SK", 1051}, {u"sl-SI", 1060}, {u"sma-NO", 6203}, {u"sma-SE", 7227}, {u"smj-NO", 4155},
    {u"smj-SE", 5179}, {u"smn-FI", 9275}, {u"sms-FI", 8251}, {u"so-SO", 1143}, {u"sq-AL", 1052},
    {u"sr-Cyrl-BA", 7194}, {u"sr-Cyrl-CS", 3098}, {u"sr-Latn-BA", 6170}, {u"sr-Latn-CS", 2074},
    {u"st-ZA", 1072}, {u"sv-FI", 2077}, {u"sv-SE", 1053}, {u"sw-KE", 1089}, {u"syr-SY", 1114},
    {u"ta-IN", 1097}, {u"te-IN", 1098}, {u"tg-Cyrl-TJ", 1064}, {u"th-TH", 1054}, {u"ti-ER", 2163},
    {u"ti-ET", 1139}, {u"tk-TM", 1090}, {u"tn-ZA", 1074}, {u"tr-TR", 1055}, {u"ts-ZA", 1073},
    {u"tt-RU", 1092}, {u"tzm-Latn-DZ", 2143}, {u"ug-CN", 1152}, {u"uk-UA", 1058}, {u"ur-IN", 2080},
    {u"ur-PK", 1056}, {u"uz-Cyrl-UZ", 2115}, {u"uz-Latn-UZ", 1091}, {u"ve-ZA", 1075},
    {u"vi-VN", 1066}, {u"wo-SN", 1160}, {u"xh-ZA", 1076}, {u"yi-Hebr", 1085}, {u"yo-NG", 1130},
    {u"zh-CN", 2052}, {u"zh-HK", 3076}, {u"zh-MO", 5124}, {u"zh-SG", 4100}, {u"zh-TW", 1028},
    {u"zu-ZA", 1077},
});
// clang-format on
static_assert(kLanguages.size() == 246 && IsSortedByName(kLanguages, LessNoCase{}));

}  // namespace

Lcid LanguageTagToLcid(std::u16string_view tag) {
  const std::optional<size_t> index = FindNameIndexNoCase(tag, kLanguages);
  // The index is tested for presence, not for being other than zero: row 0 is "af-ZA", a language
  // like the rest.
  return index ? kLanguages[*index].lcid : kDefaultLcid;
}

Lcid ParseLanguageValue(std::u16string_view text) {
  // Hexadecimal goes first, so four digits are never taken as decimal: "0409" is 0x0409 = 1033,
  // while "1033" is 0x1033 = 4147.
  if (const std::optional<uint32_t> lcid = ParseHexDigits(text, 4)) return *lcid;
  if (!text.empty() && IsDigit(text.front())) {
    // Numbers of another length get here, such as "14337" for ar-AE. They are not checked against
    // the table, so an identifier without a row is returned as it is. Zero counts as no number and
    // falls through to the tags, where no name starts with a digit, so it ends as kDefaultLcid.
    if (const int32_t lcid = ParseInt32(text)) return static_cast<Lcid>(lcid);
  }
  return LanguageTagToLcid(text);
}

}  // namespace zq
