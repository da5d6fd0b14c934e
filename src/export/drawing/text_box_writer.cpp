/*
 * Builds the VML shape of a text box, down to an empty w:txbxContent, and returns that with the
 * width left for its text. The outline is first moved to the middle of the border, and both the
 * style and the text width start from these bounds. The caller fills in the content afterwards.
 */
#include "export/drawing/text_box_writer.h"

#include <algorithm>

#include "export/drawing/vml_shape.h"
#include "export/property_values.h"

namespace zq {
namespace {

using fltexp::FE_OBJECT;

constexpr int kTextBoxShapeType = 202;

// The host draws a border inside the frame, VML astride the shape's edge. The import takes the
// same half of an odd width, so that a box stays where it is however often it goes back and forth.
ObjectBounds MiddleOfBorder(const ObjectBounds& frame, uint16_t borderWidth) {
  // A frame at 100, 1000 wide with a border of 15, gives an outline at 107 that is 985 wide.
  const int half = borderWidth / 2;
  return {.x = frame.x + half,
          .y = frame.y + half,
          .width = std::max<int64_t>(frame.width - borderWidth, 0),
          .height = std::max<int64_t>(frame.height - borderWidth, 0)};
}

void SetOutlineAndFill(XmlElementNode shape, const TextFrameLook& look) {
  shape.Set(Attribute::coordsize, kVmlCoordinateSize)
      .Set(Namespace::VmlOffice, Attribute::spt, kTextBoxShapeType)
      .Set(Attribute::path, "m,l,21600r21600,l21600,xe");
  // A marker is no real color, so the attribute is left out.
  if (!IsColorMarker(look.fill)) shape.Set(Attribute::fillcolor, "#" + ColorText(look.fill));
  // VML strokes a shape by default, so a missing border has to be said outright.
  if (look.borderWidth == 0) shape.Set(Attribute::stroked, VmlBoolean::F);
  // A strokeweight without a unit is in EMU: 15 twips are 9525.
  shape.Set(Attribute::strokeweight, TwipsToEmu(look.borderWidth));
}

VmlStyle StyleOf(const FE_OBJECT& head, const ObjectBounds& bounds, uint32_t zIndex) {
  VmlStyle style = WriteVmlStyle(head, bounds, zIndex);
  if (head.IsInline()) {
    style.Add(VmlStyleName::MsoPositionHorizontalRelative, VmlStyleValue::Char);
    style.Add(VmlStyleName::MsoPositionVerticalRelative, VmlStyleValue::Line);
  }
  return style;
}

// Gives the w:txbxContent, still empty.
XmlElementNode WriteTextboxContent(XmlElementNode textbox, const Sides<I16>& insets) {
  // VML reads the insets as left, top, right and bottom. A margin of 100 twips is 5 points.
  textbox.Set(Attribute::inset, PointsText(insets.left) + u',' + PointsText(insets.top) + u',' +
                                    PointsText(insets.right) + u',' + PointsText(insets.bottom));
  return textbox.AddChildElement(w::txbxContent);
}

}  // namespace

TextBoxContent WriteTextboxShape(XmlElementNode p, const FE_OBJECT& head, const TextFrameLook& look,
                                 ShapeOrder& order) {
  const ObjectBounds bounds = MiddleOfBorder(head.Bounds(), look.borderWidth);
  const XmlElementNode shape =
      p.AddChildElement(w::r).AddChildElement(w::pict).AddChildElement(v::shape);
  shape.Set(Attribute::id, head.name);
  SetOutlineAndFill(shape, look);
  shape.Set(Attribute::style, StyleOf(head, bounds, order.NextTextBox()).Text());

  if (head.placement == ObjectPlacement::OnPage) WriteVmlLock(shape, Attribute::selection);
  WriteMiterStroke(shape);
  SetRectanglePath(shape.AddChildElement(v::path));
  const XmlElementNode content =
      WriteTextboxContent(shape.AddChildElement(v::textbox), look.insets);
  WriteVmlWrap(shape, head.header.wrap);
  if (head.IsInline()) shape.AddChildElement(w10::anchorlock);

  // An outline of 985 with insets of 100 on both sides leaves 785 for the text. Insets wider than
  // the box leave 0, not a negative width.
  const int64_t textWidth = bounds.width - look.insets.left - look.insets.right;
  return {content, Saturate<int32_t>(std::max<int64_t>(textWidth, 0))};
}

}  // namespace zq
