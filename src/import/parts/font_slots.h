// Which of a run's four fonts a character is written in, and in which character set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "import/parts/code_page_table.h"
#include "import/parts/fonts.h"
#include "import/parts/theme.h"
#include "import/properties/run_props.h"

namespace zq {

// A host run has one slot: it must be closed before a character that gets another.
struct FontSlot {
  static constexpr uint8_t kNoCharset = 0xFF;

  FontIndex font = 0;
  CodePage codePage = 0;
  CodePageBits codePageBit = 0;
  uint8_t charset = kNoCharset;

  bool operator==(const FontSlot& other) const {
    return font == other.font && charset == other.charset;
  }
};

class FontSlotChooser {
 public:
  FontSlotChooser(const Fonts& fonts, const Theme& theme) : m_fonts(fonts), m_theme(theme) {}

  FontSlot FontSlotForChar(const FontSlot& current, const RunProps& props, char16_t unit);

  // How many units at the start of `text` stay in the slot `current`.
  size_t CountUnitsInSlot(const FontSlot& current, const RunProps& props, std::u16string_view text);

  // The slot of every character, when neither the script nor the character set can change it.
  std::optional<FontSlot> SlotOfEveryUnit(const FontSlot& current, const RunProps& props);

 private:
  // Runs mostly keep the fonts and the slot of the text before. Nothing else changes the answer
  // while text is written: the theme is read before any text, and a font's entry stays as it was
  // listed. The slot asked from counts whole, for a slot that stays is given back with its code
  // page.
  struct EveryUnitAnswer {
    bool known = false;
    bool complex = false;
    FontSlot current;
    decltype(RunProps::fonts) fonts{};  // equal bytes are equal fonts; others mostly differ
    std::optional<FontSlot> slot;

    bool Answers(const FontSlot& asker, const RunProps& props) const;
  };

  [[gnu::noinline]] std::optional<FontSlot> AnswerSlotOfEveryUnit(const FontSlot& current,
                                                                  const RunProps& props);
  std::optional<FontSlot> FindSlotOfEveryUnit(const FontSlot& current, const RunProps& props);

  FontIndex FontOf(const RunProps& props, Script script) const {
    return m_theme.FontOf(props.FontFor(script));
  }

  // The font of every character, when the run's properties leave no choice.
  std::optional<FontIndex> OnlyFont(const RunProps& props) const;
  FontIndex FontByScript(const RunProps& props, char16_t unit) const;
  FontSlot SlotInFont(const FontSlot& current, FontIndex font, char16_t unit);
  FontSlot AsciiSlotInFont(const FontSlot& current, FontIndex font);

  const Fonts& m_fonts;
  const Theme& m_theme;
  CodePageTable m_codePages;
  // The paragraph mark asks for it several times a paragraph, mostly in the same font. A font's
  // entry keeps its character set, so that the slot stays right.
  std::optional<FontSlot> m_lastAsciiSlot;
  EveryUnitAnswer m_lastEveryUnit;
};

}  // namespace zq
