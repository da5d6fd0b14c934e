#pragma once

#include <string>

#include "export/lists/list_resolver.h"
#include "export/parts/font_table.h"
#include "package/export_package.h"

namespace zq {

// Writes the numbering part, after all styles and stories have found their lists.
class NumberingWriter {
 public:
  NumberingWriter(const ListResolver& lists, const FontTable& fonts)
      : m_lists(lists), m_fonts(fonts) {}

  // A document without lists gets no such part.
  void WriteNumberingPart(ExportPackage& package) const;

 private:
  void WriteDefinition(XmlElementNode abstractNum, const fltexp::FE_LISTDEF& definition) const;
  void WriteList(XmlElementNode num, const fltexp::FE_LIST& list) const;
  void WriteNumberingLevel(XmlElementNode parent, const fltexp::FE_LISTLEVEL& level,
                           const fltexp::FE_LISTDEF& definition) const;
  void WriteNumberFormat(XmlElementNode rPr, const fltexp::FE_LISTLEVEL& level) const;
  std::u16string BuildLevelTexts(const fltexp::FE_LISTLEVEL& level,
                                 const fltexp::FE_LISTDEF& definition) const;

  const ListResolver& m_lists;
  const FontTable& m_fonts;
};

}  // namespace zq
