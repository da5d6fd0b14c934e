#pragma once

#include "export/drawing/collected_objects.h"
#include "package/export_package.h"
#include "xml/xml_writer.h"

namespace zq {

// A run of `p` that holds the picture as a w:drawing. `part` is the one that `p` belongs to.
void WriteDrawingPicture(XmlElementNode p, const fltexp::FE_OBJECT& head,
                         const fltexp::FE_PICTURE& image, ExportPart& part, ShapeOrder& order);

}  // namespace zq
