/*
 * Defines the constructor and methods of ObjectWriter with empty bodies, so calling them writes no
 * element and adds no part to the package.
 */
#include "export/object_writer.h"

namespace zq {

ObjectWriter::ObjectWriter(const HostDocument&, const HostPageSetup&, ExportPackage&,
                           NestedExport) {}

void ObjectWriter::CollectDocumentObjects(std::span<const fltexp::FE_SECTION>) {}

void ObjectWriter::WriteDrawingObject(XmlElementNode, const HostObject&, const StoryPlace&) {}

void ObjectWriter::WritePageTextFrame(XmlElementNode, const StoryPlace&) {}

}  // namespace zq
