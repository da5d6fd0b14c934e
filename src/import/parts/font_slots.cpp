#include "import/parts/font_slots.h"

#include <algorithm>
#include <iterator>

#include "frame/same_bytes.h"

namespace zq {
namespace {

constexpr char16_t kFirstBeyondAscii = 0x80;
constexpr char16_t kFirstBeyondControls = 0xA0;

// Many characters exist in both Western and East Asian fonts. They are Western, unless the run
// hints at East Asia and the rule says otherwise.
enum class Rule : uint8_t {
  Ascii,
  HighAnsi,
  EastAsia,
  ByHint,
  Latin1,         // by the two lists below
  LatinExtended,  // when the language or the East Asian font is Chinese
  ByChinese,      // when the language is
};

struct Block {
  char16_t first = 0;  // it ends where the next begins
  Rule rule = Rule::Ascii;
};

constexpr Block kBlocks[] = {
    {0x0000, Rule::Ascii},         {0x0080, Rule::HighAnsi},  {0x00A0, Rule::Latin1},
    {0x0100, Rule::LatinExtended}, {0x02B0, Rule::ByHint},    {0x0500, Rule::HighAnsi},
    {0x0590, Rule::Ascii},         {0x07C0, Rule::HighAnsi},  {0x1100, Rule::EastAsia},
    {0x1200, Rule::HighAnsi},      {0x1E00, Rule::ByChinese}, {0x1F00, Rule::HighAnsi},
    {0x2000, Rule::ByHint},        {0x27C0, Rule::HighAnsi},  {0x2E80, Rule::ByHint},
    {0x2F00, Rule::EastAsia},      {0x2FE0, Rule::HighAnsi},  {0x2FF0, Rule::EastAsia},
    {0x31A0, Rule::HighAnsi},      {0x3200, Rule::EastAsia},  {0x4DC0, Rule::HighAnsi},
    {0x4E00, Rule::EastAsia},      {0x9FB0, Rule::HighAnsi},  {0xA000, Rule::EastAsia},
    {0xA4D0, Rule::HighAnsi},      {0xAC00, Rule::EastAsia},  {0xD7B0, Rule::HighAnsi},
    {0xD800, Rule::EastAsia},      {0xE000, Rule::ByHint},    {0xF900, Rule::EastAsia},
    {0xFB00, Rule::ByHint},        {0xFB1D, Rule::Ascii},     {0xFE00, Rule::HighAnsi},
    {0xFE30, Rule::EastAsia},      {0xFE70, Rule::Ascii},     {0xFEFF, Rule::HighAnsi},
    {0xFF00, Rule::EastAsia},      {0xFFF0, Rule::HighAnsi},
};

constexpr std::u16string_view kEastAsianSigns =
    u"\xA1\xA4\xA7\xA8\xAA\xAD\xAF\xB0\xB1\xB2\xB3\xB4\xB6\xB7\xB8\xB9\xBA\xBC\xBD\xBE\xBF\xD7\xF7";
constexpr std::u16string_view kPinyinVowels = u"\xE0\xE1\xE8\xE9\xEA\xEC\xED\xF2\xF3\xF9\xFA\xFC";

Rule RuleOf(char16_t unit) {
  if (unit < kFirstBeyondAscii) return Rule::Ascii;
  const Block* next = std::partition_point(std::begin(kBlocks), std::end(kBlocks),
                                           [&](const Block& block) { return block.first <= unit; });
  return std::prev(next)->rule;
}

bool IsOneOf(char16_t unit, std::u16string_view units) {
  return units.find(unit) != std::u16string_view::npos;
}

bool FollowsHint(Rule rule, char16_t unit, Lcid language, uint8_t eastAsianCharset) {
  const bool chinese = language == kTraditionalChinese || language == kSimplifiedChinese;
  switch (rule) {
    case Rule::ByHint: return true;
    case Rule::ByChinese: return chinese;
    case Rule::Latin1:
      return IsOneOf(unit, kEastAsianSigns) || (chinese && IsOneOf(unit, kPinyinVowels));
    case Rule::LatinExtended:
      return chinese || eastAsianCharset == kSimplifiedChineseCharset ||
             eastAsianCharset == kTraditionalChineseCharset;
    default: return false;
  }
}

FontSlot MakeSlot(FontIndex font, const CodePageRow& row) {
  return {font, row.codePage, row.bit, row.charset};
}

// A complex-script or right-to-left run writes every character in its complex font.
bool TakesComplexFont(const RunProps& props) {
  // Made once, for a list of flags is otherwise gone through at every character.
  static constexpr Flags<RunFlag> kComplexFlags{RunFlag::ComplexScript, RunFlag::RightToLeft};
  return props.flags.Has(kComplexFlags);
}

}  // namespace

FontSlot FontSlotChooser::FontSlotForChar(const FontSlot& current, const RunProps& props,
                                          char16_t unit) {
  // An ASCII character is written in the ASCII font, or the complex one, whatever the other fonts
  // are. The paragraph mark is such a character, and its slot is chosen several times a paragraph.
  if (unit < kFirstBeyondAscii) {
    const Script script = TakesComplexFont(props) ? Script::Complex : Script::Ascii;
    return AsciiSlotInFont(current, FontOf(props, script));
  }
  const std::optional<FontIndex> only = OnlyFont(props);
  return SlotInFont(current, only ? *only : FontByScript(props, unit), unit);
}

// All of ASCII has one slot in a font, whichever slot it comes from: a font of its own character
// set makes the same slot every time, and any other font the Western one.
FontSlot FontSlotChooser::AsciiSlotInFont(const FontSlot& current, FontIndex font) {
  if (!m_lastAsciiSlot || m_lastAsciiSlot->font != font) {
    m_lastAsciiSlot = SlotInFont(current, font, u' ');
  }
  return *m_lastAsciiSlot;
}

size_t FontSlotChooser::CountUnitsInSlot(const FontSlot& current, const RunProps& props,
                                         std::u16string_view text) {
  if (const std::optional<FontSlot> every = SlotOfEveryUnit(current, props)) {
    return *every == current ? text.size() : 0;
  }

  // All of ASCII gets the same slot. Text mostly repeats the few other characters that it has,
  // so the last one that stays is not looked up again.
  const bool asciiStays = FontSlotForChar(current, props, u' ') == current;
  char16_t lastStaying = 0;  // ASCII, so it stands for none yet
  const auto leaver = std::find_if_not(text.begin(), text.end(), [&](char16_t unit) {
    if (unit < kFirstBeyondAscii) return asciiStays;
    if (unit == lastStaying) return true;
    if (FontSlotForChar(current, props, unit) != current) return false;
    lastStaying = unit;
    return true;
  });
  return static_cast<size_t>(leaver - text.begin());
}

// Asked for every text, and mostly answered as the last time. The answer is worked out apart, so
// that giving it back again saves no registers.
std::optional<FontSlot> FontSlotChooser::SlotOfEveryUnit(const FontSlot& current,
                                                         const RunProps& props) {
  if (m_lastEveryUnit.Answers(current, props)) return m_lastEveryUnit.slot;
  return AnswerSlotOfEveryUnit(current, props);
}

bool FontSlotChooser::EveryUnitAnswer::Answers(const FontSlot& asker, const RunProps& props) const {
  return known && asker.font == current.font && asker.charset == current.charset &&
         asker.codePage == current.codePage && asker.codePageBit == current.codePageBit &&
         complex == TakesComplexFont(props) && SameBytes(fonts, props.fonts);
}

std::optional<FontSlot> FontSlotChooser::AnswerSlotOfEveryUnit(const FontSlot& current,
                                                               const RunProps& props) {
  m_lastEveryUnit = {true, TakesComplexFont(props), current, props.fonts,
                     FindSlotOfEveryUnit(current, props)};
  return m_lastEveryUnit.slot;
}

// One font that has a character set of its own, or no signature to choose another by, leaves the
// characters no choice.
std::optional<FontSlot> FontSlotChooser::FindSlotOfEveryUnit(const FontSlot& current,
                                                             const RunProps& props) {
  const std::optional<FontIndex> only = OnlyFont(props);
  if (!only) return std::nullopt;
  const FontEntry& entry = m_fonts[*only];
  if (entry.record.charset == kAnsiCharset && entry.signature) return std::nullopt;
  return SlotInFont(current, *only, u' ');
}

std::optional<FontIndex> FontSlotChooser::OnlyFont(const RunProps& props) const {
  if (TakesComplexFont(props)) return FontOf(props, Script::Complex);
  const FontIndex ascii = FontOf(props, Script::Ascii);
  const bool uniform = FontOf(props, Script::EastAsia) == m_fonts.DefaultFont() &&
                       FontOf(props, Script::HighAnsi) == ascii;
  return uniform ? std::optional(ascii) : std::nullopt;
}

FontIndex FontSlotChooser::FontByScript(const RunProps& props, char16_t unit) const {
  const Rule rule = RuleOf(unit);
  if (rule == Rule::Ascii) return FontOf(props, Script::Ascii);
  const FontIndex eastAsian = FontOf(props, Script::EastAsia);
  const bool isEastAsian =
      rule == Rule::EastAsia ||
      (props.hint == FontHint::EastAsia &&
       FollowsHint(rule, unit, props.eastAsianLanguage, m_fonts[eastAsian].record.charset));
  return isEastAsian ? eastAsian : FontOf(props, Script::HighAnsi);
}

FontSlot FontSlotChooser::SlotInFont(const FontSlot& current, FontIndex font, char16_t unit) {
  const FontEntry& entry = m_fonts[font];
  const uint8_t charset = entry.record.charset;
  const bool sameFont = font == current.font;
  if (charset != kAnsiCharset) {
    if (sameFont && charset == current.charset) return current;
    return MakeSlot(font, m_codePages.CharsetToCodePage(charset));
  }

  // A font without a character set of its own gets one that has the character, as far as its
  // signature allows.
  const FontSlot western = MakeSlot(font, kWesternCodePage);
  if (unit < kFirstBeyondControls || !entry.signature) return western;
  const CodePageBits candidates = CharCodePageMask(unit) & entry.signature->codePages.front();
  if (sameFont && (candidates & current.codePageBit) != 0) return current;
  if (candidates == 0 || (candidates & western.codePageBit) != 0) return western;
  return MakeSlot(font, m_codePages.ChooseAmong(candidates).value_or(kWesternCodePage));
}

}  // namespace zq
