/*
 * Maps paragraph properties to the host's paragraph format. ApplyParaFormat blanks everything but
 * the list block and then fills in flags, indents, spacing, borders and tab stops. The order
 * counts: MapFlags supplies the whole flag set to which MapSpacing adds the exact line height, and
 * TabMapper reads the indents that MapIndents has stored.
 */
#include "import/styles/para_format.h"

#include <algorithm>
#include <cstdlib>

#include "frame/numbers.h"
#include "hostdoc/host/tab_stops.h"

namespace zq {
namespace {

Flags<ParagraphFlag> MapFlags(const ParaProps& props) {
  Flags<ParagraphFlag> flags;
  flags.Set(ParagraphFlag::AlignBoth, props.alignment == Justification::Both);
  if (props.alignment == Justification::Center) flags.Set(ParagraphFlag::AlignCenter);
  if (props.alignment == Justification::Right) flags.Set(ParagraphFlag::AlignRight);
  flags.Set(ParagraphFlag::KeepLines, props.flags.Has(ParaFlag::KeepLines));
  flags.Set(ParagraphFlag::KeepNext, props.flags.Has(ParaFlag::KeepNext));
  flags.Set(ParagraphFlag::PageBreakBefore, props.flags.Has(ParaFlag::PageBreakBefore));
  flags.Set(ParagraphFlag::WidowControl, props.flags.Has(ParaFlag::WidowControl));
  return flags;
}

// The host's text never starts left of the margin.
void MapIndents(HostParaFormat& format, const ParaProps& props) {
  format.leftIndent = Saturate<int16_t>(std::max(props.leftIndent, 0));
  format.rightIndent = Saturate<int16_t>(std::max(props.rightIndent, 0));
  // The bound is the left indent as already clamped. With a left indent of 300 and a first line of
  // -500 the result is -300, which puts the first line on the margin.
  format.firstLineIndent = Saturate<int16_t>(std::max(props.firstLineIndent, -format.leftIndent));
}

void MapSpacing(HostParaFormat& format, const ParaProps& props, const DocumentSettings& settings) {
  // Automatic spacing becomes 0 and hides the stored number, unless the settings turn it off; then
  // the number counts.
  const auto space = [&](int32_t twips, ParaFlag automatic) {
    return Saturate<uint16_t>(
        props.flags.Has(automatic) && !settings.doNotUseHtmlAutoSpacing ? 0 : twips);
  };
  format.spaceBefore = space(props.spaceBefore, ParaFlag::BeforeAutospacing);
  format.spaceAfter = space(props.spaceAfter, ParaFlag::AfterAutospacing);

  // Held in 64 bits to leave room for the multiplication by kPercent below.
  const int64_t line = props.line;
  // A negative line is an exact height whatever the rule says; its sign is dropped below.
  const bool exact = line < 0 || props.lineRule == LineRule::Exact;
  format.flags.Set(ParagraphFlag::ExactLineHeight, exact);
  if (exact || (props.lineRule == LineRule::AtLeast && line > 0)) {
    const uint16_t height = Saturate<int16_t>(std::abs(line));
    // The bit tells a height from the proportional value that the Auto branch stores in the same
    // field.
    format.lineSpacing = height | HostParaFormat::kLineHeightBit;
  } else if (props.lineRule == LineRule::Auto) {
    // Adding half the divisor rounds to the nearest. That works for 0 and above, and negative
    // lines have already taken the first branch.
    format.lineSpacing =
        Saturate<int16_t>((line * kPercent + kSingleLineSpacing / 2) / kSingleLineSpacing);
  } else {
    // Reached by an AtLeast rule whose line is 0, which asks for no minimum.
    format.lineSpacing = HostParaFormat::kSingleSpacing;
  }
}

// The host draws all sides alike; the first one decides how. Most paragraphs have none.
void MapBorders(HostParaFormat& format, const BorderSet& borders) {
  using enum ParagraphBorder;
  Flags<ParagraphBorder> sides;
  const BorderEntry* first = nullptr;
  const auto take = [&](const BorderEntry& border, ParagraphBorder side) {
    if (!border.IsVisible()) return;
    // Top, left, bottom, right is the order of choice. With a double left border and a thick
    // bottom one, both sides are drawn double, in the left one's width and space.
    if (!first) first = &border;
    sides.Set(side);
  };
  take(borders.top, Top);
  take(borders.left, Left);
  take(borders.bottom, Bottom);
  take(borders.right, Right);
  if (!first) return;

  const bool twoLines = first->style == BorderStyle::Double || first->style == BorderStyle::Triple;
  // A thick border counts twice: a width of 12 becomes 24 eighths of a point, which is 60 twips.
  const int32_t eighths = first->width * (first->style == BorderStyle::Thick ? 2 : 1);
  sides.Set(twoLines ? DoubleLine : SingleLine);
  sides.Set(NotBetween, borders.insideH.style == BorderStyle::None);
  format.borders = sides;
  format.borderWidth = Saturate<uint16_t>(EighthsToTwips(eighths));
  format.borderSpacing = first->space;
}

// The host's fourteen stops: the paragraph's own, then those with which the host fills up.
class TabMapper {
 public:
  TabMapper(HostParaFormat& format, const ParagraphPlace& place, const DocumentSettings& settings)
      : m_format(format), m_tabs(format.tabs), m_place(place), m_settings(settings) {}

