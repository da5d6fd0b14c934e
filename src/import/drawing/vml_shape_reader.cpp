/*
 * Fills a Shape from the attributes and child elements of the VML element the parser stands on. A
 * v:shapetype goes through the same readers into m_shapetype, which is filed under its id at the
 * end tag. A later v:shape that refers to that id gets copies of some of its fields, so a type has
 * to be read before the shapes that use it. Pictures, picture fills and text boxes compete for one
 * shape, and the flags and fields set by the first decide what the next may still add.
 */
#include "import/drawing/vml_shape_reader.h"

#include <string>
#include <utility>

#include "import/drawing/vml_attributes.h"
#include "import/properties/colors.h"
#include "import/properties/values.h"

namespace zq {
namespace {

// Its position, size, insets, wrapping and name stay the shape's own.
void MergeFromShapetype(const Shape& type, Shape& shape) {
  // The mask keeps back the type's other flags, such as Filled. Picture has to travel with the
  // object and the content below, because OnVmlTextbox relies on it to refuse text.
  shape.m_flags.Set(type.m_flags & Flags{ShapeFlag::Wrapped, ShapeFlag::Picture});
  shape.m_content = type.m_content;
  shape.frame.m_object = type.frame.m_object;
  shape.frame.m_wrapDist = type.frame.m_wrapDist;
  shape.frame.m_fillColour = type.frame.m_fillColour;
  shape.frame.m_strokeWeight = type.frame.m_strokeWeight;
}

// Measures the strings that one use of the type repeats, so that many short references to a large
// type are charged by what they copy.
size_t InheritedBytes(const Shape& type) {
  size_t bytes = type.m_content.Empty() ? 0 : StringBytes(type.m_content.Root().Content());
  if (const std::optional<DrawObject>& object = type.frame.m_object) {
    bytes += StringBytes(object->m_linkName) + StringBytes(object->m_partPath);
  }
  return bytes;
}

// The first object stays, be it read from a child or copied from a shapetype.
bool MayGetObject(const Shape& shape) {
  return !shape.m_flags.Has(ShapeFlag::Group) && !shape.frame.m_object;
}

}  // namespace

void VmlShapeReader::ReadAttributes(Shape& shape) {
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::type && m_sax.Current() == v::shape) {
      ApplyShapetypeRef(attribute.value, shape);
    } else if (attribute.id == Attribute::editas && m_sax.Current() == v::group) {
      // An unknown value finds no kind, which also differs from Canvas, so such a group is dropped
      // too.
      const bool isDiagram = FindValue<DiagramKind>(attribute.value) != DiagramKind::Canvas;
      if (isDiagram) shape.m_flags.Set(ShapeFlag::Dropped);
    } else {
      OnVmlShapeAttribute(attribute, m_dpi, shape);
    }
  }
}

void VmlShapeReader::ApplyShapetypeRef(std::u16string_view reference, Shape& shape) {
  // Types are filed without the mark: "#t1" looks for "t1". A reference to an id not yet read
  // leaves the shape as it is.
  TakeOneOf(reference, u"#");
  const auto type = m_shapetypes.find(reference);
  if (type == m_shapetypes.end()) return;
  m_shapetypeBudget.ChargeUse(InheritedBytes(type->second));
  MergeFromShapetype(type->second, shape);
}

void VmlShapeReader::OnVmlShapetype() {
  // Clears what the previous type left, which is still there when its id was a duplicate and
  // nothing was moved out.
  m_shapetype = {};
  ReadAttributes(m_shapetype);
  const bool isDropped = m_shapetype.m_flags.Has(ShapeFlag::Dropped);
  // A dropped type has its children skipped, but the end handler still files it, so its id is
  // taken.
  m_sax.SetElementHandlers(
      isDropped ? ElementHandler() : Handler<&VmlShapeReader::OnShapetypeChild>(this),
      Handler<&VmlShapeReader::OnShapetypeEnd>(this));
}

void VmlShapeReader::OnShapetypeEnd() {
  // The name serves as the key and is emptied in the stored type.
  std::u16string id(std::exchange(m_shapetype.name, {}));
  m_shapetypes.try_emplace(std::move(id), std::move(m_shapetype));
}

