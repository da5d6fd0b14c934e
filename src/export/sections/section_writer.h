#pragma once

#include <cstdint>
#include <span>

#include "export/parts/settings_writer.h"
#include "hostdoc/views/section_formats.h"
#include "hostdoc/views/section_headers.h"
#include "xml/xml_writer.h"

namespace zq {

// The host keeps the number at which a section's pages start in a page-number field of its headers
// and footers.
void FindSectionPageStarts(std::span<fltexp::FE_SECTION> sections);

// The width of the section's page within its margins.
int32_t TextWidthOf(const HostSectionFormat& format);

// Follows the main text through its sections and writes the w:sectPr that ends each.
class SectionWriter {
 public:
  SectionWriter(std::span<const fltexp::FE_SECTION> sections,
                std::span<const HostSectionFormat> formats, ExportSettings& settings)
      : m_sections(sections), m_formats(formats), m_settings(settings) {}

  int32_t TextWidth() const { return TextWidthOf(Format()); }

  // Whether the current section ends at or before `position`, and another one follows it.
  bool EndsBy(StoryPosition position) const;
  // Whether the section after the current one has no text beyond `position`.
  bool NextEndsBy(StoryPosition position) const;

  // Ends the current section.
  void WriteSectionProperties(XmlElementNode parent);

 private:
  const HostSectionFormat& Format() const { return m_formats[m_sections.front().format - 1]; }
  void TakeBorderOptions(Flags<PageBorderFlag> flags);

  std::span<const fltexp::FE_SECTION> m_sections;  // from the current one on
  std::span<const HostSectionFormat> m_formats;
  ExportSettings& m_settings;
  bool m_optionsFromText = false;
  bool m_optionsFromPage = false;
};

}  // namespace zq
