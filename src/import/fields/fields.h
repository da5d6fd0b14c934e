#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "hostdoc/host/host_options.h"
#include "import/current_format.h"
#include "import/fields/field_data.h"
#include "import/fields/field_stack.h"
#include "import/sections/sections.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"
#include "package/link_resolver.h"

namespace zq {

// Decides what the host receives for a field besides the text of its result: the field itself when
// the host asked for its type, else a link, a page number, a symbol or nothing.
class Fields {
 public:
  Fields(const HostOptions& options, const LinkResolver& links, const Sections& sections,
         StoryState& story, CurrentFormat& format, FieldStack& stack, TextWriter& text);

  // For the innermost field, once its instruction is complete.
  void ParseFieldInstruction(const FormFieldData& form);
  void MarkHyperlink(const HyperlinkProps& link);
  void CloseFieldContext();

 private:
  void ReadHostFieldNames();
  bool IsFieldKept(const FieldStackEntry& field) const;

  void MarkHostField(FieldStackEntry& field, std::u16string_view data);
  void CarryOut(FieldStackEntry& field, std::u16string_view arguments);
  void MarkLinkField(FieldStackEntry& field, std::u16string_view arguments);
  void MarkLink(FieldStackEntry& field, std::u16string_view target, std::u16string_view location);
  void InsertPageNumberMark(ListType type);
  void AlignToFrame();
  void CarryMarkOfEmptyResult();

  const HostOptions& m_options;
  const LinkResolver& m_links;
  const Sections& m_sections;
  StoryState& m_story;
  CurrentFormat& m_format;
  FieldStack& m_fieldStack;
  TextWriter& m_text;
  std::bitset<kFieldTypeCount> m_keepFieldTypes;
  std::u16string m_linkText;  // of the last link; one buffer serves them all
};

}  // namespace zq
