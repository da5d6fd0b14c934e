#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "export/parts/font_table.h"
#include "export/styles/char_format.h"
#include "hostdoc/views/host_document.h"
#include "xml/xml_writer.h"

namespace zq {

namespace fltexp {

struct FE_STYLE {
  const HostStyle* host = nullptr;
  std::u16string id;  // the w:styleId
  TextFont font;
  // The id once more as the tree copies it, with room after it, when none of it needs escaping;
  // else empty. Nearly every paragraph names its style, and a copy costs less than an escape.
  std::string plainId = {};

  // The id for an attribute; it views this style.
  XmlValue IdValue() const;

  const HostStyleRecord& Record() const { return host->record; }
  bool IsParagraphStyle() const { return Record().kind == HostStyleKind::Paragraph; }
  bool IsNamedNormal() const;
  CharFormat Characters() const {
    return {&font, Record().color, Record().background, Record().verticalOffset};
  }
};

}  // namespace fltexp

// The document's styles with their ids. They never move.
class ExportStyles {
 public:
  // Adds the fonts of the styles to `fonts`.
  ExportStyles(std::span<const HostStyle> styles, FontTable& fonts);

  std::span<const fltexp::FE_STYLE> Styles() const { return m_styles; }

  // The first style for a number (from 1) that names none; null in a document without styles.
  const fltexp::FE_STYLE* Find(int32_t number) const;
  const fltexp::FE_STYLE* First() const { return Find(1); }
  // The character style that a run names, or null.
  const fltexp::FE_STYLE* CharacterStyle(int32_t number) const;

 private:
  std::vector<fltexp::FE_STYLE> m_styles;
};

}  // namespace zq
