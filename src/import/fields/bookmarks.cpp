#include "import/fields/bookmarks.h"

#include "hostdoc/host/object_names.h"

namespace zq {

void Bookmarks::OnMarkupElement() {
  if (m_sax.Current() == w::bookmarkStart) OnBookmarkStart();
}

void Bookmarks::OnBookmarkStart() {
  std::optional<int32_t> id;
  std::u16string_view name;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::id) id = ParseInt32(attribute.value);
    if (attribute.id == Attribute::name) name = attribute.value;
  }
  if (!id || name.empty() || !Register(*id, name)) return;
  if (m_fieldStack.HasMark() || IsHiddenBookmarkName(name) || m_story.endMarkWritten) return;
  InsertMark(name);
}

// False when the id or the name is taken.
bool Bookmarks::Register(int32_t id, std::u16string_view name) {
  // One search of the tree serves to look for the id and to add it.
  const auto [at, isNewId] = m_ids.insert(id);
  if (!isNewId) return false;
  const size_t known = m_names.Count();
  if (m_names.Intern(name) > known) return true;
  m_ids.erase(at);
  return false;
}

void Bookmarks::InsertMark(std::u16string_view name) {
  m_text.ApplyCharFormat();
  const CharRun* last = m_story.builder.LastRun();
  const bool atEmptyRun = last && last->length == 0;
  if (atEmptyRun && last->attributes.mark.id != 0) return;

  const MarkRef mark = m_fieldStack.BeginMark(MarkType::Bookmark);
  if (atEmptyRun) {
    m_story.builder.SetLastRunMark(mark);
  } else {
    m_text.ForceCharFormat();
  }
  m_story.builder.AddMark({mark, 0, name});
  m_fieldStack.EndMark();
}

}  // namespace zq
