/*
 * Writes a picture as one run with a DrawingML tree: a frame that places it in the text, and
 * within that the picture with its name, its relationship and its shape. An inline picture gets
 * only distances and a size, an anchored one also its options, position and wrapping. The children
 * are added in the order the schema asks for, so the calls cannot be swapped freely. Host lengths
 * are twips and are converted to EMU, 635 to a twip.
 */
#include "export/drawing/picture_writer.h"

#include <string>

namespace zq {
namespace {

using fltexp::FE_OBJECT;
using fltexp::FE_PICTURE;

std::u16string_view FileNameFromPath(std::u16string_view path) {
  // A path without a backslash is taken as the name. One that ends in a backslash gives an empty
  // name.
  const size_t backslash = path.rfind(u'\\');
  return backslash == std::u16string_view::npos ? path : path.substr(backslash + 1);
}

void SetDistances(XmlElementNode frame, const Sides<U16>& distances) {
  frame.Set(Attribute::distT, TwipsToEmu(distances.top))
      .Set(Attribute::distB, TwipsToEmu(distances.bottom))
      .Set(Attribute::distL, TwipsToEmu(distances.left))
      .Set(Attribute::distR, TwipsToEmu(distances.right));
}

void SetAnchorOptions(XmlElementNode anchor, Flags<ObjectFlag> flags, uint32_t zIndex) {
  anchor.Set(Attribute::relativeHeight, zIndex)
      .Set(Attribute::simplePos, false)
      .Set(Attribute::behindDoc, flags.Has(ObjectFlag::BehindText))
      .Set(Attribute::locked, flags.Has(ObjectFlag::NoMove))
      .Set(Attribute::layoutInCell, true)
      .Set(Attribute::allowOverlap, true)
      .Set(Attribute::hidden, flags.Has(ObjectFlag::Hidden) ? OnOffWord::True : OnOffWord::False);
}

// Called for aligned objects only. Centre wins over left, and with neither flag the object goes to
// the right.
HorizontalAlignment AlignmentOf(Flags<ObjectFlag> flags) {
  if (flags.Has(ObjectFlag::AlignCenter)) return HorizontalAlignment::Center;
  return flags.Has(ObjectFlag::AlignLeft) ? HorizontalAlignment::Left : HorizontalAlignment::Right;
}

void WriteOffset(XmlElementNode position, int64_t twips) {
  // The offset has to fit 32 bits, so beyond 3381864 twips either way it stops at the limit.
  position.AddChildElement(wp::posOffset).SetText(Saturate<int32_t>(TwipsToEmu(twips)));
}

void WritePosition(XmlElementNode anchor, const FE_OBJECT& head) {
  const ObjectBounds bounds = head.Bounds();
  // The schema requires this element, but readers ignore it, since SetAnchorOptions writes the
  // simplePos attribute as false.
  anchor.AddChildElement(wp::simplePos).Set(Attribute::x, 0).Set(Attribute::y, 0);
  const XmlElementNode horizontal = anchor.AddChildElement(wp::positionH);
  horizontal.Set(Attribute::relativeFrom, HorizontalReference::Column);
  if (head.IsAligned()) {
    horizontal.AddChildElement(wp::align).SetText(AlignmentOf(head.header.flags));
  } else {
    WriteOffset(horizontal, bounds.x);
  }
  const XmlElementNode vertical = anchor.AddChildElement(wp::positionV);
  WriteOffset(vertical.Set(Attribute::relativeFrom, VerticalReference::Paragraph), bounds.y);
}

void SetExtent(XmlElementNode extent, const ObjectBounds& bounds) {
  extent.Set(Attribute::cx, TwipsToEmu(bounds.width)).Set(Attribute::cy, TwipsToEmu(bounds.height));
}

void WriteWrap(XmlElementNode anchor, HostWrap wrap) {
  switch (wrap) {
    case HostWrap::TopAndBottom: anchor.AddChildElement(wp::wrapTopAndBottom); break;
    case HostWrap::Square:
      anchor.AddChildElement(wp::wrapSquare).Set(Attribute::wrapText, WrapSide::BothSides);
      break;
    // wp:anchor needs one wrapping element, so any other value gets wp:wrapNone.
    default: anchor.AddChildElement(wp::wrapNone); break;
  }
}

void WriteNameAndLocks(XmlElementNode pic, const FE_OBJECT& head, const FE_PICTURE& image) {
  const XmlElementNode properties = pic.AddChildElement(picture::nvPicPr);
  const XmlElementNode names = properties.AddChildElement(picture::cNvPr).Set(Attribute::id, 0);
  if (image.linkPath.empty()) {
    // Without a link there is no file name to show, so the number serves: id 7 gives "Image 7".
    names.Set(Attribute::name, "Image " + std::to_string(head.nameId));
  } else {
    names.Set(Attribute::name, FileNameFromPath(image.linkPath));
  }

  const XmlElementNode options = properties.AddChildElement(picture::cNvPicPr);
  const Flags<ObjectFlag> flags = head.header.flags;
  if (!flags.Has({ObjectFlag::NoMove, ObjectFlag::NoResize})) return;
  const XmlElementNode locks = options.AddChildElement(a::picLocks);
  if (flags.Has(ObjectFlag::NoMove)) locks.Set(Attribute::noMove, true);
  if (flags.Has(ObjectFlag::NoResize)) locks.Set(Attribute::noResize, true);
}

void WriteFill(XmlElementNode pic, const FE_PICTURE& image) {
  const XmlElementNode fill = pic.AddChildElement(picture::blipFill);
  // r:link is for a picture kept outside the package and r:embed for a part in it. The id alone
  // does not say which, so the attribute has to follow linkPath.
  fill.AddChildElement(a::blip).Set(Namespace::Relationships,
                                    image.linkPath.empty() ? Attribute::embed : Attribute::link,
                                    image.relationship.IdText());
  fill.AddChildElement(a::stretch).AddChildElement(a::fillRect);
}

void WriteRectangle(XmlElementNode pic, const ObjectBounds& bounds) {
  const XmlElementNode shape = pic.AddChildElement(picture::spPr);
  const XmlElementNode transform = shape.AddChildElement(a::xfrm);
  transform.AddChildElement(a::off).Set(Attribute::x, 0).Set(Attribute::y, 0);
  SetExtent(transform.AddChildElement(a::ext), bounds);
  shape.AddChildElement(a::prstGeom).Set(Attribute::prst, "rect").AddChildElement(a::avLst);
}

void WriteGraphic(XmlElementNode frame, const FE_OBJECT& head, const FE_PICTURE& image) {
  // The uri names the kind of content, and has to be the namespace of the pic:pic element inside.
  const XmlElementNode pic = frame.AddChildElement(a::graphic)
                                 .AddChildElement(a::graphicData)
                                 .Set(Attribute::uri, UriOf(Namespace::Picture))
                                 .AddChildElement(picture::pic);
  WriteNameAndLocks(pic, head, image);
  WriteFill(pic, image);
  WriteRectangle(pic, head.Bounds());
}

}  // namespace

void WriteDrawingPicture(XmlElementNode p, const FE_OBJECT& head, const FE_PICTURE& image,
                         ExportPart& part, ShapeOrder& order) {
  const uint32_t id = image.relationship.Id();
  // The id is the picture's own, whichever part it is written to. A picture written twice in one
  // part is added once, while each other part needs its own relationship.
  if (!part.HasRelationshipId(id)) part.AddRelationship(image.target, RelationshipType::Image, id);

  const XmlElementNode drawing = p.AddChildElement(w::r).AddChildElement(w::drawing);
  const XmlElementNode frame = drawing.AddChildElement(head.IsInline() ? wp::inline_ : wp::anchor);
  SetDistances(frame, head.header.wrapDistances);
  if (!head.IsInline()) {
    // Only an anchored picture takes a number here, as an inline one lies in the text and has no
    // stacking order.
    SetAnchorOptions(frame, head.header.flags, order.NextPicture());
    WritePosition(frame, head);
  }
  SetExtent(frame.AddChildElement(wp::extent), head.Bounds());
  if (!head.IsInline()) WriteWrap(frame, head.header.wrap);

  const XmlElementNode names = frame.AddChildElement(wp::docPr);
  // A picture written again comes with a new id, as the ids of wp:docPr should not repeat.
  names.Set(Attribute::id, head.nameId).Set(Attribute::name, head.name);
  if (!image.linkPath.empty()) names.Set(Attribute::descr, image.linkPath);
  WriteGraphic(frame, head, image);
}

}  // namespace zq
