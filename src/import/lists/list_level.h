#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/string_pool.h"
#include "hostdoc/records/formats.h"
#include "import/styles/tokens.h"
#include "xml/value_lists.h"

namespace zq {

inline constexpr size_t kPlaceholderLength = 2;

// Both fall back on digits, for a name that we lack and for a format that the host lacks.
NumberFormat NumFmtFromName(std::u16string_view name);
ListType ListTypeOf(NumberFormat format);

// What stands on one side of a number. The host takes a text only when a character will not do.
struct NumberAffix {
  char16_t character = 0;  // the one next to the number
  uint32_t textId = 0;     // in the import's strings; 0 for fewer than two characters
};

// Both are empty for an empty text.
NumberAffix MakePrefix(std::u16string_view text, StringPool& strings);
NumberAffix MakeSuffix(std::u16string_view text, StringPool& strings);

// The level, from 0, whose number goes in at the start of `text`: "%1" to "%9".
std::optional<uint32_t> PlaceholderAt(std::u16string_view text);
// The index of the first one, of `level` or of any.
std::optional<size_t> FindPlaceholder(std::u16string_view text, std::optional<uint32_t> level = {});
std::u16string_view AfterLastPlaceholder(std::u16string_view text);

// Where a level stands in counting its paragraphs.
struct LevelCounter {
  static constexpr uint32_t kNeverRestarts = 0x7FFFFFFF;

  int64_t value = 1;
  bool counted = false;  // the next paragraph gets the next number
  bool skipped = false;  // a deeper level came while this one had no paragraph
  // The shallowest level, from 1, that has had a paragraph since this one's last; 0 for none.
  uint32_t restartMark = 0;
};

// One w:lvl.
struct ListLevelRec {
  uint32_t ilvl = 0;
  uint32_t lvlRestart = 0;  // restarts after this level, from 1, or a shallower one; 0: never
  int32_t start = 1;
  NumberFormat numFmt = NumberFormat::Decimal;
  uint8_t separator = kTab;
  bool legal = false;  // decimal, whatever the format says
  std::u16string lvlText;
  std::span<const Token> paraTokens;  // both in Numbering::tokenLists
  std::span<const Token> runTokens;

  // What AnalyzeLevelText finds.
  std::optional<size_t> ownPlaceholder;  // the index of its '%'
  bool multiLevel = false;               // the number of a higher level comes first
  NumberAffix prefix;
  NumberAffix suffix;

  LevelCounter counter;

  NumberFormat Format() const { return legal ? NumberFormat::Decimal : numFmt; }
  bool IsNumbered() const {
    return Format() != NumberFormat::Bullet && Format() != NumberFormat::None;
  }
  std::u16string_view TextBeforeNumber() const;

  void AnalyzeLevelText(StringPool& strings);
  void AnalyzeMultiLevelText(StringPool& strings);
  void ResetCounter() { counter = {.value = start}; }
};

}  // namespace zq
