#include "export/styles/paragraph_properties.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

#include "export/property_values.h"
#include "frame/numbers.h"

namespace zq {
namespace {

Justification JustificationOf(const HostParaFormat& format) {
  const bool center = format.flags.Has(ParagraphFlag::AlignCenter);
  if (format.flags.Has(ParagraphFlag::AlignRight)) {
    return center ? Justification::Both : Justification::Right;
  }
  return center ? Justification::Center : Justification::Left;
}

LineRule LineRuleOf(const HostParaFormat& format) {
  if (format.lineSpacing < HostParaFormat::kLineHeightBit) return LineRule::Auto;
  return format.flags.Has(ParagraphFlag::ExactLineHeight) ? LineRule::Exact : LineRule::AtLeast;
}

void SetLineSpacing(XmlElementNode spacing, const HostParaFormat& format) {
  const LineRule rule = LineRuleOf(format);
  const int32_t value = format.lineSpacing & ~HostParaFormat::kLineHeightBit;
  spacing.Set(Attribute::line,
              rule == LineRule::Auto ? MulDiv(value, kSingleLineSpacing, kPercent) : value);
  spacing.Set(Attribute::lineRule, rule);
}

bool HasBorders(const HostParaFormat& format) {
  return format.borders.Has(ParagraphBorder::AnySide);
}

bool HasBordersBetween(const HostParaFormat& format) {
  return HasBorders(format) && !format.borders.Has(ParagraphBorder::NotBetween);
}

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
  return {tabs.begin(), std::ranges::find_if(tabs, [](const HostTab& tab) {
            return tab.kind == HostTabKind::RightMargin || tab.position == HostTab::kUnused;
          })};
}

bool HasRightEdgeStop(const HostTabs& tabs, size_t fixed) {
  return fixed < tabs.size() && tabs[fixed].kind == HostTabKind::RightMargin;
}

// The position of the stop at the right edge of the text, when there is one after the `fixed` ones
// and the edge is known.
std::optional<int32_t> RightEdgeStop(const HostTabs& tabs, size_t fixed,
                                     std::optional<int32_t> textWidth) {
  if (!HasRightEdgeStop(tabs, fixed) || !textWidth) return std::nullopt;
  return std::max(*textWidth, 0);
}

// A list without stops, to be copied whole: a new one is set up stop by stop, which takes several
// times as many steps.
const StopList& NoStops() {
  static const StopList none{};
  return none;
}

// Those of `own` that the style gives, and the first `count` of the others.
StopList Keep(std::span<const HostTab> own, std::span<const HostTab> inherited, size_t count) {
  StopList kept = NoStops();
  // Most styles have no stops, and then there is none to look for.
  if (inherited.empty()) {
    kept.count = std::min(count, own.size());
    std::copy_n(own.begin(), kept.count, kept.tabs.begin());
    return kept;
  }
  for (size_t index = 0; index < own.size(); ++index) {
    if (index < count || std::ranges::find(inherited, own[index]) != inherited.end()) {
      kept.tabs[kept.count++] = own[index];
    }
  }
  return kept;
}

// Whole lists of stops compare quicker byte by byte than stop by stop.
bool SameStops(const HostTabs& a, const HostTabs& b) {
  static_assert(std::has_unique_object_representations_v<HostTabs>);
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Whether a reader told of the stops `kept`, and of those that the style gives, adds the others of
// `format` itself, both in the host's way and in that of readers whose default stops follow the
// last stop at the next multiple of the interval.
bool TellsAllStops(const HostParaFormat& format, const StopList& kept,
                   const TabCompletion& completion) {
  // The completion changes only the stops.
  HostParaFormat completed = format;
  completed.tabs = kept.tabs;
  const size_t named = CompleteTabStops(completed, kept.count, completion);
  if (!SameStops(completed.tabs, format.tabs)) return false;
  const bool defaultsFollow = named < completed.tabs.size() && completed.tabs[named] != HostTab{};
  const int32_t last = named == 0 ? 0 : completed.tabs[named - 1].position.Get();
  return !defaultsFollow || completed.tabs[named].position - last <= completion.interval;
}

// Those of `own`, the fixed stops of `format`, that a reader needs to be told, beyond those that
// `inherited` gives. The first `tried` counts of stops to keep are known not to be enough.
StopList NeededStops(const HostParaFormat& format, std::span<const HostTab> own,
                     std::span<const HostTab> inherited, const TabCompletion& completion,
                     size_t tried) {
  for (size_t count = tried; count < own.size(); ++count) {
    const StopList kept = Keep(own, inherited, count);
    if (TellsAllStops(format, kept, completion)) return kept;
  }
  return Keep(own, inherited, own.size());
}

bool HasStopAt(std::span<const HostTab> stops, uint16_t position) {
  return std::ranges::any_of(stops,
                             [position](const HostTab& stop) { return stop.position == position; });
}

void AddTab(XmlElementNode tabs, TabAlignment alignment, int32_t position) {
  tabs.AddValChild(w::tab, alignment).Set(Attribute::pos, position);
}

// What readers take for a paragraph that says nothing, but for widow control, where they disagree.
const HostParaFormat& UnsaidFormat() {
  static const HostParaFormat kUnsaid = [] {
    HostParaFormat format;
    format.lineSpacing = HostParaFormat::kSingleSpacing;
    return format;
  }();
  return kUnsaid;
}

// One w:pPr, child by child.
class PropertyWriter {
 public:
  PropertyWriter(XmlElementNode pPr, const HostParaFormat& own, const HostParaFormat* inherited)
      : m_pPr(pPr), m_own(own), m_inherited(inherited ? inherited : &UnsaidFormat()) {}

  void WriteFlag(ElementId element, ParagraphFlag flag) const {
    if (!FlagDiffers(flag)) return;
    const XmlElementNode written = m_pPr.AddChildElement(element);
    if (!m_own.flags.Has(flag)) written.Set(Attribute::val, OnOffWord::Off);
  }

  void WriteWidowControl() const {
    if (m_inherited != &UnsaidFormat() && !FlagDiffers(ParagraphFlag::AnyWidowControl)) return;
    m_pPr.AddValChild(w::widowControl, OnOff(m_own.flags.Has(ParagraphFlag::AnyWidowControl)));
  }

  // A reference to no list takes the paragraph out of the list of its style.
  void WriteNumbering(ListReference list, ParagraphMemory* memory) const {
    if (list.numId == 0 && !IsNumbered(m_inherited->list)) return;
    const auto write = [list](XmlElementNode numPr) {
      numPr.AddValChild(w::ilvl, list.level);
      numPr.AddValChild(w::numId, list.numId);
    };
    if (memory) {
      memory->numbering.Add(m_pPr, w::numPr, list, write);
    } else {
      write(m_pPr.AddChildElement(w::numPr));
    }
  }

  void WriteBorders() const {
    if (!HasBorders(m_own) && !HasBorders(*m_inherited)) return;
    if (!Differs(&HostParaFormat::borders, &HostParaFormat::borderWidth,
                 &HostParaFormat::borderSpacing)) {
      return;
    }
    const XmlElementNode pBdr = m_pPr.AddChildElement(w::pBdr);
    WriteBorder(pBdr, w::top, ParagraphBorder::Top, BorderStyle::None);
    WriteBorder(pBdr, w::left, ParagraphBorder::Left, BorderStyle::None);
    WriteBorder(pBdr, w::bottom, ParagraphBorder::Bottom, BorderStyle::None);
    WriteBorder(pBdr, w::right, ParagraphBorder::Right, BorderStyle::None);
    WriteBorderBetween(pBdr);
  }

  void WriteTabs(const std::optional<StoryPlace>& place, TabStopMemory* memory) const {
    const TabChoice choice = place ? ChooseStops(place->tabs, memory) : ChooseStops(nullptr);
    if (choice.unchanged) return;
    const std::span<const HostTab> own = choice.stops.Stops();
    const std::span<const HostTab> inherited = FixedStops(m_inherited->tabs);
    const std::optional<int32_t> rightEdge =
        RightEdgeStop(m_own.tabs, FixedStops(m_own.tabs).size(),
                      place ? std::optional(place->textWidth) : std::nullopt);

    const XmlElementNode tabs = m_pPr.AddChildElement(w::tabs);
    for (const HostTab& tab : own) {
      const bool isInherited = std::ranges::find(inherited, tab) != inherited.end();
      if (!isInherited) AddTab(tabs, AlignmentOf(tab.kind), tab.position);
    }
    if (rightEdge) AddTab(tabs, TabAlignment::Right, *rightEdge);
    for (const HostTab& tab : inherited) {
      // Clearing a position would also remove the stop that has just replaced the inherited one.
      const uint16_t position = tab.position;
      if (HasStopAt(own, position) || rightEdge == position) continue;
      AddTab(tabs, TabAlignment::Clear, position);
    }
    tabs.DropIfEmpty();
  }

  void WriteSpacing() const {
    const bool differs = Differs(&HostParaFormat::spaceBefore, &HostParaFormat::spaceAfter,
                                 &HostParaFormat::lineSpacing);
    if (!differs && LineRuleOf(m_own) == LineRuleOf(*m_inherited)) return;
    const XmlElementNode spacing = m_pPr.AddChildElement(w::spacing);
    SetLength(spacing, Attribute::before, &HostParaFormat::spaceBefore);
    SetLength(spacing, Attribute::after, &HostParaFormat::spaceAfter);
    if (Differs(&HostParaFormat::lineSpacing) || FlagDiffers(ParagraphFlag::ExactLineHeight)) {
      SetLineSpacing(spacing, m_own);
    }
  }

  void WriteIndents(ParagraphMemory* memory) const {
    const bool firstLine = Differs(&HostParaFormat::firstLineIndent);
    if (!firstLine && !Differs(&HostParaFormat::leftIndent, &HostParaFormat::rightIndent)) return;
    const auto write = [this, firstLine](XmlElementNode ind) {
      SetLength(ind, Attribute::left, &HostParaFormat::leftIndent);
      SetLength(ind, Attribute::right, &HostParaFormat::rightIndent);
      if (firstLine) SetFirstLineIndent(ind, m_own.firstLineIndent);
    };
    // Other paragraphs mostly have indents of their own.
    if (!memory || !IsNumbered(m_own.list)) {
      write(m_pPr.AddChildElement(w::ind));
      return;
    }
    const auto indents = [](const HostParaFormat& format) {
      return std::array<int16_t, 3>{format.leftIndent, format.rightIndent, format.firstLineIndent};
    };
    memory->listIndents.Add(m_pPr, w::ind, {indents(m_own), indents(*m_inherited)}, write);
  }

  void WriteJustification() const {
    if (JustificationOf(m_own) == JustificationOf(*m_inherited)) return;
    m_pPr.AddValChild(w::jc, JustificationOf(m_own));
  }

 private:
  // Most paragraphs of a story repeat one that came shortly before, and most of those have just the
  // stops of their style, so that the memory saves all of the work for them.
  TabChoice ChooseStops(const TabCompletion& completion, TabStopMemory* memory) const {
    if (!memory) return ChooseStops(&completion);
    if (const TabChoice* known = memory->Find(m_own, *m_inherited, completion)) return *known;
    const TabChoice choice = ChooseStops(&completion);
    memory->Remember(m_own, *m_inherited, completion, choice);
    return choice;
  }

  // Without a completion, the paragraph stands nowhere: it is a style.
  TabChoice ChooseStops(const TabCompletion* completion) const {
    const std::span<const HostTab> inherited = FixedStops(m_inherited->tabs);
    // Most paragraphs have just the stops that a reader adds by itself, under a style without any,
    // which is seen without going through their stops. Such stops have none at the right edge.
    // Under a style without stops, keeping none of its own is what this tries first.
    const size_t tried = completion && inherited.empty() ? 1 : 0;
    if (tried != 0 && TellsAllStops(m_own, NoStops(), *completion)) {
      return {.stops = NoStops(), .unchanged = true};
    }
    const std::span<const HostTab> fixed = FixedStops(m_own.tabs);
    TabChoice choice{completion ? NeededStops(m_own, fixed, inherited, *completion, tried)
                                : Keep(fixed, inherited, kHostTabCount)};
    // In a place the right edge is known, so that a stop there is always written.
    const bool rightEdge = completion && HasRightEdgeStop(m_own.tabs, fixed.size());
    choice.unchanged = !rightEdge && std::ranges::equal(choice.stops.Stops(), inherited);
    return choice;
  }

  bool FlagDiffers(ParagraphFlag flag) const {
    return m_own.flags.Has(flag) != m_inherited->flags.Has(flag);
  }

  // In any of the fields.
  bool Differs(auto... fields) const { return ((m_own.*fields != m_inherited->*fields) || ...); }

  void SetLength(XmlElementNode element, Attribute name, auto field) const {
    if (Differs(field)) element.Set(name, (m_own.*field).Get());
  }

  // The line between like paragraphs repeats the top or the bottom one. A paragraph that wants none
  // has to say so when its style has one.
  void WriteBorderBetween(XmlElementNode pBdr) const {
    if (HasBordersBetween(m_own)) {
      WriteBorder(pBdr, w::between, {ParagraphBorder::Top, ParagraphBorder::Bottom},
                  BorderStyle::Nil);
    } else if (HasBordersBetween(*m_inherited)) {
      pBdr.AddValChild(w::between, BorderStyle::Nil);
    }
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
    if (m_own.borderWidth != 0) border.Set(Attribute::sz, TwipsToEighthPoints(m_own.borderWidth));
    border.Set(Attribute::space, BorderSpacePoints(m_own.borderSpacing));
  }

  XmlElementNode m_pPr;
  const HostParaFormat& m_own;
  const HostParaFormat* m_inherited = nullptr;  // never null
};

}  // namespace

// The cheap comparisons first, which tell most formats apart.
bool TabStopMemory::Entry::Answers(const HostParaFormat& format,
                                   const HostParaFormat& inheritedFormat,
                                   const TabCompletion& place) const {
  return leftIndent == format.leftIndent && firstLineIndent == format.firstLineIndent &&
         completion == place && SameStops(own, format.tabs) &&
         SameStops(inherited, inheritedFormat.tabs);
}

const TabChoice* TabStopMemory::Find(const HostParaFormat& format, const HostParaFormat& inherited,
                                     const TabCompletion& completion) const {
  for (const std::optional<Entry>& entry : m_entries) {
    if (entry && entry->Answers(format, inherited, completion)) return &entry->choice;
  }
  return nullptr;
}

void TabStopMemory::Remember(const HostParaFormat& format, const HostParaFormat& inherited,
                             const TabCompletion& completion, const TabChoice& choice) {
  m_entries[m_next] = Entry{format.tabs, inherited.tabs, format.leftIndent, format.firstLineIndent,
                            completion,  choice};
  m_next = (m_next + 1) % kRemembered;
}

void WriteParaPropsXml(XmlElementNode pPr, const ParagraphFormat& format,
                       const HostParaFormat* inherited, const std::optional<StoryPlace>& place,
                       ParagraphMemory* memory) {
  const PropertyWriter writer(pPr, format.host, inherited);
  writer.WriteFlag(w::keepNext, ParagraphFlag::KeepNext);
  writer.WriteFlag(w::keepLines, ParagraphFlag::KeepLines);
  writer.WriteFlag(w::pageBreakBefore, ParagraphFlag::PageBreakBefore);
  writer.WriteWidowControl();
  writer.WriteNumbering(format.list, memory);
  writer.WriteBorders();
  writer.WriteTabs(place, memory ? &memory->tabStops : nullptr);
  writer.WriteSpacing();
  writer.WriteIndents(memory);
  writer.WriteJustification();
}

void SetFirstLineIndent(XmlElementNode ind, int32_t indent) {
  if (indent < 0) {
    ind.Set(Attribute::hanging, -indent);
  } else {
    ind.Set(Attribute::firstLine, indent);
  }
}

}  // namespace zq
