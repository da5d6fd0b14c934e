#pragma once

#include <vector>

#include "frame/repetition_budget.h"
#include "hostdoc/emission/emission_context.h"
#include "hostdoc/emission/main_text.h"
#include "hostdoc/objects/object_records.h"
#include "import/fields/field_stack.h"
#include "import/sections/sections.h"
#include "import/story_state.h"
#include "import/text/paragraphs.h"
#include "import/text/story_reader.h"

namespace zq {

// Turns the XML of each story into chunks. The XML is given up before the chunks are made.
class Stories {
 public:
  Stories(Capabilities capabilities, StoryState& story, Sections& sections, FieldStack& fields,
          Paragraphs& paragraphs, StoryReader& reader, ObjectRecordWriter& objects)
      : m_capabilities(capabilities),
        m_story(story),
        m_sections(sections),
        m_fieldStack(fields),
        m_paragraphs(paragraphs),
        m_reader(reader),
        m_objects(objects) {}

  // The main text begins with its pre-scan; its content is read once styles and lists are known.
  void PrescanMainText(const XmlEvents& events, const PartRelationships& rels);
  MainText ImportMainText(XmlEvents events);

  // For the current section. One chunk, or an empty one when the part has another root.
  StoryRecord ImportHeaderFooter(const XmlEvents& events, ElementId root,
                                 const PartRelationships& rels);

  // For the current section; `textWidth` is in twips. `rels` are those of the part that holds the
  // box.
  std::vector<StoryRecord> ImportTextBox(const XmlEvents& events, StoryKind kind, int32_t textWidth,
                                         const PartRelationships& rels);

 private:
  void OnBodyEnd();
  EmissionContext FinishStory();
  std::vector<StoryRecord> FlushStory();

  Capabilities m_capabilities;
  StoryState& m_story;
  Sections& m_sections;
  FieldStack& m_fieldStack;
  Paragraphs& m_paragraphs;
  StoryReader& m_reader;
  ObjectRecordWriter& m_objects;
  RepetitionBudget m_markBudget;
};

}  // namespace zq
