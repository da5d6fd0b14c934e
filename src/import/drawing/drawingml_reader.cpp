/*
 * Follows a drawing's markup with nested element handlers, each of which pushes or sets the
 * handler for the level below. What they find gathers in m_pending, made anew for each inline or
 * anchor element. At the end of that element the picture is loaded and handed to Drawings, as a
 * character in the text or as a floating frame. Loading waits until then because the relationship,
 * the size and the hidden mark come from different children.
 */
#include "import/drawing/drawingml_reader.h"

#include <algorithm>
#include <utility>

#include "import/drawing/drawingml_position.h"
#include "import/properties/values.h"

namespace zq {
namespace {

// These name the sides whose distances a wrap element may set. The other sides keep what the
// anchor's own attributes gave them.
constexpr Sides<bool> kAllSides{true, true, true, true};
constexpr Sides<bool> kLeftAndRight{.left = true, .right = true};
constexpr Sides<bool> kTopAndBottom{.top = true, .bottom = true};

// That of Namespace::Picture, in the width of attribute values: every picture compares it, and
// comparing it as memory costs far less than a search of all namespaces.
constexpr std::u16string_view kPictureUri =
    u"http://schemas.openxmlformats.org/drawingml/2006/picture";

// A value that is no boolean counts as true, so an unreadable hidden attribute hides the drawing.
bool IsOn(std::u16string_view text) { return ParseXsdBoolean(text).value_or(true); }

}  // namespace

void DrawingMlReader::OnDrawing() {
  m_sax.PushElementHandler(Handler<&DrawingMlReader::OnDrawingAnchorInline>(this));
}

// An anchor inside a text box gets no handlers, so nothing of it is gathered or inserted. Inline
// drawings are taken in every kind of story.
void DrawingMlReader::OnDrawingAnchorInline() {
  // Nothing of the drawing before, such as its link or its hidden mark, may carry over into this
  // one.
  m_pending.emplace();
  if (m_sax.Current() == wp::inline_) {
    m_sax.SetElementHandlers(Handler<&DrawingMlReader::OnInlineOrAnchorChild>(this),
                             Handler<&DrawingMlReader::OnInlineEnd>(this));
  } else if (m_sax.Current() == wp::anchor && !IsTextBox(m_story.m_storyKind)) {
    OnAnchor();
  }
}

// The picture's size, name, locks and graphic, which inline and anchored drawings hold alike.
void DrawingMlReader::OnInlineOrAnchorChild() {
  // Anchors arrive here too, through the default case of OnDrawingChild.
  switch (m_sax.Current()) {
    case wp::extent: ReadExtent(); break;
    case wp::docPr: OnNonVisualProps(); break;
    case wp::cNvGraphicFramePr:
      m_sax.PushElementHandler(Handler<&DrawingMlReader::OnLocks>(this));
      break;
    case a::graphic:
      m_sax.PushElementHandler(Handler<&DrawingMlReader::OnGraphicData>(this));
      break;
    default: break;
  }
}

// The hidden mark can come from a child, so it is known for certain only now, and a hidden picture
// is not loaded at all. ReadExtent puts the size into the frame for both kinds of drawing. An
// inline picture has no frame in the story, so its object has to take the size over.
void DrawingMlReader::OnInlineEnd() {
  if (m_pending->hidden) return;
  DrawObject& object = m_pending->object;
  m_pictures.LoadImagePart(object);
  object.m_width = m_pending->shape.frame.m_rect.width;
  object.m_height = m_pending->shape.frame.m_rect.height;
  m_drawings.InsertInline(std::move(object), m_pending->shape.name, m_pending->hyperlink);
}

// The distances read here hold for all four sides until a wrap element replaces some of them.
void DrawingMlReader::OnAnchor() {
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    switch (attribute.id) {
      case Attribute::hidden: m_pending->hidden = IsOn(attribute.value); break;
      case Attribute::simplePos: m_pending->simplePosition = IsOn(attribute.value); break;
      case Attribute::behindDoc: m_pending->shape.frame.m_behindText = IsOn(attribute.value); break;
      case Attribute::layoutInCell:
        m_pending->shape.frame.m_allowedInCell = IsOn(attribute.value);
        break;
      default: ReadWrapDistance(attribute, kAllSides); break;
    }
  }
  // With no handlers set, neither the children nor the end of a hidden anchor are acted on.
  if (m_pending->hidden) return;
  m_sax.SetElementHandlers(Handler<&DrawingMlReader::OnDrawingChild>(this),
                           Handler<&DrawingMlReader::OnAnchorEnd>(this));
}

