/*
 * Reads section properties through parser callbacks during the pre-scan. The start handler adds a
 * section and installs the handlers for its children and its end; the children write into the
 * current section of Sections, and the end handler normalizes it. Unequal columns and page borders
 * need children of their own, so their reading goes on in further handlers after the method that
 * began it has returned.
 */
#include "import/sections/section_reader.h"

#include <algorithm>

#include "frame/numbers.h"
#include "import/lists/list_level.h"

namespace zq {
namespace {

// A text that is not in the list leaves `choice` as it is.
template <class Choice>
void ReadChoice(std::u16string_view text, Choice& choice) {
  choice = FindValue<Choice>(text).value_or(choice);
}

// A negative width becomes 0, which OnPrescanCol takes for no column.
uint32_t ParseWidth(std::u16string_view text) { return Saturate<uint32_t>(ParseInt32(text)); }

}  // namespace

void SectionReader::OnPrescanSectPrStart() {
  // The section has to exist before the child handlers run, because they reach it through
  // Current().
  m_sections.AddSectionProps();
  m_sax.SetElementHandlers(Handler<&SectionReader::OnPrescanSectPrChild>(this),
                           Handler<&SectionReader::OnPrescanSectPrEnd>(this));
}

void SectionReader::OnPrescanSectPrChild() {
  SectionProps& section = m_sections.Current();
  switch (m_sax.Current()) {
    case w::pgSz: ReadPageSize(section); break;
    case w::pgMar: ReadPageMargins(section); break;
    case w::pgNumType: ReadPageNumbering(section); break;
    case w::cols: ReadColumns(section.columns); break;
    case w::type: ReadChoice(m_sax.Attributes().ReadVal().value_or(u""), section.type); break;
    case w::titlePg: section.titlePage = m_sax.Attributes().ReadValOnOff(); break;
    case w::headerReference: ReadReference(RelationshipType::Header, HeaderSlot::Header); break;
    case w::footerReference: ReadReference(RelationshipType::Footer, HeaderSlot::Footer); break;
    case w::pgBorders: OnPrescanPgBorders(section); break;
    default: break;
  }
}

// Waits for the end because margins are checked against the page size, which comes from another
// element, and because the columns are counted one by one.
void SectionReader::OnPrescanSectPrEnd() { NormalizeSectionProps(m_sections.Current()); }

void SectionReader::ReadPageSize(SectionProps& section) {
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    const int32_t size = ParseInt32(value);
    // A size that is zero or negative leaves the default in place, so the page keeps a positive
    // width and height.
    if (name == Attribute::w && size > 0) section.pageWidth = size;
    if (name == Attribute::h && size > 0) section.pageHeight = size;
    if (name == Attribute::orient) ReadChoice(value, section.orientation);
  }
}

void SectionReader::ReadPageMargins(SectionProps& section) {
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    // Values are stored as they come, negative ones included; NormalizeSectionProps mends them
    // later.
    switch (name) {
      case Attribute::left: section.margins.left = ParseInt32(value); break;
      case Attribute::top: section.margins.top = ParseInt32(value); break;
      case Attribute::right: section.margins.right = ParseInt32(value); break;
      case Attribute::bottom: section.margins.bottom = ParseInt32(value); break;
      case Attribute::header: section.headerDistance = ParseInt32(value); break;
      case Attribute::footer: section.footerDistance = ParseInt32(value); break;
      default: break;
    }
  }
}

void SectionReader::ReadPageNumbering(SectionProps& section) {
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::fmt) section.pageNumberFormat = ListTypeOf(NumFmtFromName(value));
    // Stays empty without the attribute, which keeps "no start given" apart from a start of 0.
    if (name == Attribute::start) section.pageNumberStart = ParseInt32(value);
  }
}

