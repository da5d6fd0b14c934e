/*
 * Writes each header and footer text of the sections into a part of its own, and the main text
 * into the document part that the constructor adds. WriteHeaderFooterParts has to run before
 * WriteDocumentPart, because it stores in the sections the relationship ids that SectionWriter
 * puts into their w:sectPr. WriteDocumentPart also fills in the settings, so the settings part can
 * only be written after it.
 */
#include "export/sections/document_writer.h"

#include <string>

#include "export/property_values.h"
#include "export/sections/header_slots.h"
#include "export/sections/section_writer.h"
#include "export/text/story_writer.h"

namespace zq {
namespace {

XmlElementNode CreateStoryRoot(XmlPartDocument& document, ElementId root) {
  return document.CreateRootElement(
      root, {Namespace::Relationships, Namespace::WordDrawing, Namespace::Vml, Namespace::VmlOffice,
             Namespace::VmlWord});
}

std::u16string HeaderPartName(const HeaderPartKind& kind, uint32_t section) {
  return std::u16string(kind.nameStart).append(PartNumberText(section)).append(kind.nameEnd);
}

}  // namespace

DocumentWriter::DocumentWriter(const HostDocumentBlock& document,
                               std::span<fltexp::FE_SECTION> sections, ExportContext& context,
                               ExportPackage& package)
    : m_document(document),
      m_sections(sections),
      m_context(context),
      m_package(package),
      m_documentPart(package.AddPart(PartName(u"/word/document.xml"), ContentType::Document)) {
  package.AddRelationship(m_documentPart.Name(), RelationshipType::OfficeDocument);
}

void DocumentWriter::WriteHeaderFooterParts() {
  uint32_t number = 0;
  for (fltexp::FE_SECTION& section : m_sections) {
    ++number;
    // Section formats are numbered from 1, so a section's format must be at least 1 here.
    const int32_t textWidth = TextWidthOf(m_document.SectionFormats()[section.format - 1]);
    for (const HeaderPartKind& kind : kHeaderPartKinds) {
      const HostChunk* text = section.texts[kind.slot];
      if (!text) continue;
      // A text that several sections share is written again for each, as the name holds the
      // section's number: the first-page header of section 2 goes to /word/header0002_first.xml.
      const SubPart added = m_package.CreateSubPart(HeaderPartName(kind, number), kind.type);
      section.relationshipIds[kind.slot] = added.relationshipId;
      m_context.lists.BeginStory();
      StoryWriter(m_context, added.part, CreateStoryRoot(added.document, kind.root))
          .WriteParagraphs({text, 1}, textWidth);
    }
  }
}

void DocumentWriter::WriteDocumentPart(Color background, ExportSettings& settings) {
  const XmlElementNode root = CreateStoryRoot(m_documentPart.GetXmlDocument(), w::document);
  if (background != kNoBackground) {
    WriteColorAttr(root.AddChildElement(w::background), Attribute::color, background);
    settings.showsBackground = true;
  }
  // Keeps a reference to the settings and changes their header and footer border options as
  // sections with page borders are written.
  SectionWriter sections(m_sections, m_document.SectionFormats(), settings);
  m_context.lists.BeginStory();
  StoryWriter(m_context, m_documentPart, root.AddChildElement(w::body))
      .WriteMainText(m_document.Chunks(), sections, m_package);
}

}  // namespace zq
