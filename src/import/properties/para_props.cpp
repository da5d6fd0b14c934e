/*
 * Fills ParaProps from the elements of a paragraph's properties. For indents and spacing,
 * ReadParaProperty puts each attribute through ParseParaAttribute and then a setter, two steps
 * that a caller can also take apart. Such an attribute changes its own field and leaves the others
 * as they were, while a frame or a shading is replaced as a whole. Tab stops take a separate path,
 * from ReadTab to InsertTab, which keeps them sorted.
 */
#include "import/properties/para_props.h"

#include <algorithm>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "frame/strings.h"
#include "import/properties/values.h"

namespace zq {
namespace {

// The fields go back to their defaults before the attributes are read, so a w:framePr without w:x
// does not keep the x that props had from an earlier one.
void ReadFramePr(ParaProps& props, AttrIter& attributes) {
  props.flags.Set(ParaFlag::Framed);
  props.frameAnchor = FrameReference::Page;
  props.frameX = 0;
  props.frameAlignment.reset();
  for (const XmlAttribute& attribute : attributes) {
    const std::u16string_view text = attribute.value;
    switch (attribute.id) {
      case Attribute::hAnchor: props.frameAnchor = FindValue<FrameReference>(text); break;
      case Attribute::x: props.frameX = ParseInt32(text); break;
      case Attribute::xAlign: props.frameAlignment = FindValue<HorizontalAlignment>(text); break;
      default: break;
    }
  }
}

}  // namespace

void ParaProps::InsertTab(TabStop tab) {
  // This also drops the empty stop that ReadTab returns, since its position is 0.
  if (tab.position < 1 || tab.kind == TabAlignment::Bar) return;
  // A binary search, which relies on the stops being sorted. With stops at 720 and 1440, a tab at
  // 1000 finds the one at 1440 and goes in before it.
  const auto place = std::partition_point(tabs.begin(), tabs.end(), [&](const TabStop& other) {
    return other.position < tab.position;
  });
  const bool taken = place != tabs.end() && place->position == tab.position;
  if (tab.kind == TabAlignment::Clear) {
    if (taken) tabs.erase(place);
  } else if (taken) {
    *place = tab;
  } else {
    tabs.insert(place, tab);
    // The new stop is already in, so it is itself the one dropped if it lies furthest right. One
    // removal is enough, as a call adds at most one stop.
    if (tabs.size() > limits::kMaxTabStops) tabs.pop_back();
  }
}

void ReadParaProperty(ParaProps& props, ElementId element, AttrIter& attributes) {
  const Element name = WordElementOf(element);
  switch (name) {
    case Element::framePr: ReadFramePr(props, attributes); break;
    case Element::shd: props.shading = ReadShading(attributes); break;
    case Element::ind:
      for (const XmlAttribute& attribute : attributes) {
        SetIndentAttribute(props, attribute.id, ParseParaAttribute(attribute));
      }
      break;
    case Element::spacing:
      for (const XmlAttribute& attribute : attributes) {
        SetSpacingAttribute(props, attribute.id, ParseParaAttribute(attribute));
      }
      break;
    case Element::jc:
      // Without w:val the alignment stays as it was; with an unknown value it becomes Left.
      if (const std::optional<std::u16string_view> text = attributes.ReadVal()) {
        props.alignment = FindValue<Justification>(*text).value_or(Justification::Left);
      }
      break;
    default:
      if (const auto flag = ParaFlagOf(name)) props.flags.Set(*flag, attributes.ReadValOnOff());
  }
}

TabStop ReadTab(AttrIter& attributes) {
  std::optional<TabAlignment> kind;
  int32_t position = 0;
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.id == Attribute::val) kind = FindValue<TabAlignment>(attribute.value);
    if (attribute.id == Attribute::pos) position = ParseInt32(attribute.value);
  }
  // A missing or unknown kind gives up the position too, or InsertTab would set a stop of a kind
  // that nobody asked for.
  return kind ? TabStop{*kind, position} : TabStop{};
}

std::optional<ParaFlag> ParaFlagOf(Element name) {
  switch (name) {
    case Element::keepLines: return ParaFlag::KeepLines;
    case Element::keepNext: return ParaFlag::KeepNext;
    case Element::pageBreakBefore: return ParaFlag::PageBreakBefore;
    case Element::widowControl: return ParaFlag::WidowControl;
    case Element::contextualSpacing: return ParaFlag::ContextualSpacing;
    default: return std::nullopt;
  }
}

Scalar ParseParaAttribute(const XmlAttribute& attribute) {
  switch (attribute.id) {
    case Attribute::beforeAutospacing:
    // An attribute that is present but unreadable counts as on.
    case Attribute::afterAutospacing: return Scalar(ParseOnOff(attribute.value).value_or(true));
    case Attribute::lineRule: return Scalar(FindValue<LineRule>(attribute.value));
    default: return Scalar(ParseInt32(attribute.value));
  }
}

void SetIndentAttribute(ParaProps& props, Attribute id, Scalar value) {
  switch (id) {
    case Attribute::left: props.leftIndent = value.Int(); break;
    case Attribute::right: props.rightIndent = value.Int(); break;
    case Attribute::firstLine: props.firstLineIndent = value.Int(); break;
    case Attribute::hanging:
      // Negated in 64 bits, because the negative of -2147483648 does not fit in 32; it saturates
      // to 2147483647. An ordinary 360 becomes a first line indent of -360.
      props.firstLineIndent = Saturate<int32_t>(-int64_t{value.Int()});
      break;
    default: break;
  }
}

// The value must come from an attribute with this same id: a Scalar does not record whether it
// holds a number, a switch or a rule.
void SetSpacingAttribute(ParaProps& props, Attribute id, Scalar value) {
  switch (id) {
    case Attribute::before: props.spaceBefore = value.Int(); break;
    case Attribute::after: props.spaceAfter = value.Int(); break;
    case Attribute::beforeLines: props.linesBefore = value.Int(); break;
    case Attribute::afterLines: props.linesAfter = value.Int(); break;
    case Attribute::line: props.line = value.Int(); break;
    case Attribute::lineRule: props.lineRule = value.As<LineRule>().value_or(LineRule::Auto); break;
    case Attribute::beforeAutospacing:
      props.flags.Set(ParaFlag::BeforeAutospacing, value.On());
      break;
    case Attribute::afterAutospacing:
      props.flags.Set(ParaFlag::AfterAutospacing, value.On());
      break;
    default: break;
  }
}

}  // namespace zq
