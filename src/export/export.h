#pragma once

#include <cstdint>
#include <string>

#include "export/fields/document_path.h"
#include "frame/global_block.h"
#include "hostdoc/views/host_document.h"
#include "package/export_package.h"
#include "zqdox/filter.h"

namespace zq {

// One call of ZQ_Export, whose arguments it takes. Nothing reaches the host before the whole
// package is built.
class CFExport {
 public:
  CFExport(void* document, void* file, void** package, const ZQ_HostInfo* info, uint32_t* size);

  void RunExport();

 private:
  HostDocumentBlock BeginExport();
  ByteSpan OpenHostDocument();
  void ReadHostDocHeader(const HostDocumentBlock& document);
  void WriteParts(const HostDocumentBlock& document, ExportPackage& package) const;
  void DeliverPackage(GlobalBlock& image, uint32_t size) const;

  GlobalBlock m_docBlock;
  void* m_hFile = nullptr;
  void** m_pOut = nullptr;
  const ZQ_HostInfo* m_info = nullptr;
  uint32_t* m_pcbOut = nullptr;

  // What the information block gives, or else the document.
  HostPageSetup m_page;
  std::u16string m_title;
  DocumentPath m_documentPath;
};

}  // namespace zq
