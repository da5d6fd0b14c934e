#pragma once

#include <span>
#include <string>

#include "export/lists/list_resolver.h"
#include "export/styles/export_styles.h"
#include "package/export_package.h"

namespace zq {

// Writes the styles part, and gives each numbered style a list of its own.
class StylesWriter {
 public:
  // `strings` are those that the list texts of the styles refer to.
  StylesWriter(const ExportStyles& styles, std::span<const std::u16string> strings,
               ListResolver& lists)
      : m_styles(styles), m_strings(strings), m_lists(lists) {}

  // A document without styles gets no such part.
  void WriteStylesPart(ExportPackage& package) const;

 private:
  void WriteStyle(XmlElementNode root, const fltexp::FE_STYLE& style) const;
  void WriteParagraphProperties(XmlElementNode element, const fltexp::FE_STYLE& style,
                                const fltexp::FE_STYLE* base) const;
  const fltexp::FE_STYLE* BaseOf(const fltexp::FE_STYLE& style) const;

  const ExportStyles& m_styles;
  std::span<const std::u16string> m_strings;
  ListResolver& m_lists;
};

}  // namespace zq
