#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "frame/packed.h"
#include "import/properties/borders.h"
#include "import/properties/scalar.h"
#include "import/properties/shading.h"
#include "xml/attr_iter.h"

namespace zq {

enum class ParaFlag : uint16_t {
  KeepLines = 0x1,
  KeepNext = 0x2,
  PageBreakBefore = 0x4,
  WidowControl = 0x8,
  BeforeAutospacing = 0x10,
  AfterAutospacing = 0x20,
  ContextualSpacing = 0x40,
  Framed = 0x80,
};

struct TabStop {
  TabAlignment kind = TabAlignment::Left;
  int32_t position = 0;

  bool operator==(const TabStop&) const = default;
};

// Lengths are in twips. All but the tab stops, so that they copy and compare as plain bytes.
struct ParaValues {
  uint32_t style = 0;  // from 1; 0 is none
  int32_t leftIndent = 0;
  int32_t firstLineIndent = 0;  // negative when it hangs
  int32_t rightIndent = 0;
  uint32_t listId = 0;
  uint32_t listLevel = 0;
  BorderSet borders;
  ShadingRec shading;
  int32_t spaceBefore = 0;
  int32_t linesBefore = 0;
  int32_t spaceAfter = 0;
  int32_t linesAfter = 0;
  int32_t line = kSingleLineSpacing;  // 240ths of a line when the rule is Auto
  LineRule lineRule = LineRule::Auto;
  Justification alignment = Justification::Left;
  Flags<ParaFlag> flags = ParaFlag::WidowControl;
  std::optional<FrameReference> frameAnchor = FrameReference::Page;
  std::optional<HorizontalAlignment> frameAlignment;
  int32_t frameX = 0;
};
static_assert(std::is_trivially_copyable_v<ParaValues>);

struct ParaProps : ParaValues {
  std::vector<TabStop> tabs;  // by position; never Bar or Clear

  ParaProps() = default;
  ParaProps(const ParaProps&) = default;
  ParaProps(ParaProps&&) noexcept = default;
  ~ParaProps() = default;
  ParaProps& operator=(ParaProps&&) noexcept = default;

  // Copied several times for each paragraph, mostly with no stops on either side, where copying
  // the vector would still cost a call that changes nothing.
  ParaProps& operator=(const ParaProps& other) {
    static_cast<ParaValues&>(*this) = static_cast<const ParaValues&>(other);
    if (!tabs.empty() || !other.tabs.empty()) tabs = other.tabs;
    return *this;
  }

  void Reset() { *this = {}; }

  // Sets, replaces or clears the stop at that position. Of more than limits::kMaxTabStops, those
  // furthest right are dropped.
  void InsertTab(TabStop tab);
};

// The children of w:pPr that have no children themselves, but for w:pStyle. Any other element is
// passed over.
void ReadParaProperty(ParaProps& props, ElementId element, AttrIter& attributes);

// Of a w:tab in w:tabs. One without kind or position is a stop that InsertTab ignores.
TabStop ReadTab(AttrIter& attributes);

// The halves of ReadParaProperty, for properties that are recorded now and set later.

// The flag that an on/off element switches.
std::optional<ParaFlag> ParaFlagOf(Element name);

// Of w:ind and w:spacing.
Scalar ParseParaAttribute(const XmlAttribute& attribute);
void SetIndentAttribute(ParaProps& props, Attribute id, Scalar value);
void SetSpacingAttribute(ParaProps& props, Attribute id, Scalar value);

}  // namespace zq
