/*
 * Takes level texts such as "%1.%2)" apart into the number's place, a prefix and a suffix for the
 * host's list block. AnalyzeLevelText trims the text and fills in the findings;
 * AnalyzeMultiLevelText then replaces the prefix of a level that shows higher numbers, so it has
 * to come second. Both rest on the placeholder searches, where "%1" stands for level 0.
 */
#include "import/lists/list_level.h"

#include <algorithm>

namespace zq {
namespace {

// Without the placeholders of `firstLevel` and the deeper ones.
std::u16string WithoutLevelsFrom(std::u16string_view text, uint32_t firstLevel) {
  std::u16string kept;
  while (!text.empty()) {
    // For an ordinary character PlaceholderAt gives nothing, which compares below every level, so
    // the character is kept.
    if (PlaceholderAt(text) >= firstLevel) {
      text.remove_prefix(kPlaceholderLength);
    } else {
      kept += text.front();
      text.remove_prefix(1);
    }
  }
  return kept;
}

}  // namespace

ListType ListTypeOf(NumberFormat format) {
  switch (format) {
    case NumberFormat::LowerLetter: return ListType::LowerLetter;
    case NumberFormat::UpperLetter: return ListType::UpperLetter;
    case NumberFormat::LowerRoman: return ListType::LowerRoman;
    case NumberFormat::UpperRoman: return ListType::UpperRoman;
    default: return ListType::Decimal;
  }
}

NumberFormat NumFmtFromName(std::u16string_view name) {
  return FindValue<NumberFormat>(name).value_or(NumberFormat::Decimal);
}

NumberAffix MakePrefix(std::u16string_view text, StringPool& strings) {
  if (text.empty()) return {};
  return {text.back(), text.size() > 1 ? strings.Intern(text) : 0};
}

NumberAffix MakeSuffix(std::u16string_view text, StringPool& strings) {
  if (text.empty()) return {};
  return {text.front(), text.size() > 1 ? strings.Intern(text) : 0};
}

std::optional<uint32_t> PlaceholderAt(std::u16string_view text) {
  if (text.size() < kPlaceholderLength || text[0] != u'%' || text[1] < u'1' || text[1] > u'9') {
    return std::nullopt;
  }
  return text[1] - u'1';
}

std::optional<size_t> FindPlaceholder(std::u16string_view text, std::optional<uint32_t> level) {
  for (size_t at = 0; at < text.size(); ++at) {
    const std::optional<uint32_t> found = PlaceholderAt(text.substr(at));
    if (found && (!level || found == level)) return at;
  }
  return std::nullopt;
}

std::u16string_view AfterLastPlaceholder(std::u16string_view text) {
  // FindPlaceholder gives the first one left, so each turn drops one more: "%1.%2-" becomes
  // ".%2-", then "-".
  while (const std::optional<size_t> at = FindPlaceholder(text)) {
    text.remove_prefix(*at + kPlaceholderLength);
  }
  return text;
}

std::u16string_view ListLevelRec::TextBeforeNumber() const {
  return std::u16string_view(lvlText).substr(0, ownPlaceholder.value_or(0));
}

void ListLevelRec::AnalyzeLevelText(StringPool& strings) {
  if (numFmt == NumberFormat::Bullet) return;
  start = std::max(start, 1);
  // Has to precede the search for ownPlaceholder, as removing text would shift that index.
  lvlText = WithoutLevelsFrom(lvlText, ilvl + 1);
  if (!FindPlaceholder(lvlText)) {
    numFmt = NumberFormat::Bullet;
    // Format() would still say decimal while this is set.
    legal = false;
  }

  ownPlaceholder = FindPlaceholder(lvlText, ilvl);
  // A text with only a higher number, such as "%1" on level 1, gets no affixes.
  if (!ownPlaceholder) return;
  multiLevel = FindPlaceholder(TextBeforeNumber()).has_value();
  if (!multiLevel) prefix = MakePrefix(TextBeforeNumber(), strings);

  // The host cannot show another number after the level's own.
  const auto after = std::u16string_view(lvlText).substr(*ownPlaceholder + kPlaceholderLength);
  suffix = MakeSuffix(FindPlaceholder(after) ? after.substr(0, 1) : after, strings);
}

// The host puts the higher levels' numbers in front, with their own punctuation. The prefix is
// what stands between that and this level's number.
void ListLevelRec::AnalyzeMultiLevelText(StringPool& strings) {
  // Only for a level with multiLevel set, as the search below needs a placeholder in front. In
  // "%1.(%2." the last character of "%1.(" that also occurs in "%2." is the full stop, so the
  // prefix is "(". In "%1-%2" it is the '%' of "%1", whose two characters are skipped, and the
  // prefix is "-".
  const std::u16string_view before = TextBeforeNumber();
  // There always is one: the '%' of the last placeholder, if nothing else.
  const size_t shared = before.find_last_of(std::u16string_view(lvlText).substr(before.size()));
  const size_t length = PlaceholderAt(before.substr(shared)) ? kPlaceholderLength : 1;
  prefix = MakePrefix(before.substr(shared + length), strings);
}

}  // namespace zq
