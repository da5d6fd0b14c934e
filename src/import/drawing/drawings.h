#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "hostdoc/frames/frame_record.h"
#include "import/drawing/shape.h"
#include "import/fields/field_stack.h"
#include "import/parts/settings.h"
#include "import/sections/sections.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"

namespace zq {

// Puts finished drawings into the story, and keeps the frames of all stories until they are placed.
class Drawings {
 public:
  Drawings(Capabilities capabilities, const DocumentSettings& settings, const Sections& sections,
           StoryState& story, FieldStack& fields, TextWriter& text)
      : m_capabilities(capabilities),
        m_settings(settings),
        m_sections(sections),
        m_story(story),
        m_fieldStack(fields),
        m_text(text) {}

  // The object becomes a link to `hyperlink`, unless that is empty or it has a mark already.
  void InsertInline(DrawObject&& object, std::u16string_view name,
                    std::u16string_view hyperlink = {});

  // Anchors the first shape at the next character; the others are its members. They are moved from.
  void InsertFloating(std::span<Shape> shapes);

  // Settles what depends on several attributes and children of a shape.
  void FinishFrameGeometry(Shape& shape) const;

  // Such a frame is a watermark, which in the host would push the text off the page.
  bool IsTooTallForHeader(const FrameRecord& frame) const;

  std::span<FrameRecord> FrameList() { return m_frameList; }

  // The recorded text of the frame at this index of the list; empty when it is no text box.
  XmlEvents TakeContent(size_t index);

 private:
  uint32_t RegisterIdBookmark(std::u16string_view name);

  Capabilities m_capabilities;
  const DocumentSettings& m_settings;
  const Sections& m_sections;
  StoryState& m_story;
  FieldStack& m_fieldStack;
  TextWriter& m_text;

  std::vector<FrameRecord> m_frameList;
  std::vector<XmlEvents> m_contents;  // one for each frame
};

}  // namespace zq
