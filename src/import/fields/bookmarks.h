#pragma once

#include <cstdint>
#include <set>

#include "frame/string_pool.h"
#include "import/fields/field_stack.h"
#include "import/story_state.h"
#include "import/text/text_writer.h"
#include "xml/sax_parser.h"

namespace zq {

// A bookmark reaches the host as a point at its start, so where it ends does not matter.
class Bookmarks {
 public:
  Bookmarks(SaxParser& sax, StoryState& story, FieldStack& fields, TextWriter& text)
      : m_sax(sax), m_story(story), m_fieldStack(fields), m_text(text) {}

  // For whatever a level of content does not read itself. All but the start of a bookmark is
  // dropped with its subtree: tracked changes, permissions, proofing marks and comment ranges.
  void OnMarkupElement();

 private:
  void OnBookmarkStart();
  bool Register(int32_t id, std::u16string_view name);
  void InsertMark(std::u16string_view name);

  SaxParser& m_sax;
  StoryState& m_story;
  FieldStack& m_fieldStack;
  TextWriter& m_text;

  // Of the whole document.
  std::set<int32_t> m_ids;  // a document could choose them to collide in a hash table
  StringPool m_names;
};

}  // namespace zq
