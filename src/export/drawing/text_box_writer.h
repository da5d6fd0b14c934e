#pragma once

#include <cstdint>

#include "export/drawing/collected_objects.h"
#include "hostdoc/records/doc_info_record.h"
#include "xml/xml_writer.h"

namespace zq {

// What is left to do of a text box.
struct TextBoxContent {
  XmlElementNode target;  // the w:txbxContent, which needs a paragraph
  int32_t textWidth = 0;  // within the insets, in twips
};

// A run of `p` that holds a text box as a w:pict.
TextBoxContent WriteTextboxShape(XmlElementNode p, const fltexp::FE_OBJECT& head,
                                 const TextFrameLook& look, ShapeOrder& order);

}  // namespace zq