  void Map(const std::vector<TabStop>& stops) {
    MapOwnStops(stops);
    if (m_place.inStyle) return;
    const TabCompletion completion{.interval = m_settings.defaultTabInterval,
                                   .atLeftIndent = m_settings.tabAtHangingIndent,
                                   .inList = m_place.inList,
                                   .inTable = m_place.inTable};
    CompleteTabStops(m_format, m_count, completion);
  }

 private:
  // A right stop this close to the edge moves with the edge.
  static constexpr int64_t kEdgeTolerance = 4;

  void MapOwnStops(const std::vector<TabStop>& stops) {
    // Without a text width this is no real edge, but then both flags below are false, since an
    // empty optional compares less than 0.
    const int64_t edge = int64_t{m_place.textWidth.value_or(0)} - m_format.rightIndent;
    bool pullIn = m_place.inHeader && m_place.textWidth > 0;
    bool seekEdge = m_place.textWidth && !m_place.inTable && !m_place.inStyle;
    for (const TabStop& stop : stops) {
      // Stops beyond the array's size are dropped.
      if (m_count == m_tabs.size()) break;
      // Skipped stops take up no slot, so later ones can still fit.
      if (m_place.inList && stop.position < m_format.leftIndent) continue;

      int64_t position = stop.position;
      if (pullIn && position >= edge) {
        // With an edge of 9000 a header's stop at 9360 moves to 8999. If it is a right stop
        // outside a table, it is then close enough to the edge to become RightMargin. One stop at
        // most is pulled in.
        if (position > m_format.leftIndent) position = std::max<int64_t>(edge - 1, 0);
        pullIn = false;
      }
      HostTabKind kind = MapKind(stop.kind);
      if (seekEdge && kind == HostTabKind::Right && std::abs(position - edge) <= kEdgeTolerance) {
        kind = HostTabKind::RightMargin;
        seekEdge = false;
      }
      m_tabs[m_count++] = {kind, static_cast<uint16_t>(Saturate<int16_t>(position))};
    }
  }

  static HostTabKind MapKind(TabAlignment kind) {
    switch (kind) {
      case TabAlignment::Center: return HostTabKind::Center;
      case TabAlignment::Decimal: return HostTabKind::Decimal;
      case TabAlignment::Right: return HostTabKind::Right;
      default: return HostTabKind::Left;
    }
  }

  HostParaFormat& m_format;
  HostTabs& m_tabs;
  const ParagraphPlace& m_place;
  const DocumentSettings& m_settings;
  // The stops stored so far. CompleteTabStops gets it to tell the paragraph's own from the free
  // ones.
  size_t m_count = 0;
};

}  // namespace

void ApplyParaFormat(HostParaFormat& format, const ParaProps& props, const ParagraphPlace& place,
                     const DocumentSettings& settings) {
  // Cleared by copying the bytes of a blank one: a blank format that is made, or assigned, gets
  // its fourteen unused stops filled one by one.
  static constexpr HostParaFormat kBlank{};
  // The list block must survive, because StyleConverter::ConvertParagraphFormat fills it before it
  // calls this.
  CopyAllButList(format, kBlank);
  format.flags = MapFlags(props);
  MapIndents(format, props);
  MapSpacing(format, props, settings);
  MapBorders(format, props.borders);
  TabMapper(format, place, settings).Map(props.tabs);
}

}  // namespace zq
