/*
 * Runs one export from the host's document block to the delivered package. RunExport parses the
 * block, lets WriteParts fill the package, saves that to a global block and delivers it as a file
 * or as memory. WriteParts creates one SharedState, through which the stories use the same fonts,
 * lists, objects and budget. The numbering and font parts are written after the stories for that
 * reason.
 */
#include "export/export.h"

#include <functional>
#include <vector>

#include "export/export_context.h"
#include "export/lists/numbering_writer.h"
#include "export/parts/document_properties.h"
#include "export/parts/settings_writer.h"
#include "export/sections/document_writer.h"
#include "export/sections/section_writer.h"
#include "export/styles/styles_writer.h"
#include "export/text/story_writer.h"
#include "frame/files.h"
#include "frame/packed.h"
#include "hostdoc/host/host_info.h"
#include "hostdoc/views/section_headers.h"
#include "platform/file.h"
#include "platform/pointers.h"

namespace zq {
namespace {

// Owns what the stories of a package share, and runs the exports nested in its text boxes.
class SharedState {
 public:
  // Members are built in the order of their declaration, so the budget and the fonts exist before
  // the members that are given them. The object writer gets its callback before m_context is
  // built, and must not call it until the constructor is done. Callback and context point into
  // this object, which therefore has to stay where it is.
  SharedState(const HostDocumentBlock& document, const HostPageSetup& page,
              const DocumentPath& path, ExportPackage& package, int32_t defaultTabInterval)
      : m_styles(document.Styles(), m_fonts),
        m_lists(m_fonts),
        m_objects(document, page, package, m_budget,
                  std::bind_front(&SharedState::RunNestedExport, this)),
        m_context{path, m_styles, m_fonts, m_lists, m_objects, m_budget} {
    m_context.defaultTabInterval = defaultTabInterval;
  }

  ExportContext& Context() { return m_context; }

 private:
  void RunNestedExport(const HostDocumentBlock& content, XmlElementNode target, ExportPart& part,
                       int32_t textWidth) {
    // Each text box gets its own StoryWriter but the shared context, so the bookmark count carries
    // on from the surrounding story.
    StoryWriter(m_context, part, target).WriteParagraphs(content.Chunks(), textWidth);
  }

  RepetitionBudget m_budget;
  FontTable m_fonts;
  ExportStyles m_styles;
  ListResolver m_lists;
  ObjectWriter m_objects;
  ExportContext m_context;
};

// The folder of the document, against which its relative links are written; empty when it has
// none.
std::u16string HyperlinkBase(std::u16string documentPath) {
  // The parameter is a copy, so whatever parsing does to the text leaves the caller's path alone.
  const LinkParts parts = ParseLinkTarget(documentPath, LinkOption::Base);
  return ShownPath(documentPath, parts);
}

}  // namespace

CFExport::CFExport(void* document, void* file, void** package, const ZQ_HostInfo* info,
                   uint32_t* size)
    : m_docBlock(GlobalBlock::Borrow(document)),
      m_hFile(file),
      m_pOut(package),
      m_info(info),
      m_pcbOut(size) {}

void CFExport::RunExport() {
  const HostDocumentBlock document = BeginExport();

  ExportPackage package;
  WriteParts(document, package);
  package.Save();

  GlobalBlock image;
  const uint32_t size = package.SaveToGlobal(image);
  DeliverPackage(image, size);
}

HostDocumentBlock CFExport::BeginExport() {
  HostDocumentBlock document = HostDocumentBlock::Parse(OpenHostDocument());
  ReadHostDocHeader(document);
  return document;
}

ByteSpan CFExport::OpenHostDocument() {
  const ByteSpan block = m_docBlock.Lock();
  // A bad header is reported before a missing place for the package, and that before other damage.
  HostDocumentBlock::ReadHeader(block);
  // One destination is enough: with a valid file the pointer is not tested, and DeliverPackage
  // does not use it.
  Require(IsFile(m_hFile) || !IsBadWriteRange(m_pOut, sizeof *m_pOut), FilterError::WriteFailed);
  return block;
}

void CFExport::ReadHostDocHeader(const HostDocumentBlock& document) {
  const ExportHostInfo info = ReadHostInfo(m_info);
  m_page = ResolvePageSetup(info.page, document.Info().page);
  m_title = info.title.empty() ? document.Title() : info.title;
  m_documentPath.text = info.documentPath.empty() ? document.DocumentPath() : info.documentPath;
  // Parsed from the text chosen just above, so the two steps must stay in this order.
  m_documentPath.parts = ParseLinkTarget(m_documentPath.text);
}

void CFExport::WriteParts(const HostDocumentBlock& document, ExportPackage& package) const {
  std::vector<fltexp::FE_SECTION> sections = ResolveSectionHeaders(document);
  FindSectionPageStarts(sections);
  ExportSettings settings{.defaultTabInterval = CheckDefaultTabs(document.Chunks().front())};
  SharedState shared(document, m_page, m_documentPath, package, settings.defaultTabInterval);
  ExportContext& context = shared.Context();
  DocumentWriter stories(document, sections, context, package);

  WriteCorePropsPart(package, m_title);
  WriteAppPropsPart(package, HyperlinkBase(m_documentPath.text));
  StylesWriter(context.styles, document.Strings(), context.lists).WriteStylesPart(package);
  context.objects.CollectDocumentObjects(sections);
  stories.WriteHeaderFooterParts();
  stories.WriteDocumentPart(m_page.background, settings);
  // The stories resolve their lists through the same context, so the numbering follows them. It is
  // given the fonts too, so the font table comes later still.
  NumberingWriter(context.lists, context.fonts).WriteNumberingPart(package);
  context.fonts.WriteFontTable(package);
  WriteSettingsPart(package, settings);
}

void CFExport::DeliverPackage(GlobalBlock& image, uint32_t size) const {
  // Checked first, since nothing may fail once the package is the host's.
  const bool reportsSize = !IsBadWriteRange(m_pcbOut, sizeof size);
  if (!IsFile(m_hFile)) {
    StoreUnaligned(m_pOut, image.HandOver());
  } else {
    CutFileAtPosition(m_hFile);
    // A global block can be larger than was asked for, so only the first `size` bytes are written.
    WriteFileOrThrow(m_hFile, image.Lock().first(size));
  }
  // Stored last, so a failed file write, which throws, leaves the host's count as it was.
  if (reportsSize) StoreUnaligned(m_pcbOut, size);
}

}  // namespace zq