void SectionReader::ReadColumns(SectionColumns& columns) {
  // Starting from the defaults keeps a repeated element from mixing with the earlier one, and
  // gives gaps the entry that front() needs below.
  columns = SectionProps().columns;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    switch (name) {
      case Attribute::equalWidth: columns.equalWidth = ParseOnOff(value).value_or(true); break;
      case Attribute::sep: columns.separator = ParseOnOff(value).value_or(false); break;
      case Attribute::space: columns.gaps.front() = ParseWidth(value); break;
      case Attribute::num:
        columns.count =
            std::clamp<uint16_t>(Saturate<uint16_t>(ParseInt32(value)), 1, kMaxPackageColumns);
        break;
      default: break;
    }
  }
  // Tested after the loop, as equalWidth may follow the other attributes. For unequal columns the
  // count and gap just read are dropped and rebuilt by OnPrescanCol.
  if (columns.equalWidth) return;
  columns.count = 0;
  columns.gaps.clear();
  m_sax.PushElementHandler(Handler<&SectionReader::OnPrescanCol>(this));
}

void SectionReader::OnPrescanCol() {
  SectionColumns& columns = m_sections.Current().columns;
  if (m_sax.Current() != w::col || columns.count == kMaxPackageColumns) return;
  uint32_t width = 0;
  uint32_t gap = 0;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::w) width = ParseWidth(value);
    if (name == Attribute::space) gap = ParseWidth(value);
  }
  if (width == 0) return;
  // The count, widths and gaps grow together, so one index serves for a column in both lists. A
  // column without a width adds to none of them.
  ++columns.count;
  columns.widths.push_back(width);
  columns.gaps.push_back(gap);
}

// The host has no headers or footers for even pages.
void SectionReader::ReadReference(RelationshipType relationship, HeaderSlot slot) {
  // The id and the type can come in either order, so both are gathered before anything is decided.
  const RelationshipRow* row = nullptr;
  std::optional<HeaderFooterType> type;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::id && space == Namespace::Relationships) {
      row = m_story.m_partRels.FindPartRelById(value);
    }
    if (name == Attribute::type) type = FindValue<HeaderFooterType>(value);
  }
  // The relationship must be known, of the kind that the element asks for, and point inside the
  // package. Otherwise the slot keeps the name taken over from the section before.
  if (!row || row->type != relationship || row->mode != TargetMode::Internal) return;
  if (row->target.empty() || !type || type == HeaderFooterType::Even) return;

  if (type == HeaderFooterType::First) slot = FirstPageSlotOf(slot);
  // Replaces an inherited name. Interning the resolved path lets HeadersFooters recognize a part
  // by its id when several sections name it.
  m_sections.Current().partNames[slot] =
      m_sections.PartNames().Intern(m_story.m_partRels.ResolvePartTarget(row->target));
}

void SectionReader::OnPrescanPgBorders(SectionProps& section) {
  // Set back first, so that an attribute missing from a repeated element does not keep its earlier
  // value.
  section.borderDisplay = PageBorderDisplay::AllPages;
  section.borderOffset = PageBorderOffset::Text;
  section.borderOrder = PageBorderOrder::Front;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    if (name == Attribute::display) ReadChoice(value, section.borderDisplay);
    if (name == Attribute::offsetFrom) ReadChoice(value, section.borderOffset);
    if (name == Attribute::zOrder) ReadChoice(value, section.borderOrder);
  }
  m_borders.BeginBorders(BorderStyle::None, Handler<&SectionReader::OnPrescanPgBordersEnd>(this));
}

void SectionReader::OnPrescanPgBordersEnd() {
  BorderSet& borders = m_sections.Current().pageBorders;
  // Copies the finished borders, then settles their theme colors, with the side's own color as the
  // fallback. MakePageBorders looks at the color alone, so this has to happen here.
  borders = m_borders.Pending();
  for (BorderEntry* side : {&borders.top, &borders.left, &borders.bottom, &borders.right}) {
    side->color = m_theme.ColorOr(side->theme, side->color);
  }
}

}  // namespace zq
