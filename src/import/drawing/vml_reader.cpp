#include "import/drawing/vml_reader.h"

#include <algorithm>
#include <utility>

#include "frame/strings.h"
#include "import/drawing/vml_group.h"

namespace zq {
namespace {

bool IsUsable(const Shape& shape) {
  return !shape.IsDropped() && shape.frame.m_rect.width > 0 && shape.frame.m_rect.height > 0;
}

// A box that has a picture as its fill keeps its text instead.
bool IsInlinePicture(const Shape& shape) {
  return shape.frame.m_inlineCandidate && shape.frame.m_object && shape.content.Empty();
}

}  // namespace

void VmlReader::OnPictStart() {
  if (!IsTextBox(m_story.kind)) BeginVmlContainer();
}

void VmlReader::OnObjectStart() {
  BeginVmlContainer();
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::dxaOrig) m_origSize.x = ParseInt32(value);
    if (name == Attribute::dyaOrig) m_origSize.y = ParseInt32(value);
  }
}

void VmlReader::BeginVmlContainer() {
  m_inObject = m_sax.Current() == w::object;
  m_origSize = {};
  m_sax.SetElementHandlers(Handler<&VmlReader::OnVmlContainerChild>(this),
                           Handler<&VmlReader::OnVmlContainerEnd>(this));
}

void VmlReader::OnVmlContainerChild() {
  switch (m_sax.Current()) {
    case v::shapetype: m_shapeReader.OnVmlShapetype(); break;
    case v::shape:
    case v::rect: OnVmlShape(); break;
    case v::group:
      if (!m_inObject) OnVmlGroup();
      break;
    case v::textbox:
      if (!m_inObject) OnVmlTextbox();
      break;
    case o::OLEObject: OnOleObject(); break;
    default: break;
  }
}

// An object that is linked, or shown as an icon, stays a picture.
void VmlReader::OnOleObject() {
  if (m_hostFlags.Has(HostFlag::NoOleObjects)) return;
  std::optional<OleDrawAspect> aspect;
  std::optional<OleLinkKind> kind;
  std::u16string_view shapeId;
  XmlAttribute relationship;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    switch (attribute.id) {
      case Attribute::DrawAspect: aspect = FindValue<OleDrawAspect>(attribute.value); break;
      case Attribute::Type: kind = FindValue<OleLinkKind>(attribute.value); break;
      case Attribute::ShapeID: shapeId = attribute.value; break;
      case Attribute::id: relationship = attribute; break;
      default: break;
    }
  }
  if (shapeId.empty() || kind != OleLinkKind::Embed || aspect != OleDrawAspect::Content) return;
  const uint32_t index = m_pictures.ResolveOleObject(relationship);
  if (index != 0) m_oleObjects.try_emplace(shapeId, index);
}

void VmlReader::OnVmlContainerEnd() {
  LinkOleObjects();
  if (!m_inObject) {
    InsertPictShapes();
  } else if (!m_shapes.empty() && m_shapes.back().frame.m_object) {
    InsertInline(m_shapes.back());
  }
  m_shapes.clear();
  m_oleObjects.clear();
}

void VmlReader::LinkOleObjects() {
  for (Shape& shape : m_shapes) {
    const auto entry = m_oleObjects.find(shape.name);
    std::optional<DrawObject>& object = shape.frame.m_object;
    if (entry != m_oleObjects.end() && object) object->m_oleIndex = entry->second;
  }
}

void VmlReader::InsertPictShapes() {
  for (auto first = m_shapes.begin(); first != m_shapes.end();) {
    const auto end = std::find_if(first + 1, m_shapes.end(),
                                  [](const Shape& shape) { return shape.depth == 0; });
    if (IsInlinePicture(*first)) {
      InsertInline(*first);
    } else {
      m_drawings.InsertFloating({first, end});
    }
    first = end;
  }
}

void VmlReader::InsertInline(Shape& shape) {
  DrawObject object = std::move(shape.frame.m_object).value();
  const FrameRect& rect = shape.frame.m_rect;
  object.m_width = rect.width > 0 ? rect.width : m_origSize.x;
  object.m_height = rect.height > 0 ? rect.height : m_origSize.y;
  m_drawings.InsertInline(std::move(object), shape.name);
}

Shape& VmlReader::NewFrameRecord() {
  Shape& shape = m_shapes.emplace_back();
  shape.depth = static_cast<uint32_t>(m_openGroups.size());
  shape.flags.Set(ShapeFlag::Positioned, shape.depth != 0);
  return shape;
}

void VmlReader::OnVmlShape() {
  Shape& shape = NewFrameRecord();
  shape.flags.Set(ShapeFlag::InlineByDefault, m_sax.Current() == v::shape);
  m_shapeReader.ReadAttributes(shape);
  // A member's height is not in twips yet.
  const bool isTooTall = shape.depth == 0 && m_drawings.IsTooTallForHeader(shape.frame);
  if (!IsUsable(shape) || isTooTall) return m_shapes.pop_back();
  m_sax.SetElementHandlers(Handler<&VmlReader::OnVmlShapeChild>(this),
                           Handler<&VmlReader::OnVmlShapeEnd>(this));
}

void VmlReader::OnVmlTextbox() {
  Shape& shape = NewFrameRecord();
  m_shapeReader.ReadTextboxAttributes(shape);
  if (!IsUsable(shape)) return m_shapes.pop_back();
  m_sax.SetElementHandlers(Handler<&VmlReader::OnTextboxChild>(this),
                           Handler<&VmlReader::OnVmlShapeEnd>(this));
}

void VmlReader::OnVmlShapeEnd() {
  if (m_shapes.back().IsDropped()) return m_shapes.pop_back();
  m_drawings.FinishFrameGeometry(m_shapes.back());
}

void VmlReader::OnVmlGroup() {
  Shape& group = NewFrameRecord();
  group.flags.Set(ShapeFlag::Group);
  m_shapeReader.ReadAttributes(group);
  if (!IsUsable(group)) return m_shapes.pop_back();
  m_openGroups.push_back(m_shapes.size() - 1);
  m_sax.SetElementHandlers(Handler<&VmlReader::OnVmlGroupChild>(this),
                           Handler<&VmlReader::OnVmlGroupEnd>(this));
}

// Lines, curves, rectangles and the other drawn shapes have no counterpart in the host.
void VmlReader::OnVmlGroupChild() {
  switch (m_sax.Current()) {
    case v::group: OnVmlGroup(); break;
    case v::shape: OnVmlShape(); break;
    case v::shapetype: m_shapeReader.OnVmlShapetype(); break;
    default: m_shapeReader.OnVmlShapeChild(m_shapes[m_openGroups.back()]); break;
  }
}

void VmlReader::OnVmlGroupEnd() {
  const auto group = m_shapes.begin() + static_cast<ptrdiff_t>(m_openGroups.back());
  m_openGroups.pop_back();
  if (group + 1 == m_shapes.end()) return m_shapes.pop_back();
  m_drawings.FinishFrameGeometry(*group);
  if (group->depth != 0) return;

  FlattenGroup({group, m_shapes.end()});
  const auto isTooTall = [&](const Shape& member) {
    return !member.flags.Has(ShapeFlag::Group) && m_drawings.IsTooTallForHeader(member.frame);
  };
  m_shapes.erase(std::remove_if(group + 1, m_shapes.end(), isTooTall), m_shapes.end());
}

}  // namespace zq
