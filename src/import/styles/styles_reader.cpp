/*
 * Reads the styles part into the style sheet. The document's defaults are applied by FormatReader
 * to the current format and saved from there, while the properties of a w:style are only recorded
 * as tokens. OnStyle starts m_style, the child handlers fill it and OnStyleEnd gives it to the
 * sheet. Bases are resolved after parsing, in FinishStyles.
 */
#include "import/styles/styles_reader.h"

namespace zq {
namespace {

std::optional<PropertyKind> PropertyKindOf(ElementId element) {
  switch (element) {
    case w::tblPr: return PropertyKind::Table;
    case w::trPr: return PropertyKind::Row;
    case w::tcPr: return PropertyKind::Cell;
    case w::pPr: return PropertyKind::Paragraph;
    case w::rPr: return PropertyKind::Run;
    default: return std::nullopt;
  }
}

std::optional<TableStylePart> TblStylePrType(AttrIter& attributes) {
  return FindValue<TableStylePart>(attributes.FindAttribute(Attribute::type).value_or(u""));
}

}  // namespace

void StylesReader::ReadStylesPart() {
  if (const std::optional<XmlEvents> events = m_package.ReadXmlPartIfReadable(PartSlot::Styles)) {
    m_sax.ParsePart(*events, Handler<&StylesReader::OnStylesRoot>(this));
  }
  // Runs even if there is no readable part; the sheet is then empty and this does nothing.
  m_styles.FinishStyles();
}

void StylesReader::OnStylesRoot() {
  if (m_sax.Current() == w::styles) {
    m_sax.PushElementHandler(Handler<&StylesReader::OnStylesChild>(this));
  }
}

void StylesReader::OnStylesChild() {
  if (m_sax.Current() == w::style) {
    OnStyle();
  } else if (m_sax.Current() == w::docDefaults) {
    m_sax.PushElementHandler(Handler<&StylesReader::OnDocDefaultsChild>(this));
  }
}

void StylesReader::OnDocDefaultsChild() {
  // The current format serves as a work area for both kinds of defaults, so it is set afresh for
  // each child. Run defaults start from those already in place, and what w:rPrDefault leaves out
  // keeps its value.
  m_format.m_paraProps.Reset();
  m_format.m_runProps = m_format.m_defaultRunProps;
  if (m_sax.Current() == w::pPrDefault) {
    m_sax.SetElementHandlers(Handler<&StylesReader::OnPPrDefaultChild>(this),
                             Handler<&StylesReader::OnPPrDefaultEnd>(this));
  } else if (m_sax.Current() == w::rPrDefault) {
    m_sax.SetElementHandlers(Handler<&StylesReader::OnRPrDefaultChild>(this),
                             Handler<&StylesReader::OnRPrDefaultEnd>(this));
  }
}

void StylesReader::OnPPrDefaultChild() {
  if (m_sax.Current() != w::pPr) return;
  m_sax.PushElementHandler(Handler<&FormatReader::OnParaPropsChild>(&m_formatReader));
}

void StylesReader::OnRPrDefaultChild() {
  if (m_sax.Current() != w::rPr) return;
  m_sax.PushElementHandler(Handler<&FormatReader::OnRunPropsChild>(&m_formatReader));
}

void StylesReader::OnPPrDefaultEnd() { m_format.m_defaultParaProps = m_format.m_paraProps; }

// A theme font left in the defaults would override every font that a style names.
void StylesReader::OnRPrDefaultEnd() {
  for (RunFont& font : m_format.m_runProps.fonts) font = {m_theme.FontOf(font), std::nullopt};
  m_format.m_defaultRunProps = m_format.m_runProps;
}

void StylesReader::OnStyle() {
  // OnStyleEnd moved the previous style out, which leaves unspecified contents, so everything is
  // reset here.
  m_style = {};
  // The later replay builds on these copies, so w:docDefaults has to be read before the first
  // w:style, which is their order in the schema.
  m_style.m_paraProps = m_format.m_defaultParaProps;
  m_style.m_runProps = m_format.m_defaultRunProps;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    switch (name) {
      case Attribute::styleId: m_style.m_styleId = value; break;
      // Without the attribute the type stays Paragraph; with an unknown value it becomes empty.
      case Attribute::type: m_style.m_type = FindValue<StyleType>(value); break;
      // A value that cannot be parsed counts as on.
      case Attribute::default_: m_style.m_default = ParseOnOff(value).value_or(true); break;
      case Attribute::customStyle: m_style.m_custom = ParseOnOff(value).value_or(true); break;
      default: break;
    }
  }
  m_sax.SetElementHandlers(Handler<&StylesReader::OnStyleChild>(this),
                           Handler<&StylesReader::OnStyleEnd>(this));
}

void StylesReader::OnStyleChild() {
  const auto read = [this](std::u16string& text) {
    // An element without a value leaves the text as it was.
    if (const auto value = m_sax.Attributes().ReadVal()) text = *value;
  };
  switch (m_sax.Current()) {
    case w::name: read(m_style.m_name); break;
    case w::next: read(m_style.m_nextId); break;
    case w::basedOn: read(m_style.m_baseId); break;
    case w::tblStylePr: OnTblStylePr(); break;
    default: CaptureProperties(m_style.m_tokens); break;
  }
}

void StylesReader::OnStyleEnd() {
  // Waits for the end, when both ids are known. A style based on itself simply has no base.
  if (m_style.m_baseId == m_style.m_styleId) m_style.m_baseId.clear();
  m_styles.AddStyle(std::move(m_style));
}

void StylesReader::OnTblStylePr() {
  const std::optional<TableStylePart> type = TblStylePrType(m_sax.Attributes());
  // With an unknown part type no handler is pushed, so none of its properties are captured.
  if (!type) return;
  m_condType = *type;
  m_sax.PushElementHandler(Handler<&StylesReader::OnTblStylePrChild>(this));
}

// Two w:tblStylePr of the same type share one entry, to which the second adds its lists.
void StylesReader::OnTblStylePrChild() { CaptureProperties(m_style.m_conditional[m_condType]); }

void StylesReader::CaptureProperties(PropertyLists& lists) {
  const std::optional<PropertyKind> kind = PropertyKindOf(m_sax.Current());
  if (!kind) return;
  // The pointer must hold until EndCapture. It does, because the lists sit in m_style itself or in
  // a node of its map, and map nodes do not move when others are added.
  m_captureTarget = &lists[*kind];
  m_recorder.BeginTokenCapture(*kind, Handler<&StylesReader::EndCapture>(this));
}

// Assigns and does not append: a second w:rPr in the same place replaces the first.
void StylesReader::EndCapture() { *m_captureTarget = m_recorder.TakeTokens(); }

}  // namespace zq
