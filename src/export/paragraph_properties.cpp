/*
 * Writes the properties of a paragraph into its w:pPr, mostly as differences from the format
 * inherited from its style. WriteParaPropsXml makes one PropertyWriter for the paragraph and calls
 * its methods one after the other; each compares its own fields and adds an element only when
 * needed. Without an inherited format, Differs is true for all fields and Inherits is false for
 * all flags. A property that the style sets and the paragraph lacks has to be cancelled
 * explicitly, as flags, borders, tabs and numbering do.
 */
#include "export/paragraph_properties.h"

#include <algorithm>
#include <span>

#include "export/property_values.h"
#include "frame/numbers.h"

namespace zq {
namespace {

// Automatic line spacing is given in 240ths of a line, while the host stores a percentage.
constexpr int32_t kSingleLineSpacing = 240;
constexpr int32_t kPercent = 100;

// Both alignment flags together mean justified text, and neither means left.
Justification JustificationOf(const HostParaFormat& format) {
  const bool center = format.flags.Has(ParagraphFlag::AlignCenter);
  if (format.flags.Has(ParagraphFlag::AlignRight)) {
    return center ? Justification::Both : Justification::Right;
  }
  return center ? Justification::Center : Justification::Left;
}

// The same field holds a percentage below kLineHeightBit and a line height from that bit upwards.
// The exact flag matters only for a height.
LineRule LineRuleOf(const HostParaFormat& format) {
  if (format.lineSpacing < HostParaFormat::kLineHeightBit) return LineRule::Auto;
  return format.flags.Has(ParagraphFlag::ExactLineHeight) ? LineRule::Exact : LineRule::AtLeast;
}

// RightMargin would fall to the default, but FixedStops ends before such a stop and WriteTabs
// writes it separately.
TabAlignment AlignmentOf(HostTabKind kind) {
  switch (kind) {
    case HostTabKind::Right: return TabAlignment::Right;
    case HostTabKind::Center: return TabAlignment::Center;
    case HostTabKind::Decimal: return TabAlignment::Decimal;
    default: return TabAlignment::Left;
  }
}

// The stops that have a position of their own. One at the right edge of the text may follow them.
std::span<const HostTab> FixedStops(const HostTabs& tabs) {
  // The span ends at the first stop that is unused or at the right margin, so its size is also the
  // index of that stop, on which WriteTabs relies.
  return {tabs.begin(), std::ranges::find_if(tabs, [](const HostTab& tab) {
            return tab.kind == HostTabKind::RightMargin || tab.position == HostTab::kUnused;
          })};
}

void AddTab(XmlElementNode tabs, TabAlignment alignment, int32_t position) {
  tabs.AddValChild(w::tab, alignment).Set(Attribute::pos, position);
}

// One w:pPr, child by child.
class PropertyWriter {
 public:
  // The formats are kept by reference and pointer, so both must outlive the writer. A null
  // `inherited` means there is no style to compare with.
  PropertyWriter(XmlElementNode pPr, const HostParaFormat& own, const HostParaFormat* inherited)
      : m_pPr(pPr), m_own(own), m_inherited(inherited) {}

  void WriteFlag(ElementId element, ParagraphFlag flag) const {
    const bool on = m_own.flags.Has(flag);
    // An equal flag needs no element. A bare element turns it on, and only turning off what the
    // style has on needs the value.
    if (on == Inherits(flag)) return;
    const XmlElementNode written = m_pPr.AddChildElement(element);
    if (!on) written.Set(Attribute::val, OnOffWord::Off);
  }

  void WriteWidowControl() const {
    const bool on = m_own.flags.Has(ParagraphFlag::AnyWidowControl);
    if (on != Inherits(ParagraphFlag::AnyWidowControl))
      m_pPr.AddValChild(w::widowControl, OnOff(on));
  }

  // A reference to no list takes the paragraph out of the list of its style.
  void WriteNumbering(ListReference list) const {
    // Without a list of its own, the paragraph writes a numId of 0 only where its style is
    // numbered; elsewhere there is nothing to cancel.
    if (list.numId == 0 && !(m_inherited && IsNumbered(m_inherited->list))) return;
    const XmlElementNode numPr = m_pPr.AddChildElement(w::numPr);
    numPr.AddValChild(w::ilvl, list.level);
    numPr.AddValChild(w::numId, list.numId);
  }

