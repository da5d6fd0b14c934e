#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/recent_results.h"
#include "frame/same_bytes.h"
#include "import/current_format.h"
#include "import/fields/field_stack.h"
#include "import/parts/font_slots.h"
#include "import/story_state.h"
#include "import/styles/char_format.h"
#include "import/styles/style_sheet.h"
#include "import/text/font_ids.h"

namespace zq {

// Puts characters into the story and closes runs over them, in the current format and mark.
class TextWriter {
 public:
  TextWriter(Fonts& fonts, const Theme& theme, FontSlotChooser& slots, const StyleSheet& styles,
             StoryState& story, CurrentFormat& format, FieldStack& fields)
      : m_fonts(fonts),
        m_theme(theme),
        m_slots(slots),
        m_styles(styles),
        m_story(story),
        m_format(format),
        m_fieldStack(fields) {}

  // Not in hidden text, a field's instruction or a dropped result. In line, for it is asked for
  // every text, and most text is neither hidden nor in a field.
  bool MayInsertText() {
    if (m_format.m_runProps.flags.Has(RunFlag::Hidden)) return false;
    return !m_fieldStack.Current() || MayInsertInField(*m_fieldStack.Current());
  }

  // These do nothing unless MayInsertText. An empty `font` and a `size` of 0 are those of the text.
  void InsertRunText(std::u16string_view text);
  // Text as it was read, valid UTF-8. Most of it is widened straight into the story.
  void InsertReadText(std::string_view validUtf8);
  void InsertSymbol(char16_t character, std::u16string_view font, uint32_t size);

  // Without asking, and leaving the last run open.
  void AppendText(std::u16string_view text);

  // The character that stands for an inline object; returns its position.
  Position InsertObjectChar();

  // Closes a run over the characters that have none yet.
  void ApplyCharFormat();
  // The same, but a current mark or a story without runs gets a run even without characters.
  void ForceCharFormat();

  // Chooses the font for `unit`; the open run is closed when that is another one.
  void FontSlotForChar(char16_t unit);
  void SelectParagraphFont() { FontSlotForChar(u'\r'); }

 private:
  bool MayInsertInField(FieldStackEntry& field);
  void InsertAllowedText(std::u16string_view text);
  void AppendInSlots(std::u16string_view text);
  void EnterSlot(const FontSlot& slot);
  void CloseRun();
  RunAttributes FormatOfRun();  // without the mark
  uint32_t FontIdOf(const FontChoice& choice);
  void ContinueFieldMark(FieldStackEntry& field);

  Fonts& m_fonts;
  const Theme& m_theme;
  FontSlotChooser& m_slots;
  const StyleSheet& m_styles;
  StoryState& m_story;
  CurrentFormat& m_format;
  FieldStack& m_fieldStack;

  FontSlot m_slot;
  // Both kept for their capacity.
  std::u16string m_capitals;
  std::u16string m_widened;

  // What a run's format is made of.
  struct RunProbe;
  struct RunSource {
    RunProps props;
    FontSlot slot;
    uint32_t paragraphStyle = 0;

    RunSource& operator=(const RunProbe& probe);
  };
  // Looks at the properties in place, without copying them. Equal bytes mean equal properties,
  // and padding that differs only costs a new format; a whole comparison would cost about as much
  // as the format. Words mostly take turns among plain, bold and italic, which the flags tell
  // apart before the bytes are compared. In line, for it is asked for every run.
  struct RunProbe {
    const RunProps& props;
    const FontSlot& slot;
    uint32_t paragraphStyle = 0;

    bool operator==(const RunSource& source) const {
      return props.flags == source.props.flags && SameBytes(props, source.props) &&
             paragraphStyle == source.paragraphStyle && slot == source.slot;
    }
  };
  // Enough for plain, bold and italic words and a heading's.
  static constexpr size_t kRecentRunFormats = 4;
  RecentResults<RunSource, RunAttributes, kRecentRunFormats> m_recentRuns;
  FontIds m_fontIds;
};

}  // namespace zq
