/*
 * Inserts inline objects as characters of the story, and floating shapes as an anchor in the story
 * plus entries in a frame list. That list and the recorded contents grow together, so one index
 * serves both. FinishFrameGeometry belongs before InsertFloating, which moves the shapes' frames
 * away.
 */
#include "import/drawing/drawings.h"

#include <utility>

#include "frame/numbers.h"

namespace zq {
namespace {

// A shape that was moved or positioned never qualifies. Otherwise it does if it is inline by
// default and not wrapped, or if both its axes start from the character.
bool IsInlineCandidate(const Shape& shape) {
  const FrameRecord& frame = shape.frame;
  const bool isMoved = frame.m_rect.left != 0 || frame.m_rect.top != 0;
  if (isMoved || shape.m_flags.Has(ShapeFlag::Positioned)) return false;
  if (shape.m_flags.Has(ShapeFlag::InlineByDefault) && !shape.m_flags.Has(ShapeFlag::Wrapped)) {
    return true;
  }
  return frame.m_horizontal.origin == FrameOrigin::Character &&
         frame.m_vertical.origin == FrameOrigin::Character;
}

}  // namespace

void Drawings::InsertInline(DrawObject&& object, std::u16string_view name,
                            std::u16string_view hyperlink) {
  // An object already inside a mark gets no link of its own.
  const bool isLink = !hyperlink.empty() && !m_fieldStack.HasMark();
  if (isLink) {
    m_text.ApplyCharFormat();
    m_story.builder.AddMark({m_fieldStack.BeginMark(MarkType::LinkTarget), 0, hyperlink});
  }
  // The object's character has to lie between the start and the end of the link's mark.
  object.m_position = m_text.InsertObjectChar();
  if (isLink) m_fieldStack.EndMark();

  object.m_nameId = RegisterIdBookmark(name);
  m_story.builder.AddObject(std::move(object));
}

// Needs at least one shape. The anchor counts frames from 1 and is made before they are added:
// with three frames in the list and two shapes, it names frame 4, which gets a member count of 1.
void Drawings::InsertFloating(std::span<Shape> shapes) {
  m_story.builder.AddFrameAnchor({m_sections.CurrentIndex(), m_story.builder.Length() + 1,
                                  Narrow<uint32_t>(m_frameList.size() + 1)});
  shapes.front().frame.m_memberCount = Narrow<uint32_t>(shapes.size() - 1);
  for (Shape& shape : shapes) {
    shape.frame.m_nameId = RegisterIdBookmark(shape.name);
    m_frameList.push_back(std::move(shape.frame));
    m_contents.push_back(std::move(shape.m_content));
  }
}

void Drawings::FinishFrameGeometry(Shape& shape) const {
  FrameRecord& frame = shape.frame;
  frame.m_inlineCandidate = IsInlineCandidate(shape);
  // Other programs do not wrap a header's text, whatever its frames say.
  if (m_story.m_storyKind == StoryKind::HeaderFooter && !m_settings.writtenByThisFilter) {
    frame.m_wrap = FrameWrap::None;
  }
  // Comes after the header rule, so that frames which lost their wrapping there lose their
  // distances too.
  if (frame.m_wrap == FrameWrap::None) frame.m_wrapDist = {};
  if (!shape.m_flags.Has(ShapeFlag::Filled) || !IsRgb(frame.m_fillColour)) {
    frame.m_fillColour = kNoBackground;
  }
}

bool Drawings::IsTooTallForHeader(const FrameRecord& frame) const {
  return m_story.m_storyKind == StoryKind::HeaderFooter &&
         frame.m_rect.height >= m_sections.Current().pageHeight / 2;
}

// Leaves the entry empty, so a second call for the same index gives nothing.
XmlEvents Drawings::TakeContent(size_t index) { return std::exchange(m_contents[index], {}); }

uint32_t Drawings::RegisterIdBookmark(std::u16string_view name) {
  if (!m_capabilities.Has(Capability::ObjectNames)) return 0;
  return m_story.m_stringPool.Intern(ParseIdBookmarkName(name));
}

}  // namespace zq
