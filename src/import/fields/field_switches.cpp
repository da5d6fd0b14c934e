/*
 * Interprets the word after a field's \* switch in two separate ways. NormalizeNumberSwitch brings
 * a word in another case or language to its standard spelling by trying kSwitchWords as given,
 * then in upper case, then kSynonyms. ParseFormatSwitch finds the switch within a whole
 * instruction and looks its word up in kNumberFormats, without normalizing it first. The lookups
 * rely on sorted tables, which the static assertions check at build time.
 */
#include "import/fields/field_switches.h"

#include <array>

#include "frame/name_search.h"
#include "frame/strings.h"

namespace zq {
namespace {

// ALPHABETIC and alphabetic, like Roman and roman, have rows of their own because their case
// carries meaning; an exact match returns them untouched. A new row must keep capitals ahead of
// small letters.
constexpr auto kSwitchWords = std::to_array<std::u16string_view>(
    {u"AIUEO",         u"ALPHABETIC",   u"ARABICABJAD",  u"ARABICALPHA",  u"Arabic",
     u"ArabicDash",    u"BAHTTEXT",     u"CHARFORMAT",   u"CHINESENUM1",  u"CHINESENUM2",
     u"CHINESENUM3",   u"CHOSUNG",      u"CIRCLENUM",    u"Caps",         u"CardText",
     u"DBCHAR",        u"DBNUM1",       u"DBNUM2",       u"DBNUM3",       u"DBNUM4",
     u"DollarText",    u"FirstCap",     u"GANADA",       u"GB1",          u"GB2",
     u"GB3",           u"GB4",          u"HEBREW1",      u"HEBREW2",      u"HINDIARABIC",
     u"HINDICARDTEXT", u"HINDILETTER1", u"HINDILETTER2", u"Hex",          u"IROHA",
     u"KANJINUM1",     u"KANJINUM2",    u"KANJINUM3",    u"Lower",        u"MERGEFORMAT",
     u"OrdText",       u"Ordinal",      u"Roman",        u"SBCHAR",       u"THAIARABIC",
     u"THAICARDTEXT",  u"THAILETTER",   u"Upper",        u"VIETCARDTEXT", u"ZODIAC1",
     u"ZODIAC2",       u"ZODIAC3",      u"alphabetic",   u"roman"});
static_assert(kSwitchWords.size() == 54 && IsSortedByName(kSwitchWords));

struct Synonym {
  std::u16string_view name;  // its ASCII letters in upper case
  std::u16string_view word;
};

// Searched with only the ASCII letters raised, so großschrift arrives as GROßSCHRIFT. Mixed-case
// words such as Arabic need a row here, as ARABIC does not match them in kSwitchWords.
constexpr auto kSynonyms = std::to_array<Synonym>({
    {u"ALLEINITIAL", u"Caps"},
    {u"ALPHABETISCH", u"ALPHABETIC"},
    {u"ARABE", u"Arabic"},
    {u"ARABIC", u"Arabic"},
    {u"ARABICDASH", u"ArabicDash"},
    {u"ARABISCH", u"Arabic"},
    {u"CAPS", u"Caps"},
    {u"CARDTEXT", u"CardText"},
    {u"COMFORMATO", u"MERGEFORMAT"},
    {u"DOLLARTEXT", u"DollarText"},
    {u"FIRSTCAP", u"FirstCap"},
    {u"FORMATVERBINDEN", u"MERGEFORMAT"},
    {u"FUSIONFORMAT", u"MERGEFORMAT"},
    {u"GROSSBUCHSTABEN", u"Upper"},
    {u"GROßSCHRIFT", u"Upper"},
    {u"GRUNDTEXT", u"CardText"},
    {u"HEX", u"Hex"},
    {u"INITIAL", u"Caps"},
    {u"KLEINBUCHSTABEN", u"Lower"},
    {u"KLEINSCHRIFT", u"Lower"},
    {u"LOWER", u"Lower"},
    {u"MINÚS", u"Lower"},
    {u"ORDINAL", u"Ordinal"},
    {u"ORDNUNGSZAHL", u"Ordinal"},
    {u"ORDTEXT", u"OrdText"},
    {u"ROMAN", u"Roman"},
    {u"RÖMISCH", u"Roman"},
    {u"SATZANFANGGROSS", u"FirstCap"},
    {u"UPPER", u"Upper"},
    {u"WÄHRUNGSTEXT", u"DollarText"},
    {u"ZEICHENFORMAT", u"CHARFORMAT"},
});
static_assert(kSynonyms.size() == 31 && IsSortedByName(kSynonyms));

struct NumberFormatName {
  std::u16string_view name;
  ListType type = ListType::Decimal;
};

// Matched exactly as written, since the case of a word's first letter picks the type: Roman gives
// UpperRoman, roman LowerRoman. A spelling without a row, such as arabic, ends in the fallback.
constexpr auto kNumberFormats = std::to_array<NumberFormatName>({
    {u"ALPHABETIC", ListType::UpperLetter},
    {u"ALPHABETISCH", ListType::UpperLetter},
    {u"ARABIC", ListType::Decimal},
    {u"ARABISCH", ListType::Decimal},
    {u"Alphabetic", ListType::UpperLetter},
    {u"Arabic", ListType::Decimal},
    {u"ROMAN", ListType::UpperRoman},
    {u"Roman", ListType::UpperRoman},
    {u"RÖMISCH", ListType::UpperRoman},
    {u"aLPHABETISCH", ListType::LowerLetter},
    {u"alphabetic", ListType::LowerLetter},
    {u"alphabetisch", ListType::LowerLetter},
    {u"roman", ListType::LowerRoman},
    {u"rÖMISCH", ListType::LowerRoman},
    {u"römisch", ListType::LowerRoman},
});
static_assert(kNumberFormats.size() == 15 && IsSortedByName(kNumberFormats));

// For letters and Roman numerals the case of the word chooses the case of the number.
std::u16string_view InCaseOf(std::u16string_view given, std::u16string_view word) {
  // The given word is not empty here, because a row was found for it and no row has an empty name.
  if (!IsAsciiLower(given.front())) return word;
  if (word == u"ALPHABETIC") return u"alphabetic";
  return word == u"Roman" ? u"roman" : word;
}

}  // namespace

std::u16string_view NormalizeNumberSwitch(std::u16string_view word) {
  if (FindNameIndex(word, kSwitchWords)) return word;

  const std::u16string upper = AsciiUpperText(word);
  if (const auto row = FindNameIndex(upper, kSwitchWords)) {
    return InCaseOf(word, kSwitchWords[*row]);
  }
  // A small first letter survives translation: alphabetisch finds ALPHABETIC, which InCaseOf turns
  // into alphabetic. The result views static text or the argument, never the local upper.
  if (const auto row = FindNameIndex(upper, kSynonyms)) return InCaseOf(word, kSynonyms[*row].word);
  return word;
}

ListType ParseFormatSwitch(std::u16string_view instruction, ListType fallback) {
  constexpr std::u16string_view kSwitch = u"\\* ";
  const size_t at = instruction.find(kSwitch);
  if (at == std::u16string_view::npos) return fallback;

  // For \* roman \* MERGEFORMAT the word ends at the next space, giving LowerRoman; with
  // MERGEFORMAT first, no row matches and the fallback stands.
  const std::u16string_view rest = TrimSpaces(instruction.substr(at + kSwitch.size()));
  const auto row = FindNameIndex(rest.substr(0, rest.find(u' ')), kNumberFormats);
  return row ? kNumberFormats[*row].type : fallback;
}

}  // namespace zq
