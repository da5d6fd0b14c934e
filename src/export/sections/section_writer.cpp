/*
 * Finds the page number at which each section starts, and writes the w:sectPr elements that carry
 * page size, margins, borders, columns and header references. FindSectionPageStarts must run
 * before the sections are written, since WriteSectionProperties only reads the result.
 * SectionWriter keeps a span whose front is the current section: EndsBy and NextEndsBy look at it,
 * and WriteSectionProperties moves it on by one. Along the way the writer copies the border
 * options of one section into the settings shared by the whole package.
 */
#include "export/sections/section_writer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "export/property_values.h"
#include "export/sections/header_slots.h"
#include "frame/limits.h"
#include "frame/numbers.h"
#include "package/relationship_ids.h"

namespace zq {
namespace {

using fltexp::FE_SECTION;

// Nothing when the pages are numbered on from the section before.
std::optional<uint16_t> PageStartIn(const HostChunk& text) {
  // Only the first page-number mark of the text counts; later ones are not looked at.
  const auto mark = std::ranges::find(text.Marks(), MarkType::PageNumber, &HostMark::type);
  if (mark == text.Marks().end()) return std::nullopt;
  const uint16_t start = mark->PageNumberStart();
  // A start of 1 is taken as numbering on, so such a section gets no w:pgNumType.
  if (start == 1) return std::nullopt;
  // Letters and Roman numerals have no zero.
  return start == 0 && mark->PageNumberType() != ListType::Decimal ? uint16_t{1} : start;
}

void WriteHeaderReferences(XmlElementNode sectPr, const FE_SECTION& section) {
  for (const HeaderPartKind& kind : kHeaderPartKinds) {
    const uint32_t id = section.relationshipIds[kind.slot];
    // An id of 0 means that no part was written for this slot, so there is nothing to refer to.
    if (id == 0) continue;
    sectPr.AddChildElement(kind.reference)
        .Set(Attribute::type, kind.pages)
        .Set(Namespace::Relationships, Attribute::id, FormatRelId(id));
  }
}

void WritePage(XmlElementNode sectPr, const HostSectionHeader& page) {
  const XmlElementNode pgSz = sectPr.AddChildElement(w::pgSz);
  pgSz.Set(Attribute::w, page.pageWidth.Get()).Set(Attribute::h, page.pageHeight.Get());
  if (page.flags.Has(SectionFlag::Landscape)) {
    pgSz.Set(Attribute::orient, PageOrientation::Landscape);
  }
  sectPr.AddChildElement(w::pgMar)
      .Set(Attribute::top, page.margins.top.Get())
      .Set(Attribute::right, page.margins.right.Get())
      .Set(Attribute::bottom, page.margins.bottom.Get())
      .Set(Attribute::left, page.margins.left.Get())
      .Set(Attribute::header, page.distances[HeaderSlot::Header].Get())
      .Set(Attribute::footer, page.distances[HeaderSlot::Footer].Get());
}

PageBorderDisplay DisplayOf(Flags<PageBorderFlag> flags) {
  // Tested first, so it wins if both flags are set.
  if (flags.Has(PageBorderFlag::FirstPageOnly)) return PageBorderDisplay::FirstPage;
  return flags.Has(PageBorderFlag::NotFirstPage) ? PageBorderDisplay::NotFirstPage
                                                 : PageBorderDisplay::AllPages;
}

void WritePageBorders(XmlElementNode sectPr, const HostPageBorders& borders) {
  const bool fromText = borders.flags.Has(PageBorderFlag::FromText);
  const PageBorderDisplay display = DisplayOf(borders.flags);
  const XmlElementNode pgBorders = sectPr.AddChildElement(w::pgBorders);
  pgBorders.Set(Attribute::display, display);
  pgBorders.Set(Attribute::offsetFrom, fromText ? PageBorderOffset::Text : PageBorderOffset::Page);

  const auto writeSide = [pgBorders](ElementId side, uint16_t width, uint16_t space, Color color) {
    // A side without width is left out altogether; any other width gives a size of at least 1.
    if (width == 0) return;
    WriteSingleBorder(pgBorders, side, TwipsToEighthPoints(width), BorderSpacePoints(space), color);
  };
  writeSide(w::top, borders.widths.top, borders.spacings.top, borders.colors.top);
  writeSide(w::left, borders.widths.left, borders.spacings.left, borders.colors.left);
  writeSide(w::bottom, borders.widths.bottom, borders.spacings.bottom, borders.colors.bottom);
  writeSide(w::right, borders.widths.right, borders.spacings.right, borders.colors.right);
  // With no side written, the element says nothing beyond its display and offset. It is dropped
  // only if those are all pages and from the text; with any other display or offset it stays even
  // when empty.
  if (fromText && display == PageBorderDisplay::AllPages) pgBorders.DropIfEmpty();
}

// The last column that is written takes in all those beyond the limit.
void WriteColumnWidths(XmlElementNode cols, const HostSectionFormat& format, size_t count) {
  // Bounds the sum below. The view must still hold at least `count` widths, or the indexing and
  // the start of the sum would run past its end.
  const std::span widths(format.columnWidths.data(),
                         std::min(format.columnWidths.size(), limits::kMaxSummedColumns));
  for (size_t column = 0; column + 1 < count; ++column) {
    cols.AddChildElement(w::col)
        .Set(Attribute::w, widths[column])
        .Set(Attribute::space, format.columnGaps[column]);
  }
  // Starts at the last written column: if three columns are written and the widths are 900, 900,
  // 900, 500 and 500, it gets 1900. The gaps between the merged columns are not added, and 64 bits
  // keep the sum from overflowing.
  const uint64_t rest = std::accumulate(widths.begin() + count - 1, widths.end(), uint64_t{0});
  cols.AddChildElement(w::col).Set(Attribute::space, 0).Set(Attribute::w, rest);
}

void WriteColumns(XmlElementNode sectPr, const HostSectionFormat& format) {
  // The caller writes nothing for one column or none, so WriteColumnWidths can rely on a count of
  // at least 2 and `count - 1` cannot wrap.
  const size_t count = std::min<size_t>(format.columns.count, kMaxPackageColumns);
  if (count <= 1) return;
  const bool equal = format.header.flags.Has(SectionFlag::EqualColumns);
  const XmlElementNode cols = sectPr.AddChildElement(w::cols);
  if (equal) {
    cols.Set(Attribute::space, format.columns.spacing.Get());
  } else {
    cols.Set(Attribute::equalWidth, false);
  }
  cols.Set(Attribute::num, count);
  if (format.columns.separator != 0) cols.Set(Attribute::sep, true);
  if (!equal) WriteColumnWidths(cols, format, count);
}

}  // namespace

void FindSectionPageStarts(std::span<FE_SECTION> sections) {
  std::unordered_map<const HostChunk*, std::optional<uint16_t>> starts;  // sections share texts
  for (FE_SECTION& section : sections) {
    for (const HeaderPartKind& kind : kHeaderPartKinds) {
      const HostChunk* text = section.texts[kind.slot];
      // The first text that gives a start decides, in the order header, footer, first-page header,
      // first-page footer. A start that is already set is kept.
      if (!text || section.pageStart) continue;
      const auto [start, isNew] = starts.try_emplace(text);
      // A text without a start is remembered too, as an empty optional, so its marks are searched
      // only once however many sections share it.
      if (isNew) start->second = PageStartIn(*text);
      section.pageStart = start->second;
    }
  }
}

int32_t TextWidthOf(const HostSectionFormat& format) {
  const HostSectionHeader& page = format.header;
  // Widened before the subtraction, so that margins larger than the page cannot wrap around; the
  // result is then brought into the range of 32 bits.
  return Saturate<int32_t>(int64_t{page.pageWidth} - page.margins.left - page.margins.right);
}

bool SectionWriter::EndsBy(StoryPosition position) const {
  // The last section never ends by a position, because no other follows it. The size test also
  // protects front() once every section has been written.
  return m_sections.size() > 1 && m_sections.front().end <= position;
}

bool SectionWriter::NextEndsBy(StoryPosition position) const {
  return m_sections.size() > 1 && m_sections[1].end <= position;
}

void SectionWriter::WriteSectionProperties(XmlElementNode parent) {
  const FE_SECTION& section = m_sections.front();
  // Fetched before the span moves on, because Format() reads the front section. After the last
  // section the span is empty, and neither Format() nor TextWidth() may be called.
  const HostSectionFormat& format = Format();
  m_sections = m_sections.subspan(1);

  const XmlElementNode sectPr = parent.AddChildElement(w::sectPr);
  // The children follow the order that the schema lays down for w:sectPr: references, type, size,
  // margins, borders, page numbers, columns, title page. Keep to it when adding one.
  WriteHeaderReferences(sectPr, section);
  if (format.header.flags.Has(SectionFlag::Continuous)) {
    sectPr.AddValChild(w::type, SectionType::Continuous);
  }
  WritePage(sectPr, format.header);
  if (format.pageBorders) {
    TakeBorderOptions(format.pageBorders->flags);
    WritePageBorders(sectPr, *format.pageBorders);
  }
  if (section.pageStart) {
    sectPr.AddChildElement(w::pgNumType).Set(Attribute::start, *section.pageStart);
  }
  WriteColumns(sectPr, format);
  if (section.firstPage) sectPr.AddChildElement(w::titlePg);
}

// A package has these options once for all sections. They matter most to borders that are measured
// from the text, so the first of those decides, and until then the first of the others.
void SectionWriter::TakeBorderOptions(Flags<PageBorderFlag> flags) {
  const bool fromText = flags.Has(PageBorderFlag::FromText);
  // For sections with borders from page, page, text and text, the first sets the options, the
  // second is ignored, the third overrides them and the fourth is ignored.
  if (m_optionsFromText || (m_optionsFromPage && !fromText)) return;
  (fromText ? m_optionsFromText : m_optionsFromPage) = true;
  m_settings.bordersSurroundHeader = flags.Has(PageBorderFlag::AroundHeader);
  m_settings.bordersSurroundFooter = flags.Has(PageBorderFlag::AroundFooter);
}

}  // namespace zq