// Tight and through wrapping become plain wrapping around the frame, and take only the left and
// right distances from their element. For wrapNone no side is open, so its element sets no
// distance.
void DrawingMlReader::OnDrawingChild() {
  switch (m_sax.Current()) {
    case wp::simplePos: ReadSimplePosition(); break;
    case wp::positionH: OnPositionH(); break;
    case wp::positionV: OnPositionV(); break;
    case wp::wrapNone: ReadWrap(FrameWrap::None, {}); break;
    case wp::wrapSquare: ReadWrap(FrameWrap::Around, kAllSides); break;
    case wp::wrapTight:
    case wp::wrapThrough: ReadWrap(FrameWrap::Around, kLeftAndRight); break;
    case wp::wrapTopAndBottom: ReadWrap(FrameWrap::TopAndBottom, kTopAndBottom); break;
    default: OnInlineOrAnchorChild(); break;
  }
}

// The hidden mark is tested again because docPr or the picture's own properties may have set it
// since OnAnchor. Both tests come before the loading, which a dropped drawing does not need. The
// geometry is settled here, when position, size and wrapping have all been read. The object must
// be in the frame before InsertFloating, which moves the frame away. A span of one shape makes a
// frame without members.
void DrawingMlReader::OnAnchorEnd() {
  Shape& shape = m_pending->shape;
  if (m_pending->hidden || m_drawings.IsTooTallForHeader(shape.frame)) return;
  m_drawings.FinishFrameGeometry(shape);
  m_pictures.LoadImagePart(m_pending->object);
  shape.frame.m_object = std::move(m_pending->object);
  m_drawings.InsertFloating({&shape, 1});
}

// OnAnchor has already read the attribute of the same name, and unless that is on, this element is
// passed over. Otherwise both axes become plain offsets from the page.
void DrawingMlReader::ReadSimplePosition() {
  if (!m_pending->simplePosition) return;
  FrameRecord& frame = m_pending->shape.frame;
  frame.m_horizontal = frame.m_vertical = {FrameAlignment::Offset, FrameOrigin::Page};
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::x) frame.m_rect.left = ParseEmuOffset(value);
    if (name == Attribute::y) frame.m_rect.top = ParseEmuOffset(value);
  }
}

// A distance on the wrap element replaces the anchor's, and one it leaves out stays. With
// distL="114300" on the anchor the left distance is 180 twips. A wrapSquare with distL="0" makes
// it 0, and one without distL leaves it at 180.
void DrawingMlReader::ReadWrap(FrameWrap wrap, Sides<bool> sides) {
  m_pending->shape.frame.m_wrap = wrap;
  for (const XmlAttribute& attribute : m_sax.Attributes()) ReadWrapDistance(attribute, sides);
}

// Attributes other than the four distances change nothing, so callers can pass every attribute
// they meet.
void DrawingMlReader::ReadWrapDistance(const XmlAttribute& attribute, Sides<bool> sides) {
  Sides<int32_t>& distances = m_pending->shape.frame.m_wrapDist;
  const auto& [name, space, value] = attribute;
  if (name == Attribute::distL && sides.left) distances.left = ParseEmuLength(value);
  if (name == Attribute::distT && sides.top) distances.top = ParseEmuLength(value);
  if (name == Attribute::distR && sides.right) distances.right = ParseEmuLength(value);
  if (name == Attribute::distB && sides.bottom) distances.bottom = ParseEmuLength(value);
}

// Without relativeFrom the axis keeps the value it had. The reference is set before the children
// are read, as wp:align then changes the alignment within it.
void DrawingMlReader::OnPositionH() {
  if (const auto reference = m_sax.Attributes().FindAttribute(Attribute::relativeFrom)) {
    m_pending->shape.frame.m_horizontal = ParseHorizontalReference(*reference);
  }
  m_sax.PushElementHandler(Handler<&DrawingMlReader::OnPositionHChild>(this));
}

void DrawingMlReader::OnPositionHChild() {
  if (m_sax.Current() == wp::align) ReadText(Handler<&DrawingMlReader::OnAlignHEnd>(this));
  if (m_sax.Current() == wp::posOffset) ReadText(Handler<&DrawingMlReader::ReadPosOffsetH>(this));
}

void DrawingMlReader::OnAlignHEnd() { ReadAlignH(m_text, m_pending->shape.frame.m_horizontal); }

// Only the rectangle changes here. The alignment stays as the reference set it, which for a margin
// area is the start or the end.
void DrawingMlReader::ReadPosOffsetH() {
  m_pending->shape.frame.m_rect.left = ParseEmuOffset(m_text);
}

void DrawingMlReader::OnPositionV() {
  if (const auto reference = m_sax.Attributes().FindAttribute(Attribute::relativeFrom)) {
    m_pending->shape.frame.m_vertical = ParseVerticalReference(*reference);
  }
  m_sax.PushElementHandler(Handler<&DrawingMlReader::OnPositionVChild>(this));
}

