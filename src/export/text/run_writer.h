#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "export/styles/char_format.h"
#include "export/styles/export_styles.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the w:r elements of one story in the current character format, and collects the text of
// the next one.
class RunWriter {
 public:
  // Runs hold only what differs from the style of their paragraph and their own character style;
  // in a document without styles, what differs from plain text.
  void SetParagraphStyle(const fltexp::FE_STYLE* style);

  // Also applies to text that is still pending.
  void SetFormat(const CharFormat& format);
  const CharFormat& Format() const { return m_charFormat; }

  // The font records that formats point to are about to be replaced, and a new one may take the
  // address of an old one.
  void ForgetFonts() {
    m_properties.reset();
    m_known = {};
  }

  // A new w:r with its properties.
  XmlElementNode OpenRun(XmlElementNode p) const;

  // Whether such a run has none.
  bool HasNoProperties() const { return PropertiesToWrite().Empty() && !m_charFormat.style; }

  // A w:rPr under a run or under the properties of a paragraph, unless it would be empty.
  void WriteRunProperties(XmlElementNode parent) const;

  void AppendText(std::u16string_view text) { m_pendingText += text; }

  // The w:r that the pending text went into; null when there was none.
  XmlElementNode FlushTextRun(XmlElementNode p);

 private:
  // What a format comes to under a paragraph style.
  struct KnownProperties {
    CharFormat format;
    const fltexp::FE_STYLE* paragraphStyle = nullptr;
    Flags<StyleProperty> properties;
  };

  Flags<StyleProperty> PropertiesToWrite() const;
  Flags<StyleProperty> RecallOrWorkOut() const;

  const fltexp::FE_STYLE* m_paragraphStyle = nullptr;
  TextFont m_plainFont = PlainTextFont();
  CharFormat m_plainText{&m_plainFont};
  CharFormat m_charFormat;
  // Those of the current format under the current paragraph style, once worked out. Runs, field
  // characters and paragraph marks in a row mostly share them.
  mutable std::optional<Flags<StyleProperty>> m_properties;
  // Those of the two formats used last, the latest first. A paragraph's mark mostly has a format of
  // its own, which comes back after the text of each paragraph.
  mutable std::array<std::optional<KnownProperties>, 2> m_known;
  std::u16string m_pendingText;
};

}  // namespace zq
