#pragma once

#include <cstddef>

#include "frame/recent_results.h"
#include "frame/same_bytes.h"
#include "import/current_format.h"
#include "import/lists/lists.h"
#include "import/parts/settings.h"
#include "import/sections/sections.h"
#include "import/story_state.h"
#include "import/styles/format_reader.h"
#include "import/styles/para_format.h"
#include "import/styles/style_sheet.h"
#include "import/text/text_writer.h"

namespace zq {

// The life of a paragraph: its format is settled before its first run, and its mark is written,
// left out or made the end of a section or of the story.
class Paragraphs {
 public:
  Paragraphs(const DocumentSettings& settings, const StyleSheet& styles, StoryState& story,
             Sections& sections, CurrentFormat& format, FormatReader& formatReader, Lists& lists,
             TextWriter& text)
      : m_settings(settings),
        m_styles(styles),
        m_story(story),
        m_sections(sections),
        m_format(format),
        m_formatReader(formatReader),
        m_lists(lists),
        m_text(text) {}

  void BeginParagraph();
  void OnParaPropsEnd();

  // w:sectPr among the paragraph's properties: the section that they describe ends with it.
  void OnSectionProps() { m_hasSectionProps = true; }

  // For a paragraph without w:pPr; does nothing once the format is settled.
  void SettleFormat();

  void OnParagraphEnd(bool lastOfStory, bool lastOfCell);

  // For a table cell that ends without a paragraph of its own.
  void InsertEmptyParagraph();

  // Writes the end mark in a paragraph of its own, unless the last paragraph carries it.
  void EndStory();

 private:
  bool EndsSection() const;
  bool IsEmpty() const { return m_story.builder.Length() == m_story.builder.ParagraphEnd(); }
  ParagraphPlace Place() const;
  void MakeParaFormat();

  void InsertParagraphMark();
  void InsertEndMark();
  void InsertParagraph();

  const DocumentSettings& m_settings;
  const StyleSheet& m_styles;
  StoryState& m_story;
  Sections& m_sections;
  CurrentFormat& m_format;
  FormatReader& m_formatReader;
  Lists& m_lists;
  TextWriter& m_text;
  bool m_settled = false;
  bool m_hasSectionProps = false;

  // What a paragraph's format but for its list block is made of. The settings are read before
  // any story, and stay.
  struct FormatProbe;
  struct FormatSource {
    ParaProps props;
    ParagraphPlace place;

    FormatSource& operator=(const FormatProbe& probe);
  };
  // Looks at the properties in place, without copying their tab stops.
  struct FormatProbe {
    const ParaProps& props;
    const ParagraphPlace& place;

    bool operator==(const FormatSource& source) const {
      return SameBytes<ParaValues>(props, source.props) && place == source.place &&
             props.tabs == source.props.tabs;
    }
  };
  // Enough for the levels of a list.
  static constexpr size_t kRecentParaFormats = 4;
  RecentResults<FormatSource, HostParaFormat, kRecentParaFormats> m_recentFormats;
};

}  // namespace zq
