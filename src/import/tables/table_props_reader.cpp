/*
 * Handles the children of the properties elements and writes their values into the records of the
 * current table. Simple values are read at once from the attributes. Borders and margins have
 * children of their own, so a target pointer is stored first and a further handler fills the
 * target as those children arrive. Table and row exceptions share one function for the properties
 * they have in common. A missing attribute mostly leaves the record as it was, while an unknown
 * text can clear it.
 */
#include "import/tables/table_props_reader.h"

#include "frame/strings.h"
#include "import/styles/token_recorder.h"

namespace zq {

void TablePropsReader::OnTblGridChild() {
  if (m_sax.Current() != w::gridCol) return;
  // A gridCol without a width adds no column to the grid.
  if (const auto width = m_sax.Attributes().FindAttribute(Attribute::w)) {
    m_tables.Current().Grid().AddGridColumn(ParseInt32(*width));
  }
}

void TablePropsReader::OnTblPrChild() {
  TablePropsRec& table = Records().m_tableProps;
  AttrIter& attributes = m_sax.Attributes();
  switch (m_sax.Current()) {
    case w::tblStyle:
      if (const auto id = attributes.ReadVal()) {
        m_tables.Current().ApplyTableStyle(m_styles.Find(*id));
      }
      break;
    case w::jc: ReadJustification(table.justification); break;
    case w::tblBorders:
      // A second tblBorders thus replaces the first instead of adding to it, and sides that the
      // element leaves out are inherited.
      table.borders.Reset(kInheritedBorder);
      BeginBorders(table.borders);
      break;
    case w::tblLook: table.look = attributes.ReadTblLook(); break;
    case w::tblStyleColBandSize:
      if (const auto size = attributes.ReadValInt()) table.SetColumnBandSize(*size);
      break;
    case w::tblStyleRowBandSize:
      if (const auto size = attributes.ReadValInt()) table.SetRowBandSize(*size);
      break;
    case w::tblW: table.width = ValidatedWidth(ReadWidthAttrs()); break;
    default: ReadSharedRowProperty(table); break;
  }
}

void TablePropsReader::OnTblPrExChild() {
  RowPropsRec& row = Records().m_rowProps;
  // Set for any child, even one that the switch ignores.
  row.givenByMarkup = true;
  switch (m_sax.Current()) {
    case w::jc: ReadJustification(row.justification); break;
    // No reset here, unlike for the table: the element is merged into the borders the row already
    // has.
    case w::tblBorders: BeginBorders(row.borders); break;
    // Goes through the open table instead of straight into the row's record, as the other
    // properties do.
    case w::tblLook: m_tables.Current().SetRowTblLook(m_sax.Attributes().ReadTblLook()); break;
    default: ReadSharedRowProperty(row); break;
  }
}

void TablePropsReader::ReadSharedRowProperty(SharedRowProps& props) {
  switch (m_sax.Current()) {
    case w::shd: props.shading = ReadShading(m_sax.Attributes()); break;
    case w::tblCellMar: BeginMargins(props.margins); break;
    case w::tblInd: props.indent = ReadWidthAttrs().TwipsOrZero(); break;
    default: break;
  }
}

void TablePropsReader::OnTrPrChild() {
  RowPropsRec& row = Records().m_rowProps;
  row.givenByMarkup = true;
  AttrIter& attributes = m_sax.Attributes();
  switch (m_sax.Current()) {
    case w::cantSplit: row.cannotSplit = attributes.ReadValOnOff(); break;
    case w::tblHeader: row.header = attributes.ReadValOnOff(); break;
    // Without a value, the number set earlier, for example by a style, stays.
    case w::gridBefore: row.gridBefore = attributes.ReadValInt().value_or(row.gridBefore); break;
    case w::jc: ReadJustification(row.justification); break;
    case w::trHeight: row.SetHeight(ReadRowHeight(attributes)); break;
    case w::wBefore: row.widthBefore = ReadWidthAttrs(); break;
    default: break;
  }
}

void TablePropsReader::OnTcPrChild() {
  CellPropsRec& cell = m_tables.Current().CellProps();
  AttrIter& attributes = m_sax.Attributes();
  switch (m_sax.Current()) {
    // Width, span and merges leave givesFormat unset, because they are no part of the cell's
    // format.
    case w::tcW: cell.width = ValidatedWidth(ReadWidthAttrs()); break;
    case w::gridSpan: cell.gridSpan = attributes.ReadValInt().value_or(cell.gridSpan); break;
    case w::hMerge: cell.AddHorizontalMerge(ReadMergeValue()); break;
    case w::vMerge: cell.AddVerticalMerge(ReadMergeValue()); break;
    case w::tcBorders:
      cell.givesFormat = true;
      BeginBorders(cell.borders);
      break;
    case w::shd:
      cell.givesFormat = true;
      cell.shading = ReadShading(attributes);
      break;
    case w::tcMar:
      cell.givesFormat = true;
      // Sides that tcMar doesn't name take the row's margins now, and margins the cell had before
      // are dropped. If the row has 108 on the left and tcMar gives only a top, the left becomes
      // 108 and is no longer unset when InheritFromRow looks at it.
      cell.margins = Records().m_rowProps.margins;
      BeginMargins(cell.margins);
      break;
    case w::vAlign:
      cell.givesFormat = true;
      if (const auto text = attributes.ReadVal()) {
        // An unknown text empties the alignment, whereas a missing attribute leaves it alone.
        cell.alignment = FindValue<CellVerticalAlignment>(*text);
      }
      break;
    default: break;
  }
}

void TablePropsReader::ReadJustification(std::optional<Justification>& justification) {
  if (const auto text = m_sax.Attributes().ReadVal()) {
    // As with vAlign, an unknown text clears what was set before; only a missing attribute keeps
    // it.
    justification = FindValue<Justification>(*text);
  }
}

std::optional<MergeValue> TablePropsReader::ReadMergeValue() {
  const std::optional<std::u16string_view> text = m_sax.Attributes().ReadVal();
  // A merge element without a value means Continue. One with an unknown value yields an empty
  // optional, which adds no request.
  return text ? FindValue<MergeValue>(*text) : MergeValue::Continue;
}

// Unlike in a style, an unknown type voids only the value that came before it.
WidthValue TablePropsReader::ReadWidthAttrs() {
  WidthValue width;
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (attribute.id == Attribute::w) width.value = ParseInt32(attribute.value);
    if (attribute.id != Attribute::type) continue;
    // Nearly every width is in twips, and it is told before the list is searched.
    const std::optional<WidthType> type = IsSameText(ValueText(WidthType::Dxa), attribute.value)
                                              ? WidthType::Dxa
                                              : FindValue<WidthType>(attribute.value);
    // The result depends on the order of the attributes. A width of 500 followed by an unknown
    // type gives a default WidthValue, but after an unknown type the 500 is still stored, with the
    // default type.
    width = type ? WidthValue{*type, width.value} : WidthValue{};
  }
  return width;
}

void TablePropsReader::BeginBorders(BorderSet& target) {
  // The pointer is used again when the element ends, so the record it points into must not move or
  // go away before then.
  m_borderTarget = &target;
  m_borders.BeginBorders(kInheritedBorder, Handler<&TablePropsReader::OnBordersEnd>(this));
}

void TablePropsReader::OnBordersEnd() { m_borderTarget->MergeFrom(m_borders.Pending()); }

void TablePropsReader::BeginMargins(Sides<int32_t>& target) {
  m_marginTarget = &target;
  m_sax.PushElementHandler(Handler<&TablePropsReader::OnCellMarginChild>(this));
}

void TablePropsReader::OnCellMarginChild() {
  // Styles replay their margins through the same function, so a side means the same in both.
  ReplayMargin(*m_marginTarget,
               {.side = WordElementOf(m_sax.Current()), .content = ReadWidthAttrs()});
}

}  // namespace zq