void DrawingMlReader::OnPositionVChild() {
  if (m_sax.Current() == wp::align) ReadText(Handler<&DrawingMlReader::OnAlignVEnd>(this));
  if (m_sax.Current() == wp::posOffset) ReadText(Handler<&DrawingMlReader::ReadPosOffsetV>(this));
}

void DrawingMlReader::OnAlignVEnd() { ReadAlignV(m_text, m_pending->shape.frame.m_vertical); }

void DrawingMlReader::ReadPosOffsetV() {
  m_pending->shape.frame.m_rect.top = ParseEmuOffset(m_text);
}

// Both axes share m_text, so it is emptied before each use. The text may arrive in several pieces,
// so it is parsed only in the end handler, when all of them have been joined.
void DrawingMlReader::ReadText(ElementHandler end) {
  m_text.clear();
  m_sax.ReadCharacters(TextHandler<&DrawingMlReader::CaptureText>(this), end);
}

// An inch, 914400 EMU, gives 1440 twips. A negative size becomes 0.
void DrawingMlReader::ReadExtent() {
  FrameRect& rect = m_pending->shape.frame.m_rect;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::cx) rect.width = ParseEmuLength(value);
    if (name == Attribute::cy) rect.height = ParseEmuLength(value);
  }
}

// Serves both wp:docPr and the picture's own cNvPr. Either can hide the drawing, and hidden="0" on
// one does not undo the other. The name comes from docPr alone, but a link is accepted under both.
void DrawingMlReader::OnNonVisualProps() {
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::hidden && IsOn(value)) m_pending->hidden = true;
    if (name == Attribute::name && m_sax.Current() == wp::docPr) m_pending->shape.name = value;
  }
  m_sax.PushElementHandler(Handler<&DrawingMlReader::OnHlinkClick>(this));
}

// The last link that resolves to a target wins. One that resolves to nothing leaves an earlier
// link in place.
void DrawingMlReader::OnHlinkClick() {
  if (m_sax.Current() != a::hlinkClick) return;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id != Attribute::id) continue;
    std::u16string target = m_pictures.ResolveHyperlink(attribute);
    if (!target.empty()) m_pending->hyperlink = std::move(target);
  }
}

// A lock on either the frame or the picture holds.
void DrawingMlReader::OnLocks() {
  if (m_sax.Current() != a::graphicFrameLocks && m_sax.Current() != a::picLocks) return;
  Flags<DrawFlag>& flags = m_pending->object.m_flags;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::noMove && IsOn(value)) flags.Set(DrawFlag::NoMove);
    if (name == Attribute::noResize && IsOn(value)) flags.Set(DrawFlag::NoResize);
  }
}

// For any other kind of graphic no handler is pushed, so its content is passed over and the object
// gets no image relationship. The drawing is still inserted at its end, with the size from
// wp:extent.
void DrawingMlReader::OnGraphicData() {
  if (m_sax.Current() != a::graphicData) return;
  const std::optional<std::u16string_view> uri = m_sax.Attributes().FindAttribute(Attribute::uri);
  if (uri && std::ranges::equal(*uri, kPictureUri)) {
    m_sax.PushElementHandler(Handler<&DrawingMlReader::OnGraphicDataChild>(this));
  }
}

void DrawingMlReader::OnGraphicDataChild() {
  if (m_sax.Current() != picture::pic) return;
  m_sax.PushElementHandler(Handler<&DrawingMlReader::OnPicChild>(this));
}

// These elements are accepted in the picture namespace and in the main DrawingML namespace alike.
void DrawingMlReader::OnPicChild() {
  switch (m_sax.Current()) {
    case picture::nvPicPr:
    case a::nvPicPr:
      m_sax.PushElementHandler(Handler<&DrawingMlReader::OnNvPicPrChild>(this));
      break;
    case picture::blipFill:
    case a::blipFill: m_sax.PushElementHandler(Handler<&DrawingMlReader::OnBlip>(this)); break;
    default: break;
  }
}

void DrawingMlReader::OnNvPicPrChild() {
  switch (m_sax.Current()) {
    case picture::cNvPr: OnNonVisualProps(); break;
    case picture::cNvPicPr:
      m_sax.PushElementHandler(Handler<&DrawingMlReader::OnLocks>(this));
      break;
    default: break;
  }
}

// An embedded picture is looked up as a part of the package, a linked one as an external target.
// Both results go into the same object, in the order of the attributes.
void DrawingMlReader::OnBlip() {
  if (m_sax.Current() != a::blip) return;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::embed) {
      m_pictures.ResolveImageRel(attribute, TargetMode::Internal, m_pending->object);
    } else if (attribute.id == Attribute::link) {
      m_pictures.ResolveImageRel(attribute, TargetMode::External, m_pending->object);
    }
  }
}

}  // namespace zq
