/*
 * Sends each drawing object to the writer for its kind, after the collector has gathered the
 * records and parts. The writers share one ShapeOrder. The content of a text box goes back to the
 * story writer through the callback, which may call WriteDrawingObject again for the objects
 * inside, so the class is re-entered while a box is being written.
 */
#include "export/drawing/object_writer.h"

#include <utility>
#include <variant>

#include "export/drawing/picture_writer.h"
#include "export/drawing/text_box_writer.h"
#include "frame/strings.h"

namespace zq {

ObjectWriter::ObjectWriter(const HostDocumentBlock& document, const HostPageSetup& page,
                           ExportPackage& package, RepetitionBudget& budget,
                           NestedExport runNestedExport)
    : m_page(page),
      m_budget(budget),
      m_runNestedExport(std::move(runNestedExport)),
      m_collector(document, package) {}

void ObjectWriter::CollectDocumentObjects(std::span<const fltexp::FE_SECTION> sections) {
  m_collector.CollectDocumentObjects(sections, m_page);
}

void ObjectWriter::WriteDrawingObject(XmlElementNode p, const HostObject& object,
                                      ExportPart& part) {
  const CollectedObject* record = m_collector.TakeForWriting(object);
  if (!record) return;
  const auto& [head, body] = *record;
  // Charged at each write, since an object in a header that several sections use is written again
  // with its strings.
  m_budget.ChargeUse(StringBytes(head.name));
  if (const auto* image = std::get_if<fltexp::FE_PICTURE>(&body)) {
    m_budget.ChargeUse(StringBytes(image->linkPath));
    WriteDrawingPicture(p, head, *image, part, m_order);
  } else if (const auto* embedded = std::get_if<fltexp::FE_OLEOBJECT>(&body)) {
    m_budget.ChargeUse(StringBytes(embedded->progId));
    m_ole.WriteOleObject(p, head, *embedded, part);
  } else if (const auto* box = std::get_if<fltexp::FE_TEXTBOX>(&body)) {
    // A box is filled with the background of its own content, the page's frame with that of the
    // host's page.
    WriteTextBox(p, head, *box, box->content.Info().page.background, part);
  }
}

void ObjectWriter::WritePageTextFrame(XmlElementNode p, ExportPart& part) {
  if (const auto& frame = m_collector.PageTextFrame()) {
    WriteTextBox(p, frame->head, frame->box, m_page.background, part);
  }
}

void ObjectWriter::WriteTextBox(XmlElementNode p, const fltexp::FE_OBJECT& head,
                                const fltexp::FE_TEXTBOX& box, Color fill, ExportPart& part) {
  const DocInfoHeader& info = box.content.Info();
  const TextBoxContent content =
      WriteTextboxShape(p, head, {info.page.margins, fill, info.borderWidth}, m_order);
  // The shape is already complete here, and only its w:txbxContent is still empty.
  m_runNestedExport(box.content, content.target, part, content.textWidth);
}

}  // namespace zq
