#pragma once

#include "export/drawing/collected_objects.h"
#include "package/export_package.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the embedded objects of a package, each as a VML picture of its preview.
class OleWriter {
 public:
  explicit OleWriter(ShapeOrder& order) : m_order(order) {}

  // A run of `p`, which belongs to `part`. An object without a storage is a box that says so.
  void WriteOleObject(XmlElementNode p, const fltexp::FE_OBJECT& head,
                      const fltexp::FE_OLEOBJECT& object, ExportPart& part);

 private:
  void WriteOleFailure(XmlElementNode p, const fltexp::FE_OBJECT& head);
  void WritePreviewShape(XmlElementNode holder, const fltexp::FE_OBJECT& head,
                         const fltexp::FE_OLEOBJECT& object);

  ShapeOrder& m_order;
  bool m_shapeTypeWritten = false;
};

}  // namespace zq
