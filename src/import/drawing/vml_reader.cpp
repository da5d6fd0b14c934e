/*
 * Collects the shapes of one w:pict or w:object in m_shapes and passes them to Drawings when the
 * container ends. The start of each element installs the handlers for its children and its end,
 * and a shape is already in the list while its children are read, so it can be taken out again if
 * it proves useless. The list is flat: a group comes before its members, and m_depth tells how
 * they nest. Embedded objects are noted by shape id and joined to their shapes at the end. The
 * outermost group is flattened when it closes, before anything is inserted.
 */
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
  return shape.frame.m_inlineCandidate && shape.frame.m_object && shape.m_content.Empty();
}

// One o:OLEObject.
struct OleObjectRec {
  std::u16string_view shapeId;
  std::optional<OleLinkKind> kind;
  std::optional<OleDrawAspect> aspect;
  XmlAttribute relationship;
};

OleObjectRec ReadOleObject(AttrIter& attributes) {
  OleObjectRec object;
  for (const XmlAttribute& attribute : attributes) {
    switch (attribute.id) {
      case Attribute::DrawAspect: object.aspect = FindValue<OleDrawAspect>(attribute.value); break;
      case Attribute::Type: object.kind = FindValue<OleLinkKind>(attribute.value); break;
      case Attribute::ShapeID: object.shapeId = attribute.value; break;
      // Kept whole, because PictureLoader checks the namespace of the attribute as well as its
      // value.
      case Attribute::id: object.relationship = attribute; break;
      default: break;
    }
  }
  return object;
}

}  // namespace

void VmlReader::OnPictStart() {
  // Within a text box no handlers are installed, so the shapes of a w:pict there are not
  // collected.
  if (!IsTextBox(m_story.m_storyKind)) BeginVmlContainer();
}

void VmlReader::OnObjectStart() {
  // Has to come first, since it resets m_origSize, which the attributes then fill.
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
  const OleObjectRec object = ReadOleObject(m_sax.Attributes());
  // A missing Type or DrawAspect leaves its optional empty and so fails the test too.
  if (object.shapeId.empty() || object.kind != OleLinkKind::Embed ||
      object.aspect != OleDrawAspect::Content) {
    return;
  }
  const uint32_t index = m_pictures.ResolveOleObject(object.relationship);
  // If an id occurs twice within the container, the first object keeps it.
  if (index != 0) m_oleObjects.try_emplace(object.shapeId, index);
}

void VmlReader::OnVmlContainerEnd() {
  // Done only now, so that an o:OLEObject may stand before or after its shape. It must precede the
  // insertion, which moves the objects out of the shapes.
  LinkOleObjects();
  if (!m_inObject) {
    InsertPictShapes();
  } else if (!m_shapes.empty() && m_shapes.back().frame.m_object) {
    // Of a w:object only the last shape counts, and it goes inline whatever its position says.
    InsertInline(m_shapes.back());
  }
  m_shapes.clear();
  m_oleObjects.clear();
}

void VmlReader::LinkOleObjects() {
  for (Shape& shape : m_shapes) {
    if (shape.frame.m_object) shape.frame.m_object->m_oleIndex = FindOleObjectIndex(shape.name);
  }
}

// 0 for a shape that shows no embedded object.
uint32_t VmlReader::FindOleObjectIndex(std::u16string_view shapeId) const {
  const auto entry = m_oleObjects.find(shapeId);
  return entry == m_oleObjects.end() ? 0 : entry->second;
}

void VmlReader::InsertPictShapes() {
  for (auto first = m_shapes.begin(); first != m_shapes.end();) {
    // A run is a top-level shape with all that is nested in it: depths 0, 1, 2, 1, 0 make a run of
    // four and a run of one.
    const auto end = std::find_if(first + 1, m_shapes.end(),
                                  [](const Shape& shape) { return shape.m_depth == 0; });
    if (IsInlinePicture(*first)) {
      InsertInline(*first);
    } else {
      m_drawings.InsertFloating({first, end});
    }
    first = end;
  }
}

void VmlReader::InsertInline(Shape& shape) {
  // The callers have checked that there is an object; value() would throw without one.
  DrawObject object = std::move(shape.frame.m_object).value();
  const FrameRect& rect = shape.frame.m_rect;
  object.m_width = rect.width > 0 ? rect.width : m_origSize.x;
  object.m_height = rect.height > 0 ? rect.height : m_origSize.y;
  m_drawings.InsertInline(std::move(object), shape.name);
}

// The reference is valid until the next shape is added. A new group is not yet in m_openGroups, so
// its depth counts only the groups around it. Callers remove the record again if it turns out
// unusable.
Shape& VmlReader::NewFrameRecord() {
  Shape& shape = m_shapes.emplace_back();
  shape.m_depth = static_cast<uint32_t>(m_openGroups.size());
  shape.m_flags.Set(ShapeFlag::Positioned, shape.m_depth != 0);
  return shape;
}

void VmlReader::OnVmlShape() {
  Shape& shape = NewFrameRecord();
  shape.m_flags.Set(ShapeFlag::InlineByDefault, m_sax.Current() == v::shape);
  m_shapeReader.ReadAttributes(shape);
  // A member's height is not in twips yet.
  const bool isTooTall = shape.m_depth == 0 && m_drawings.IsTooTallForHeader(shape.frame);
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
  // Tested again, because the handlers for the children are given the shape and may have changed
  // it since IsUsable.
  if (m_shapes.back().IsDropped()) return m_shapes.pop_back();
  m_drawings.FinishFrameGeometry(m_shapes.back());
}

void VmlReader::OnVmlGroup() {
  Shape& group = NewFrameRecord();
  group.m_flags.Set(ShapeFlag::Group);
  m_shapeReader.ReadAttributes(group);
  if (!IsUsable(group)) return m_shapes.pop_back();
  // An index, since members added to m_shapes may move its elements. It is stored only once the
  // group is known to be usable, so each open group has its record.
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
    // Anything else describes the innermost open group, which is no longer the last shape once it
    // has members.
    default: m_shapeReader.OnVmlShapeChild(m_shapes[m_openGroups.back()]); break;
  }
}

void VmlReader::OnVmlGroupEnd() {
  const auto group = m_shapes.begin() + static_cast<ptrdiff_t>(m_openGroups.back());
  m_openGroups.pop_back();
  // A group that is last in the list has no members left. Removing it may in turn empty the group
  // around it, which is then removed at its own end.
  if (group + 1 == m_shapes.end()) return m_shapes.pop_back();
  m_drawings.FinishFrameGeometry(*group);
  // Nested groups wait for the outermost one, whose size and coordinates give the scale for all of
  // them.
  if (group->m_depth != 0) return;

  FlattenGroup({group, m_shapes.end()});
  // The members' heights are in twips only after flattening, so the test that OnVmlShape left out
  // for them is made here. Nested groups are exempt.
  const auto isTooTall = [&](const Shape& member) {
    return !member.m_flags.Has(ShapeFlag::Group) && m_drawings.IsTooTallForHeader(member.frame);
  };
  m_shapes.erase(std::remove_if(group + 1, m_shapes.end(), isTooTall), m_shapes.end());
}

}  // namespace zq
