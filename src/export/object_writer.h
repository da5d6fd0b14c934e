#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "export/story_place.h"
#include "hostdoc/host_document.h"
#include "hostdoc/section_headers.h"
#include "package/export_package.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the paragraphs of a text box into its w:txbxContent. `textWidth` is the box's width within
// its insets, in twips. The objects of `content` come back through WriteDrawingObject.
using NestedExport = std::function<void(const HostDocument& content, XmlElementNode target,
                                        const StoryPlace& place, int32_t textWidth)>;

// The pictures, embedded objects and text boxes of all stories, with their parts in the package.
class ObjectWriter {
 public:
  ObjectWriter(const HostDocument& document, const HostPageSetup& page, ExportPackage& package,
               NestedExport runNestedExport);

  // Once, before any story is written.
  void CollectDocumentObjects(std::span<const fltexp::FE_SECTION> sections);

  // `object` is an element of a chunk's InlineObjects() or AnchoredObjects(), and so is known by
  // its address and `place`. The story writer chooses the paragraph, for an anchored object the one
  // that holds its anchor. Nothing is written for an object that was not collected.
  void WriteDrawingObject(XmlElementNode p, const HostObject& object, const StoryPlace& place);

  // Once, for the first paragraph of the main text. Nothing is written when there is no frame.
  void WritePageTextFrame(XmlElementNode p, const StoryPlace& place);
};

}  // namespace zq
