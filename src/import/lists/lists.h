#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "import/current_format.h"
#include "import/lists/list_counter.h"
#include "import/parts/font_slots.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"

namespace zq {

// Turns a paragraph's list and level into the list block of its host format.
class Lists {
 public:
  Lists(Capabilities capabilities, const Fonts& fonts, FontSlotChooser& slots, Numbering& numbering,
        StoryState& story, CurrentFormat& format, TextWriter& text)
      : m_capabilities(capabilities),
        m_fonts(fonts),
        m_slots(slots),
        m_story(story),
        m_format(format),
        m_text(text),
        m_counter(numbering) {}

  // For the current paragraph, which also takes the level's indents. A level that shows no number
  // puts its text into the story.
  void ApplyNumbering();

  // The block of a style's first paragraph; `paraProps` takes the level's indents.
  ListBlock NumberStyle(ParaProps& paraProps, const RunProps& runProps);

  // Every header and footer counts from the start.
  void ResetStoryState();

 private:
  // The host counts on by itself through the paragraphs that continue a run of numbers.
  struct NumberRun {
    std::optional<uint32_t> abstractNumId;
    uint16_t first = 0;
    std::optional<uint16_t> last;
  };
  using RunsByType = std::array<NumberRun, kListTypeCount>;

  ListBlock MakeBlock(const ListItem& item, const RunProps& runProps, Toggle toggle);
  void SetAffixes(ListBlock& block, const ListItem& item);
  NumberAffix PrefixAfterParent(const ListLevelRec& level, const ListLevelRec& parent);
  void SetBullet(ListBlock& block, const ListLevelRec& level, const RunProps& runProps,
                 Toggle toggle);
  const FontRecord& SelectListFont(const RunProps& props, char16_t character);
  void ContinueOrRestart(ListBlock& block, const ListItem& item);
  void InsertLevelText(const ListLevelRec& level);

  Capabilities m_capabilities;
  const Fonts& m_fonts;
  FontSlotChooser& m_slots;
  StoryState& m_story;
  CurrentFormat& m_format;
  TextWriter& m_text;
  ListCounter m_counter;
  std::array<RunsByType, kListLevels> m_runs{};
  // Of each level, the list types that may hold a run, one bit each: a document's lists use one
  // or two of them, and every paragraph clears the runs of the levels below its own.
  std::array<uint8_t, kListLevels> m_typesInUse{};
  static_assert(kListTypeCount <= 8);
  // The levels from the first that may hold a run; those beyond are clear.
  size_t m_levelsInUse = 0;
};

}  // namespace zq
