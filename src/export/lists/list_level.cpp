/*
 * Builds the level records of lists from paragraph formats. FromParaFormat settles what bullets
 * and numbers have in common, then DescribeBullet or DescribeNumber adds the rest to the look, by
 * which levels are later compared. Unused fills the levels of a definition that nothing has
 * claimed, and LevelText turns a finished record into its pattern. Prefixes and suffixes are held
 * as ids of the string pool, so the same pool has to serve for making a level and for reading its
 * text.
 */
#include "export/lists/list_level.h"

#include <algorithm>

#include "export/property_values.h"
#include "export/styles/paragraph_properties.h"
#include "frame/limits.h"

namespace zq::fltexp {
namespace {

// Fonts of symbols keep their characters here, in the private use area.
constexpr char16_t kSymbolBase = 0xF000;
constexpr char16_t kDefaultBullet = 0xF0B7;
constexpr int16_t kIndentStep = 360;

// Rounds halves up, for sizes that are not negative: at 10 twips to the half-point, 164 gives 16
// and 165 gives 17.
constexpr int32_t RoundToHalfPoints(int32_t twips) {
  return (twips + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint;
}

// A prefix or suffix is a string, or else one character. As after the number, 0 and 1 mean none.
uint32_t InternText(const ListSource& source, uint16_t stringId, char16_t character,
                    StringPool& texts) {
  // Ids count from 1. An id of 0 or past the end falls through to the character.
  if (stringId >= 1 && stringId <= source.strings.size()) {
    const std::u16string_view text = source.strings[stringId - 1];
    // Cut before it is interned, so texts that differ only beyond the limit get the same id and
    // look alike.
    return texts.Intern(text.substr(0, limits::kMaxLevelText));
  }
  return character > ListBlock::kNoSeparator ? texts.Intern({&character, 1}) : 0;
}

void InternTexts(const ListSource& source, StringPool& texts, LevelLook& look) {
  const ListBlock& list = source.format.list;
  look.prefix = InternText(source, list.prefixId, list.charBefore, texts);
  look.suffix = InternText(source, list.suffixId, list.charAfter, texts);
}

void DescribeBullet(const ListBlock& list, LevelLook& look) {
  look.type = ListType::Bullet;
  look.bullet = kDefaultBullet;
  // A type shown as a bullet for want of a better one keeps the default character and the size of
  // its font.
  if (list.type != ListType::Bullet) return;
  // A character of 0xB7 becomes 0xF0B7.
  if (list.bullet != 0) look.bullet = kSymbolBase + list.bullet;
  // kBulletSizeOfText is negative when it is read with a sign.
  const auto size = static_cast<int16_t>(list.bulletSize);
  // Otherwise the size that FromParaFormat took from the font stays.
  if (size > 0) look.size = RoundToHalfPoints(size);
}

void DescribeNumber(const ListSource& source, StringPool& texts, LevelLook& look) {
  constexpr Flags<HostUnderline> kStraightLines{HostUnderline::Single, HostUnderline::Double,
                                                HostUnderline::WordsOnly};
  const TextFont& font = *source.number.font;
  look.type = source.format.list.type;
  InternTexts(source, texts, look);
  look.italic = font.italic;
  look.strike = font.strike;
  // Other kinds of underline are masked out, so they do not make two looks differ.
  look.underline = (font.underline & kStraightLines).ToBits();
}

}  // namespace

std::optional<FE_LISTLEVEL> FE_LISTLEVEL::FromParaFormat(const ListSource& source,
                                                         StringPool& texts) {
  const ListBlock& list = source.format.list;
  // A type that only a newer host knows is shown as a bullet.
  const bool bullet = list.type == ListType::Bullet || list.type > ListType::LowerRoman;
  // Numbers that are too deep are refused, while bullets go on and are clamped to the deepest
  // level below.
  if (!IsNumbered(list) || (!bullet && list.level > kListLevels)) return std::nullopt;

  const TextFont& font = *source.number.font;
  FE_LISTLEVEL made;
  made.indents = {source.format.leftIndent, source.format.firstLineIndent};
  made.fontIndex = font.index;
  made.inUse = true;

  LevelLook& look = made.look;
  // The host counts levels from 1, the records from 0; a host level of 0 is taken as the first.
  look.level = static_cast<uint8_t>(std::clamp<int>(list.level, 1, kListLevels) - 1);
  look.separator = list.separator;
  // With another separator the indents stay out of the look, so paragraphs indented differently
  // can still share a level.
  if (look.separator == kTab) look.tabIndents = made.indents;
  look.size = font.height < 0 ? RoundToHalfPoints(-font.height) : HalfPoints(kDefaultFontHeight);
  look.color = source.number.color;
  look.shading = source.number.background;
  look.bold = font.weight >= kBoldWeight;
  if (bullet) {
    DescribeBullet(list, look);
  } else {
    DescribeNumber(source, texts, look);
  }
  return made;
}

FE_LISTLEVEL FE_LISTLEVEL::Unused(uint8_t level, bool bullet, StringPool& texts) {
  FE_LISTLEVEL made;
  // Level 2 gets a left indent of 1080 with 360 hanging.
  made.indents = {static_cast<int16_t>(kIndentStep * (level + 1)), -kIndentStep};
  made.look.level = level;
  made.look.type = bullet ? ListType::Bullet : ListType::Decimal;
  if (bullet) {
    made.look.bullet = kDefaultBullet;
  } else {
    made.look.suffix = texts.Intern(u".");
  }
  return made;
}

// With the prefix "(" and the suffix ")", level 1 gives "(%2)". The placeholder has a single
// digit, counted from 1.
std::u16string FE_LISTLEVEL::LevelText(const StringPool& texts) const {
  if (IsBullet()) return {look.bullet};
  std::u16string text(texts.Text(look.prefix));
  text += u'%';
  text += static_cast<char16_t>(u'1' + look.level);
  text += texts.Text(look.suffix);
  return text;
}

void FE_LISTDEF::ResetLevels(bool bullets, StringPool& texts) {
  for (uint8_t level = 0; level < kListLevels; ++level) {
    levels[level] = FE_LISTLEVEL::Unused(level, bullets, texts);
  }
}

// Null means that the list shows the level as its definition has it. The pointer lasts until the
// overrides change.
const FE_LISTLEVEL* FE_LIST::FindOverride(uint8_t level) const {
  const auto found = std::ranges::find_if(
      overrides, [level](const FE_LISTLEVEL& each) { return each.look.level == level; });
  return found == overrides.end() ? nullptr : &*found;
}

// Goes in before the first deeper level. A second override of one level would land behind the
// first, where FindOverride does not get to it.
void FE_LIST::AddOverride(const FE_LISTLEVEL& level) {
  const auto deeper = std::ranges::find_if(
      overrides, [&level](const FE_LISTLEVEL& each) { return each.look.level > level.look.level; });
  overrides.insert(deeper, level);
}

}  // namespace zq::fltexp
