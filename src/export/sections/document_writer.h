#pragma once

#include <cstdint>
#include <span>

#include "export/export_context.h"
#include "export/parts/settings_writer.h"
#include "hostdoc/views/host_document.h"
#include "hostdoc/views/section_headers.h"
#include "package/export_package.h"

namespace zq {

// Writes the parts that hold stories: the headers, the footers and the main part.
class DocumentWriter {
 public:
  // Adds the main part, which the other parts are related from, to the package.
  DocumentWriter(const HostDocumentBlock& document, std::span<fltexp::FE_SECTION> sections,
                 ExportContext& context, ExportPackage& package);

  // First, so that the sections know the relationships to their parts.
  void WriteHeaderFooterParts();

  void WriteDocumentPart(Color background, ExportSettings& settings);

 private:
  const HostDocumentBlock& m_document;
  std::span<fltexp::FE_SECTION> m_sections;
  ExportContext& m_context;
  ExportPackage& m_package;
  ExportPart& m_documentPart;
};

}  // namespace zq