  void WriteBorders() const {
    const bool bordered = m_own.borders.Has(ParagraphBorder::AnySide);
    if (!bordered && !(m_inherited && m_inherited->borders.Has(ParagraphBorder::AnySide))) return;
    if (!Differs(&HostParaFormat::borders, &HostParaFormat::borderWidth,
                 &HostParaFormat::borderSpacing)) {
      return;
    }
    const XmlElementNode pBdr = m_pPr.AddChildElement(w::pBdr);
    // All sides are written once any border field differs. If only the style has borders, each
    // side comes out as None, which removes the inherited line.
    WriteBorder(pBdr, w::top, ParagraphBorder::Top, BorderStyle::None);
    WriteBorder(pBdr, w::left, ParagraphBorder::Left, BorderStyle::None);
    WriteBorder(pBdr, w::bottom, ParagraphBorder::Bottom, BorderStyle::None);
    WriteBorder(pBdr, w::right, ParagraphBorder::Right, BorderStyle::None);
    // The inherited format is read only when the paragraph has no border itself, and the test at
    // the top has then made sure that it exists.
    if (!(bordered ? m_own : *m_inherited).borders.Has(ParagraphBorder::NotBetween)) {
      WriteBorder(pBdr, w::between, {ParagraphBorder::Top, ParagraphBorder::Bottom},
                  BorderStyle::Nil);
    }
  }

  void WriteTabs(std::optional<int32_t> textWidth) const {
    const std::span<const HostTab> own = FixedStops(m_own.tabs);
    const auto inherited = m_inherited ? FixedStops(m_inherited->tabs) : std::span<const HostTab>{};
    // When all kHostTabCount stops are fixed, there is no next one to look at, so the size is
    // tested before the index is used.
    const bool atRightEdge = textWidth && own.size() < kHostTabCount &&
                             m_own.tabs[own.size()].kind == HostTabKind::RightMargin;
    // A stop at the right edge depends on the width of the text, so it is written even when the
    // style has the same stops.
    if (!atRightEdge && std::ranges::equal(own, inherited)) return;

    const XmlElementNode tabs = m_pPr.AddChildElement(w::tabs);
    // Suppose the style has left stops at 1000 and 2000, and the paragraph a right stop at 1000
    // and a left one at 3000. Both own stops are added, 2000 is cleared, and 1000 is not, as its
    // new stop already replaces the old.
    for (const HostTab& tab : own) {
      if (std::ranges::count(inherited, tab) == 0)
        AddTab(tabs, AlignmentOf(tab.kind), tab.position);
    }
    if (atRightEdge) AddTab(tabs, TabAlignment::Right, std::max(*textWidth, 0));
    for (const HostTab& tab : inherited) {
      // Clearing a position would also remove the stop that has just replaced the inherited one.
      const auto replaces = [&tab](const HostTab& stop) { return stop.position == tab.position; };
      const bool kept =
          std::ranges::any_of(own, replaces) || (atRightEdge && *textWidth == tab.position);
      if (!kept) AddTab(tabs, TabAlignment::Clear, tab.position);
    }
    // The same stops in another order compare as unequal above, yet leave nothing to add or clear.
    tabs.DropIfEmpty();
  }

  void WriteSpacing() const {
    const LineRule rule = LineRuleOf(m_own);
    // Equal spacing values can still differ in rule, through the exact flag. Without an inherited
    // format Differs is already true, so the null pointer is not dereferenced.
    const bool line = Differs(&HostParaFormat::lineSpacing) || rule != LineRuleOf(*m_inherited);
    if (!line && !Differs(&HostParaFormat::spaceBefore, &HostParaFormat::spaceAfter)) return;
    const XmlElementNode spacing = m_pPr.AddChildElement(w::spacing);
    SetLength(spacing, Attribute::before, &HostParaFormat::spaceBefore);
    SetLength(spacing, Attribute::after, &HostParaFormat::spaceAfter);
    if (!line) return;
    const int32_t value = m_own.lineSpacing & ~HostParaFormat::kLineHeightBit;
    // A percentage of 150 becomes 150 * 240 / 100 = 360. A height goes out as it is, once its
    // marking bit is masked off.
    spacing.Set(Attribute::line,
                rule == LineRule::Auto ? MulDiv(value, kSingleLineSpacing, kPercent) : value);
    spacing.Set(Attribute::lineRule, rule);
  }

