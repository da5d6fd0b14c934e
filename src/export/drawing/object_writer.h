#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "export/drawing/object_collector.h"
#include "export/drawing/ole_writer.h"
#include "frame/repetition_budget.h"
#include "hostdoc/views/host_document.h"
#include "hostdoc/views/section_headers.h"
#include "package/export_package.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the paragraphs of a text box into its w:txbxContent. `textWidth` is the box's width within
// its insets, in twips. The objects of `content` come back through WriteDrawingObject.
using NestedExport = std::function<void(const HostDocumentBlock& content, XmlElementNode target,
                                        ExportPart& part, int32_t textWidth)>;

// The pictures, embedded objects and text boxes of all stories, with their parts in the package.
// `part` is always the one that `p` belongs to, and receives the relationships.
class ObjectWriter {
 public:
  ObjectWriter(const HostDocumentBlock& document, const HostPageSetup& page, ExportPackage& package,
               RepetitionBudget& budget, NestedExport runNestedExport);

  // Once, before any story is written.
  void CollectDocumentObjects(std::span<const fltexp::FE_SECTION> sections);

  // `object` is an element of a chunk's InlineObjects() or AnchoredObjects(). The story writer
  // chooses the paragraph, for an anchored object the one that holds its anchor. Nothing is written
  // for an object that a package cannot hold.
  void WriteDrawingObject(XmlElementNode p, const HostObject& object, ExportPart& part);

  // Once, for the first paragraph of the main text. Nothing is written when there is no frame.
  void WritePageTextFrame(XmlElementNode p, ExportPart& part);

 private:
  void WriteTextBox(XmlElementNode p, const fltexp::FE_OBJECT& head, const fltexp::FE_TEXTBOX& box,
                    Color fill, ExportPart& part);

  const HostPageSetup& m_page;
  RepetitionBudget& m_budget;
  NestedExport m_runNestedExport;
  ObjectCollector m_collector;
  ShapeOrder m_order;
  OleWriter m_ole{m_order};
};

}  // namespace zq
