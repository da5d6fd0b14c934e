/*
 * Builds the `style` text of a VML shape and adds the small child elements that go with it.
 * WriteVmlStyle formats lengths through PointsText and appends each declaration with
 * VmlStyle::Add, so they stand in the order of the calls. The functions that take a node write
 * straight to it, and no state is kept between calls.
 */
#include "export/drawing/vml_shape.h"

#include <cstdlib>

#include "export/property_values.h"
#include "frame/strings.h"

namespace zq {
namespace {

VmlStyleValue HorzAlignName(Flags<ObjectFlag> flags) {
  // Right wins if both flags are set. Left also stands for neither, so the caller checks IsAligned
  // first.
  if (flags.Has(ObjectFlag::AlignRight)) return VmlStyleValue::Right;
  return flags.Has(ObjectFlag::AlignCenter) ? VmlStyleValue::Center : VmlStyleValue::Left;
}

// A length without a unit counts in EMU.
void AddWrapDistances(VmlStyle& style, const Sides<U16>& distances) {
  const auto add = [&style](VmlStyleName name, uint16_t twips) {
    // A distance of 0 is left out. At 635 EMU to the twip, 180 twips go out as a bare 114300.
    if (twips != 0) style.Add(name, IntToWide(TwipsToEmu(twips)));
  };
  add(VmlStyleName::MsoWrapDistanceTop, distances.top);
  add(VmlStyleName::MsoWrapDistanceRight, distances.right);
  add(VmlStyleName::MsoWrapDistanceBottom, distances.bottom);
  add(VmlStyleName::MsoWrapDistanceLeft, distances.left);
}

// A shape behind the text has a negative z-index. The offset keeps the order of such shapes, as the
// count that gives the z-index never reaches it.
int64_t ZIndexOf(Flags<ObjectFlag> flags, uint32_t zIndex) {
  constexpr int64_t kBehindTextOffset = int64_t{1} << 31;
  // With the flag set, 3 becomes -2147483645 and 4 becomes -2147483644, so 4 still lies above 3.
  return flags.Has(ObjectFlag::BehindText) ? zIndex - kBehindTextOffset : zIndex;
}

WrapType WrapTypeOf(HostWrap wrap) {
  switch (wrap) {
    case HostWrap::TopAndBottom: return WrapType::TopAndBottom;
    case HostWrap::Square: return WrapType::Square;
    default: return WrapType::None;
  }
}

}  // namespace

void VmlStyle::Add(VmlStyleName name, std::u16string_view value) {
  m_text.append(ValueText(name)).append(u":").append(value).append(u";");
}

std::u16string PointsText(int64_t twips) {
  // A twip is 0.05 points, so two decimals are exact.
  constexpr int64_t kHundredthsPerTwip = 5;
  constexpr size_t kDecimals = 2;
  // The sign is written apart, since a whole part of 0 would lose it: -10 twips give "-0.5pt".
  const int64_t length = std::abs(twips);
  std::u16string text = twips < 0 ? u"-" : u"";
  text += IntToWide(length / kTwipsPerPoint);
  if (const int64_t rest = length % kTwipsPerPoint) {
    // The padding matters: 21 twips leave a rest of 1, or 5 hundredths, which must read "1.05" and
    // not "1.5". For 24 twips the digits are "20" and one zero goes; a second cannot occur, as the
    // rest is not 0.
    text.append(u".").append(PaddedNumber(rest * kHundredthsPerTwip, kDecimals));
    if (text.back() == u'0') text.pop_back();
  }
  return text.append(ValueText(LengthUnit::Pt));
}

VmlStyle WriteVmlStyle(const fltexp::FE_OBJECT& head, const ObjectBounds& bounds, uint32_t zIndex) {
  VmlStyle style;
  style.Add(VmlStyleName::Width, PointsText(bounds.width));
  style.Add(VmlStyleName::Height, PointsText(bounds.height));
  if (head.IsInline()) return style;

  style.Add(VmlStyleName::Positioning, VmlStyleValue::Absolute);
  style.Add(VmlStyleName::MarginLeft, PointsText(bounds.x));
  style.Add(VmlStyleName::MarginTop, PointsText(bounds.y));
  style.Add(VmlStyleName::ZIndex, IntToWide(ZIndexOf(head.header.flags, zIndex)));
  // An aligned shape keeps the margins written above, and the alignment is added to them.
  if (head.IsAligned()) {
    style.Add(VmlStyleName::MsoPositionHorizontal, HorzAlignName(head.header.flags));
  }
  AddWrapDistances(style, head.header.wrapDistances);
  if (head.placement == ObjectPlacement::OnPage) {
    style.Add(VmlStyleName::MsoPositionHorizontalRelative, VmlStyleValue::Page);
    style.Add(VmlStyleName::MsoPositionVerticalRelative, VmlStyleValue::Page);
  }
  return style;
}

void WriteVmlWrap(XmlElementNode shape, HostWrap wrap) {
  shape.AddChildElement(w10::wrap).Set(Attribute::type, WrapTypeOf(wrap));
}

void WriteMiterStroke(XmlElementNode shape) {
  shape.AddChildElement(v::stroke).Set(Attribute::joinstyle, "miter");
}

void SetRectanglePath(XmlElementNode path) {
  path.Set(Attribute::gradientshapeok, VmlBoolean::T)
      .Set(Namespace::VmlOffice, Attribute::connecttype, "rect");
}

void WriteVmlLock(XmlElementNode shape, Attribute locked) {
  shape.AddChildElement(o::lock)
      .Set(Namespace::Vml, Attribute::ext, "edit")
      .Set(locked, VmlBoolean::T);
}

}  // namespace zq
