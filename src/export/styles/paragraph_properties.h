// From the host's paragraph formats to the content of a w:pPr.
#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/host/tab_stops.h"
#include "hostdoc/records/formats.h"
#include "xml/xml_writer.h"

namespace zq {

// What a w:numPr holds. A `numId` of 0 stands for no list.
struct ListReference {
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

// Writes what differs from `inherited`, or everything when that is null. A style has no place, and
// loses a tab stop at the right edge of the text.
void WriteParaPropsXml(XmlElementNode pPr, const ParagraphFormat& format,
                       const HostParaFormat* inherited, const std::optional<StoryPlace>& place);

// Gives a w:ind its w:firstLine or, for a negative indent, its w:hanging.
void SetFirstLineIndent(XmlElementNode ind, int32_t indent);

}  // namespace zq
