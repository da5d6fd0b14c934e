/*
 * Reads the sides of a borders element into a BorderSet, merges sets from different levels, and
 * converts border widths to twips. BeginBorders clears the pending set and installs a handler that
 * fills in one side per child element; the caller's end handler then picks up the result. An
 * absent style means that a side is inherited, which differs from BorderStyle::None, an explicit
 * lack of a border.
 */
#include "import/properties/borders.h"

#include "frame/numbers.h"
#include "frame/strings.h"
#include "import/properties/values.h"

namespace zq {
namespace {

// The constructor and MergeFrom both walk this list, so a side missing from it would be neither
// given a style nor merged.
constexpr BorderEntry BorderSet::*kSides[] = {&BorderSet::top,     &BorderSet::left,
                                              &BorderSet::bottom,  &BorderSet::right,
                                              &BorderSet::insideH, &BorderSet::insideV};

// Of a line whose width is not given.
constexpr int32_t kStandardLineTwips = 15;

}  // namespace

BorderSet::BorderSet(std::optional<BorderStyle> style) {
  for (const auto side : kSides) (this->*side).style = style;
}

void BorderSet::MergeFrom(const BorderSet& other) {
  for (const auto side : kSides) {
    // An entry is replaced whole, never field by field. A side with style None is not inherited,
    // so it removes a border set by the other level.
    if (!(other.*side).IsInherited()) this->*side = other.*side;
  }
}

BorderEntry* BorderSet::SideOf(Element name) {
  switch (name) {
    case Element::top: return &top;
    case Element::left: return &left;
    case Element::bottom: return &bottom;
    case Element::right: return &right;
    case Element::between:
    case Element::insideH: return &insideH;
    case Element::bar:
    case Element::insideV: return &insideV;
    default: return nullptr;
  }
}

BorderEntry ReadBorderAttrs(AttrIter& attributes) {
  // Starts with style None, so a side that is named without a style still overrides the inherited
  // one.
  BorderEntry entry;
  for (const XmlAttribute& attribute : attributes) {
    const std::u16string_view text = attribute.value;
    switch (attribute.id) {
      case Attribute::val:
        entry.style = FindValue<BorderStyle>(text).value_or(BorderStyle::None);
        break;
      case Attribute::sz: entry.width = Saturate<uint16_t>(ParseInt32(text)); break;
      case Attribute::space:
        // Widened before multiplying, because a large value times 20 can exceed 32 bits.
        entry.space = Saturate<uint16_t>(int64_t{ParseInt32(text)} * kTwipsPerPoint);
        break;
      case Attribute::color: entry.color = ParseHexColor(text).value_or(entry.color); break;
      default: ReadThemeColorAttribute(entry.theme, attribute.id, text); break;
    }
  }
  return entry;
}

bool IsLineBorderStyle(BorderStyle style) {
  using enum BorderStyle;
  // The default case compares enumerators, so it depends on their order from Thick to
  // ThreeDEngrave.
  switch (style) {
    case DashDotStroked:
    case DashSmallGap:
    case Dashed:
    case DotDash:
    case DotDotDash:
    case Dotted:
    case Double:
    case DoubleWave:
    case Inset:
    case Outset:
    case Single:
    case Triple:
    case Wave: return true;
    // Thick, the nine mixtures of thick and thin, and the two in relief.
    default: return style >= Thick && style <= ThreeDEngrave;
  }
}

int32_t EighthsToTwips(int32_t eighths) {
  // Adding half the divisor rounds to nearest: 3 eighths are 7.5 twips and give (60 + 4) / 8 = 8.
  return (eighths * kTwipsPerPoint + kEighthsPerPoint / 2) / kEighthsPerPoint;
}

int32_t BorderWidthToTwips(const BorderEntry& entry, BorderArt art) {
  if (!entry.IsVisible()) return 0;
  const int32_t width = entry.width;
  switch (*entry.style) {
    // The width is that of one line, so a double border of 4 eighths takes 20 twips and a triple
    // one 30.
    case BorderStyle::Double: return width ? EighthsToTwips(2 * width) : 2 * kStandardLineTwips;
    case BorderStyle::Triple: return width ? EighthsToTwips(3 * width) : 3 * kStandardLineTwips;
    case BorderStyle::Thick: return width ? EighthsToTwips(2 * width) : kStandardLineTwips;
    default: break;
  }
  if (width == 0) return kStandardLineTwips;
  // The same width of 12 means 240 twips for art but 30 for a line.
  const bool isArt = art == BorderArt::Allowed && !IsLineBorderStyle(*entry.style);
  return isArt ? width * kTwipsPerPoint : EighthsToTwips(width);
}

void BorderReader::BeginBorders(std::optional<BorderStyle> unnamed, ElementHandler end) {
  // Without the reset, sides of the previous borders element would show up in this one.
  m_pendingBorders.Reset(unnamed);
  m_sax.SetElementHandlers(Handler<&BorderReader::OnParaBorderChild>(this), end);
}

void BorderReader::OnParaBorderChild() {
  if (BorderEntry* side = m_pendingBorders.SideOf(WordElementOf(m_sax.Current()))) {
    *side = ReadBorderAttrs(m_sax.Attributes());
  }
}

}  // namespace zq
