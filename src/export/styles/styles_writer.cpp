/*
 * Builds the styles part: the document defaults, the latent styles, then a w:style for each style
 * in the order of the list. Each style is written as its differences from the base that BaseOf
 * picks, and w:basedOn names that same base. The two have to agree, since a reader adds the base's
 * properties to whatever the style leaves out.
 */
#include "export/styles/styles_writer.h"

#include "export/property_values.h"
#include "export/styles/paragraph_properties.h"
#include "export/styles/run_properties.h"

namespace zq {
namespace {

using fltexp::FE_STYLE;

// No style is compared with these defaults, so one without a base still writes its own font and
// size.
void WriteDocDefaults(XmlElementNode root) {
  const XmlElementNode rPr =
      root.AddChildElement(w::docDefaults).AddChildElement(w::rPrDefault).AddChildElement(w::rPr);
  rPr.AddChildElement(w::rFonts).Set(Attribute::ascii, "Arial");
  rPr.AddValChild(w::sz, HalfPoints(kDefaultFontHeight));
}

}  // namespace

void StylesWriter::WriteStylesPart(ExportPackage& package) const {
  if (m_styles.Styles().empty()) return;
  const XmlElementNode root = package.CreateSubPart(kStylesPartName, ContentType::Styles)
                                  .document.CreateRootElement(w::styles);
  WriteDocDefaults(root);
  root.AddChildElement(w::latentStyles);
  for (const FE_STYLE& style : m_styles.Styles()) WriteStyle(root, style);
}

void StylesWriter::WriteStyle(XmlElementNode root, const FE_STYLE& style) const {
  const HostStyleRecord& record = style.Record();
  const bool forParagraphs = style.IsParagraphStyle();
  const XmlElementNode element = root.AddChildElement(w::style);
  element.Set(Attribute::type, forParagraphs ? StyleType::Paragraph : StyleType::Character);
  element.Set(Attribute::styleId, style.id);
  if (&style == m_styles.First()) element.Set(Attribute::default_, true);
  element.AddValChild(w::name, style.host->name);

  const FE_STYLE* base = BaseOf(style);
  if (base && base->id != style.id) element.AddValChild(w::basedOn, base->id);
  if (forParagraphs) {
    // A `next` of 0 means the style itself, so it must not reach the lookup.
    element.AddValChild(w::next, record.next == 0 ? style.id : m_styles.Find(record.next)->id);
  }
  element.AddChildElement(w::qFormat);

  if (forParagraphs) WriteParagraphProperties(element, style, base);
  // The base goes in the slot of its own kind. A character style that sets bold and italic, on a
  // base that sets the same bold, writes only italic.
  const InheritedCharacters inherited =
      forParagraphs ? InheritedCharacters{base, nullptr} : InheritedCharacters{nullptr, base};
  WriteRunPropsXml(element.AddChildElement(w::rPr), style.Characters(), inherited,
                   forParagraphs ? kAllStyleProperties : record.properties);
}

void StylesWriter::WriteParagraphProperties(XmlElementNode element, const FE_STYLE& style,
                                            const FE_STYLE* base) const {
  const HostParaFormat& format = style.Record().paraFormat;
  const ListReference list =
      m_lists.ResolveStyleNumbering({format, style.Characters(), m_strings}, style);
  // Without a base, the comparison is with an unformatted paragraph, and widow control is always
  // written.
  WriteParaPropsXml(element.AddChildElement(w::pPr), {format, list},
                    base ? &base->Record().paraFormat : nullptr, std::nullopt);
}

// A style that names no base is based on the first one.
const FE_STYLE* StylesWriter::BaseOf(const FE_STYLE& style) const {
  if (style.IsParagraphStyle() && style.IsNamedNormal()) return nullptr;
  const FE_STYLE* base = m_styles.Find(style.Record().basedOn);
  // A style that would be based on itself or on one of the other kind gets no base.
  return base != &style && base->IsParagraphStyle() == style.IsParagraphStyle() ? base : nullptr;
}

}  // namespace zq
