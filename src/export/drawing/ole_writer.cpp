/*
 * Writes an embedded object as a run with linked pieces: relationships to its storage and preview,
 * a VML shape that shows the preview, and an o:OLEObject that names both the shape and the
 * storage. An object whose storage has no relationship id becomes a grey text box with a message
 * instead.
 */
#include "export/drawing/ole_writer.h"

#include <string>
#include <string_view>
#include <utility>

#include "export/drawing/text_box_writer.h"
#include "export/drawing/vml_shape.h"

namespace zq {
namespace {

using fltexp::FE_OBJECT;
using fltexp::FE_OLEOBJECT;

constexpr int kPictureShapeType = 75;
// Each preview shape refers to this id with a # in front, so the two have to stay the same.
constexpr std::string_view kPictureShapeTypeId = "_x0000_t75";

// They keep a picture's outline clear of its pixels.
constexpr std::string_view kPictureFormulas[] = {
    "if lineDrawn pixelLineWidth 0",
    "sum @0 1 0",
    "sum 0 0 @1",
    "prod @2 1 2",
    "prod @3 21600 pixelWidth",
    "prod @3 21600 pixelHeight",
    "sum @0 0 1",
    "prod @6 1 2",
    "prod @7 21600 pixelWidth",
    "sum @8 21600 0",
    "prod @7 21600 pixelHeight",
    "sum @10 21600 0",
};

void WriteVmlPictureShapetype(XmlElementNode holder) {
  const XmlElementNode type = holder.AddChildElement(v::shapetype);
  type.Set(Attribute::id, kPictureShapeTypeId)
      .Set(Attribute::coordsize, kVmlCoordinateSize)
      .Set(Namespace::VmlOffice, Attribute::spt, kPictureShapeType)
      .Set(Namespace::VmlOffice, Attribute::preferrelative, VmlBoolean::T)
      .Set(Attribute::path, "m@4@5l@4@11@9@11@9@5xe")
      .Set(Attribute::filled, VmlBoolean::F)
      .Set(Attribute::stroked, VmlBoolean::F);
  WriteMiterStroke(type);
  // @4 in the path above is the result of the fifth formula, as the count starts from 0. An added
  // or moved formula would shift the numbers used in the path and in the other formulas.
  const XmlElementNode formulas = type.AddChildElement(v::formulas);
  for (const std::string_view formula : kPictureFormulas) {
    formulas.AddChildElement(v::f).Set(Attribute::eqn, formula);
  }
  SetRectanglePath(type.AddChildElement(v::path).Set(Namespace::VmlOffice, Attribute::extrusionok,
                                                     VmlBoolean::F));
  WriteVmlLock(type, Attribute::aspectratio);
}

void AddRelationships(ExportPart& part, const FE_OLEOBJECT& object) {
  const uint32_t storageId = object.relationships.Id(FE_OLEOBJECT::kStorage);
  // The two are added together, so the storage's id answers for the preview too. The same object
  // in another part needs them again, since relationships belong to a part.
  if (part.HasRelationshipId(storageId)) return;
  part.AddRelationship(object.storage, RelationshipType::OleObject, storageId);
  part.AddRelationship(object.preview, RelationshipType::Image,
                       object.relationships.Id(FE_OLEOBJECT::kPreview));
}

XmlElementNode AddHolder(XmlElementNode run, const FE_OBJECT& head) {
  // Only w:object carries the original size, in twips; w:pict has no such attributes.
  if (!head.IsInline()) return run.AddChildElement(w::pict);
  return run.AddChildElement(w::object)
      .Set(Attribute::dxaOrig, head.Width())
      .Set(Attribute::dyaOrig, head.Height());
}

}  // namespace

void OleWriter::WriteOleObject(XmlElementNode p, const FE_OBJECT& head, const FE_OLEOBJECT& object,
                               ExportPart& part) {
  if (object.relationships.Id(FE_OLEOBJECT::kStorage) == 0) return WriteOleFailure(p, head);
  AddRelationships(part, object);

  const XmlElementNode holder = AddHolder(p.AddChildElement(w::r), head);
  if (!std::exchange(m_shapeTypeWritten, true)) WriteVmlPictureShapetype(holder);
  WritePreviewShape(holder, head, object);
  // ShapeID has to equal the id of the preview shape. Both come from head.name, so they still
  // match when a repeated object has a new name.
  holder.AddChildElement(o::OLEObject)
      .Set(Attribute::Type, OleLinkKind::Embed)
      .Set(Attribute::ProgID, object.progId)
      .Set(Attribute::ShapeID, head.name)
      .Set(Attribute::DrawAspect, OleDrawAspect::Content)
      .Set(Attribute::ObjectID, head.nameId)
      .Set(Namespace::Relationships, Attribute::id,
           object.relationships.IdText(FE_OLEOBJECT::kStorage));
}

// The box takes the position, size and wrapping of the object, so that the text around it still
// leaves the object its place.
void OleWriter::WriteOleFailure(XmlElementNode p, const FE_OBJECT& head) {
  constexpr int16_t kInset = 5 * kTwipsPerPoint;
  constexpr TextFrameLook kGreyBox{{kInset, kInset, kInset, kInset}, Rgb(0xCC, 0xCC, 0xCC)};
  // w:sz counts half points, so 16 is text of 8 points.
  constexpr int kFontHalfPoints = 16;

  const XmlElementNode content = WriteTextboxShape(p, head, kGreyBox, m_order).target;
  const XmlElementNode run = content.AddChildElement(w::p).AddChildElement(w::r);
  run.AddChildElement(w::rPr).AddValChild(w::sz, kFontHalfPoints);
  run.AddChildElement(w::t).SetText("Problem with OLE-object");
}

void OleWriter::WritePreviewShape(XmlElementNode holder, const FE_OBJECT& head,
                                  const FE_OLEOBJECT& object) {
  const XmlElementNode shape = holder.AddChildElement(v::shape);
  shape.Set(Attribute::id, head.name)
      .Set(Attribute::type, std::string("#").append(kPictureShapeTypeId))
      .Set(Attribute::style, WriteVmlStyle(head, head.Bounds(), m_order.NextPicture()).Text());
  if (head.IsInline()) {
    shape.Set(Namespace::VmlOffice, Attribute::ole, "")
        .Set(Namespace::VmlOffice, Attribute::allowoverlap, VmlBoolean::F);
  }
  shape.AddChildElement(v::imagedata)
      .Set(Namespace::Relationships, Attribute::id,
           object.relationships.IdText(FE_OLEOBJECT::kPreview))
      .Set(Namespace::VmlOffice, Attribute::title, "");
  // An inline shape sits in the line like a character, so only a floating one has a wrap.
  if (!head.IsInline()) WriteVmlWrap(shape, head.header.wrap);
}

}  // namespace zq