void VmlShapeReader::OnVmlShapeChild(Shape& shape) {
  switch (m_sax.Current()) {
    case v::imagedata: OnVmlImagedata(shape); break;
    case v::textbox: OnVmlTextbox(shape); break;
    case v::fill: OnVmlFill(shape); break;
    case w10::wrap: OnWrap(shape); break;
    default: break;
  }
}

void VmlShapeReader::OnVmlImagedata(Shape& shape) {
  if (!MayGetObject(shape)) return;
  DrawObject object;
  std::u16string_view href;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::id) {
      m_pictures.ResolveImageRel(attribute, std::nullopt, object);
    } else if (attribute.id == Attribute::href && attribute.space == Namespace::Relationships) {
      m_pictures.ResolveImageRel(attribute, TargetMode::External, object);
    } else if (attribute.id == Attribute::href) {
      href = attribute.value;
    }
  }
  // The plain href is only a fallback, so it waits until all attributes are seen and their order
  // does not matter. With no source at all the shape stays open for a later object.
  if (object.m_partPath.empty() && object.m_linkName.empty()) {
    if (href.empty()) return;
    m_pictures.SetLink(href, object);
  }
  m_pictures.LoadImagePart(object);
  shape.frame.m_object = std::move(object);
  shape.m_flags.Set(ShapeFlag::Picture);
  // A picture replaces any text, including text inherited from a type.
  shape.m_content = {};
}

void VmlShapeReader::OnVmlFill(Shape& shape) {
  // The element alone means filled; an `on` attribute that reads as false takes it back.
  shape.m_flags.Set(ShapeFlag::Filled);
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::color) {
      shape.frame.m_fillColour = ParseVmlColor(attribute.value).value_or(kNoBackground);
    } else if (attribute.id == Attribute::on) {
      shape.m_flags.Set(ShapeFlag::Filled, ParseVmlBoolean(attribute.value));
    } else if (attribute.id == Attribute::id && MayGetObject(shape)) {
      // A picture fill takes the place of the object but does not set Picture, so the shape can
      // still hold text.
      DrawObject object;
      if (!m_pictures.ResolveImageRel(attribute, std::nullopt, object)) continue;
      m_pictures.LoadImagePart(object);
      shape.frame.m_object = std::move(object);
    }
  }
}

void VmlShapeReader::OnVmlTextbox(Shape& shape) {
  if (shape.m_flags.Has({ShapeFlag::Group, ShapeFlag::Picture}) || !shape.m_content.Empty()) return;
  ReadTextboxAttributes(shape);
  // Checked only now, since the attributes just read may have dropped the shape.
  if (shape.IsDropped()) return;
  // The handler takes no argument, so the shape reaches OnInnerTextboxChild through this pointer.
  m_textboxShape = &shape;
  m_sax.PushElementHandler(Handler<&VmlShapeReader::OnInnerTextboxChild>(this));
}

void VmlShapeReader::ReadTextboxAttributes(Shape& shape) {
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    OnVmlTextboxAttribute(attribute, m_dpi, shape);
  }
}

void VmlShapeReader::OnTextboxChild(Shape& shape) {
  if (m_sax.Current() == w::txbxContent) shape.m_content = m_sax.RecordElement();
}

void VmlShapeReader::OnWrap(Shape& shape) {
  // Set before the type is looked at: a missing or unknown type still counts as wrapped and leaves
  // m_wrap unchanged.
  shape.m_flags.Set(ShapeFlag::Wrapped);
  const std::optional<std::u16string_view> text = m_sax.Attributes().FindAttribute(Attribute::type);
  const std::optional<WrapType> type = text ? FindValue<WrapType>(*text) : std::nullopt;
  if (!type) return;
  switch (*type) {
    case WrapType::None: shape.frame.m_wrap = FrameWrap::None; break;
    case WrapType::TopAndBottom: shape.frame.m_wrap = FrameWrap::TopAndBottom; break;
    case WrapType::Square:
    case WrapType::Through:
    case WrapType::Tight: shape.frame.m_wrap = FrameWrap::Around; break;
  }
}

}  // namespace zq
