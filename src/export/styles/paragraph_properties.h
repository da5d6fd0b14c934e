// From the host's paragraph formats to the content of a w:pPr.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "hostdoc/host/tab_stops.h"
#include "hostdoc/records/formats.h"
#include "xml/markup_memory.h"
#include "xml/xml_writer.h"

namespace zq {

// What a w:numPr holds. A `numId` of 0 stands for no list.
struct ListReference {
  bool operator==(const ListReference&) const = default;

  uint32_t numId = 0;
  uint32_t level = 0;
};

constexpr bool IsNumbered(const ListBlock& list) { return list.type > ListType::None; }

struct ParagraphFormat {
  HostParaFormat host;
  ListReference list;
};

// Where a paragraph of a story stands; a style stands nowhere.
struct StoryPlace {
  int32_t textWidth = 0;  // places a tab stop at the right edge of the text
  TabCompletion tabs;     // what a reader adds to the stops that the paragraph names
};

// Some of a paragraph's tab stops, in order.
struct StopList {
  HostTabs tabs{};
  size_t count = 0;

  std::span<const HostTab> Stops() const { return std::span(tabs).first(count); }
};

// What a paragraph's tab stops come to against those of its style.
struct TabChoice {
  StopList stops;          // those to name
  bool unchanged = false;  // the style's stops, and none at the right edge: no w:tabs at all
};

// The tab stops that the last few paragraphs of a story had to name. A story has few paragraph
// formats, and working the stops out takes several times longer than looking them up.
class TabStopMemory {
 public:
  // Null when the stops of `format` against those of `inherited` in this place are not known.
  const TabChoice* Find(const HostParaFormat& format, const HostParaFormat& inherited,
                        const TabCompletion& completion) const;
  void Remember(const HostParaFormat& format, const HostParaFormat& inherited,
                const TabCompletion& completion, const TabChoice& choice);

 private:
  static constexpr size_t kRemembered = 4;

  // All that the choice depends on, and the choice.
  struct Entry {
    HostTabs own;
    HostTabs inherited;
    int16_t leftIndent = 0;
    int16_t firstLineIndent = 0;
    TabCompletion completion;
    TabChoice choice;

    bool Answers(const HostParaFormat& format, const HostParaFormat& inheritedFormat,
                 const TabCompletion& place) const;
  };

  std::array<std::optional<Entry>, kRemembered> m_entries;
  size_t m_next = 0;  // the entry to be replaced next
};

// What the paragraphs of one story remember of the work for those before them.
struct ParagraphMemory {
  // A paragraph's indents against those that it inherits.
  struct Indents {
    bool operator==(const Indents&) const = default;

    std::array<int16_t, 3> own{};
    std::array<int16_t, 3> inherited{};
  };

  TabStopMemory tabStops;
  // Most paragraphs of a list stand on one of a few of its levels, which also give their indents.
  MarkupMemory<ListReference, 4> numbering;
  MarkupMemory<Indents, 4> listIndents;
};

// Writes what differs from `inherited`, or everything when that is null. A style has no place, and
// loses a tab stop at the right edge of the text. `memory`, if given, serves the paragraphs of one
// story.
void WriteParaPropsXml(XmlElementNode pPr, const ParagraphFormat& format,
                       const HostParaFormat* inherited, const std::optional<StoryPlace>& place,
                       ParagraphMemory* memory = nullptr);

// Gives a w:ind its w:firstLine or, for a negative indent, its w:hanging.
void SetFirstLineIndent(XmlElementNode ind, int32_t indent);

}  // namespace zq