  void WriteIndents() const {
    const bool firstLine = Differs(&HostParaFormat::firstLineIndent);
    if (!firstLine && !Differs(&HostParaFormat::leftIndent, &HostParaFormat::rightIndent)) return;
    const XmlElementNode ind = m_pPr.AddChildElement(w::ind);
    SetLength(ind, Attribute::left, &HostParaFormat::leftIndent);
    SetLength(ind, Attribute::right, &HostParaFormat::rightIndent);
    if (firstLine) SetFirstLineIndent(ind, m_own.firstLineIndent);
  }

  void WriteJustification() const {
    if (m_inherited && JustificationOf(m_own) == JustificationOf(*m_inherited)) return;
    m_pPr.AddValChild(w::jc, JustificationOf(m_own));
  }

 private:
  bool Inherits(ParagraphFlag flag) const { return m_inherited && m_inherited->flags.Has(flag); }

  // In any of the fields; always, when nothing is inherited.
  bool Differs(auto... fields) const {
    return !m_inherited || ((m_own.*fields != m_inherited->*fields) || ...);
  }

  void SetLength(XmlElementNode element, Attribute name, auto field) const {
    // The cast reads the low 16 bits as a signed number, so 0xFE98 is written as -360.
    if (Differs(field)) element.Set(name, static_cast<int16_t>(m_own.*field));
  }

  // A line when the paragraph has one on any of `sides`.
  void WriteBorder(XmlElementNode pBdr, ElementId element, Flags<ParagraphBorder> sides,
                   BorderStyle otherwise) const {
    if (!m_own.borders.Has(sides)) {
      pBdr.AddValChild(element, otherwise);
      return;
    }
    const bool isDouble = m_own.borders.Has(ParagraphBorder::DoubleLine);
    const XmlElementNode border =
        pBdr.AddValChild(element, isDouble ? BorderStyle::Double : BorderStyle::Single);
    // Twips are 20 to the point, so a width of 15 gives 6 eighths. A width of 0 leaves w:sz out.
    if (m_own.borderWidth != 0) border.Set(Attribute::sz, TwipsToEighthPoints(m_own.borderWidth));
    border.Set(Attribute::space, BorderSpacePoints(m_own.borderSpacing));
  }

  XmlElementNode m_pPr;
  const HostParaFormat& m_own;
  const HostParaFormat* m_inherited = nullptr;
};

}  // namespace

void WriteParaPropsXml(XmlElementNode pPr, const ParagraphFormat& format,
                       const HostParaFormat* inherited, std::optional<int32_t> textWidth) {
  // The calls follow the order in which the schema of w:pPr lists these children; a new one
  // belongs at its place in that sequence.
  const PropertyWriter writer(pPr, format.host, inherited);
  writer.WriteFlag(w::keepNext, ParagraphFlag::KeepNext);
  writer.WriteFlag(w::keepLines, ParagraphFlag::KeepLines);
  writer.WriteFlag(w::pageBreakBefore, ParagraphFlag::PageBreakBefore);
  writer.WriteWidowControl();
  writer.WriteNumbering(format.list);
  writer.WriteBorders();
  writer.WriteTabs(textWidth);
  writer.WriteSpacing();
  writer.WriteIndents();
  writer.WriteJustification();
}

// The sign chooses the attribute, because w:hanging takes a positive distance: -360 becomes a
// hanging indent of 360. Zero goes to w:firstLine.
void SetFirstLineIndent(XmlElementNode ind, int32_t indent) {
  if (indent < 0) {
    ind.Set(Attribute::hanging, -indent);
  } else {
    ind.Set(Attribute::firstLine, indent);
  }
}

}  // namespace zq
