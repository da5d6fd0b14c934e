#pragma once

#include "import/fields/field_stack.h"
#include "import/fields/fields.h"
#include "import/fields/form_field_reader.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads the three forms of a field: w:fldChar with w:instrText, w:fldSimple and w:hyperlink.
class FieldReader {
 public:
  FieldReader(SaxParser& sax, const StoryState& story, FieldStack& stack, Fields& fields,
              TextWriter& text)
      : m_sax(sax), m_story(story), m_fieldStack(stack), m_fields(fields), m_text(text) {}

  void OnFldChar();
  void SelectCharactersHandler();

  // `content` reads the children, unless the result is dropped.
  void OnFldSimple(ElementHandler content);
  void OnHyperlink(ElementHandler content);

 private:
  void BeginComplexField();
  void OnFldCharChild();
  void AppendCharacters(std::u16string_view characters);
  void FinishInstruction();
  std::optional<HyperlinkProps> ReadHyperlinkProps();
  void ReadResult(ElementHandler content);

  SaxParser& m_sax;
  const StoryState& m_story;
  FieldStack& m_fieldStack;
  Fields& m_fields;
  TextWriter& m_text;
  FormFieldReader m_forms{m_sax};
};

}  // namespace zq
