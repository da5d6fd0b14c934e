/*
 * Translates the attributes of VML shapes and text boxes into the fields of a Shape and its
 * FrameRecord. OnVmlShapeAttribute handles one attribute per call and hands on what it does not
 * know, first to the outline and then to the fill, where the rest is ignored. The style attribute
 * holds a list of declarations, which are cut off the front of the text one by one and applied in
 * order, so a later one overwrites an earlier one. The small parsers share this way of working:
 * they take a view by reference and shorten it. The shape's m_depth has to be set before its style
 * is read, since it decides how bare numbers count.
 */
#include "import/drawing/vml_attributes.h"

#include <algorithm>
#include <optional>

#include "frame/strings.h"
#include "import/drawing/drawingml_position.h"
#include "import/properties/colors.h"
#include "import/properties/values.h"

namespace zq {
namespace {

// A shape is relative to nothing, so a percentage is 0.
int32_t ParseLength(std::u16string_view text, int32_t pixelsPerInch, DefaultUnit unit) {
  return ParseLengthWithUnit(text, pixelsPerInch, 0, unit);
}

void SkipSpaces(std::u16string_view& text) {
  // For text that is all spaces the search gives npos; the minimum keeps remove_prefix within the
  // text, beyond which it is undefined.
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
}

// What stands before the first of `ends`, or all of the text. The end itself stays.
std::u16string_view TakeUpTo(std::u16string_view& text, std::u16string_view ends) {
  // Without an end the search gives npos, and substr then takes everything.
  const std::u16string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(taken.size());
  return taken;
}

// Of a list that is separated by commas or spaces.
std::u16string_view TakeItem(std::u16string_view& text) {
  // At most one comma is taken after an item, so an empty place in the list counts: "1,,2" gives
  // "1", then nothing, then "2".
  SkipSpaces(text);
  const std::u16string_view item = TakeUpTo(text, u", ");
  SkipSpaces(text);
  TakeOneOf(text, u",");
  return item;
}

CoordPair ParseVmlCoordPair(std::u16string_view text) {
  // Each TakeItem shortens the text, so x has to be taken before y.
  const int32_t x = ParseInt32(TakeItem(text));
  return {x, ParseInt32(TakeItem(text))};
}

Sides<int32_t> ParseTextboxInset(std::u16string_view text, ScreenDpi dpi) {
  Sides<int32_t> inset = FrameRecord::kDefaultInset;
  // The order of the sides is that of the list. A side left empty keeps its default and a negative
  // one becomes 0: ",,0,0" changes only right and bottom.
  for (int32_t* side : {&inset.left, &inset.top, &inset.right, &inset.bottom}) {
    const std::u16string_view item = TakeItem(text);
    if (!item.empty()) *side = std::max(ParseLength(item, dpi.y, DefaultUnit::Required), 0);
  }
  return inset;
}

struct Declaration {
  std::u16string_view name;
  std::u16string_view value;
};

// Nothing for one that is incomplete.
std::optional<Declaration> TakeDeclaration(std::u16string_view& text) {
  const std::u16string_view name = TrimSpaces(TakeUpTo(text, u":"));
  if (!TakeOneOf(text, u":")) return std::nullopt;
  SkipSpaces(text);
  // Remembered before the quote is taken off, since only the same quote ends the value. A
  // semicolon between quotes thus belongs to the value, as does a quote of the other kind.
  const std::u16string_view first = text.substr(0, 1);
  const bool isQuoted = TakeOneOf(text, u"\"'");
  const std::u16string_view value = TrimSpaces(TakeUpTo(text, isQuoted ? first : u";"));
  // Passes over the closing quote and whatever else stands before the semicolon. After an unquoted
  // value there is nothing left to pass over.
  TakeUpTo(text, u";");
  TakeOneOf(text, u";");
  if (name.empty() || value.empty()) return std::nullopt;
  return Declaration{name, value};
}

// `character` is the word that names the anchor character on this axis.
void ReadOrigin(std::optional<VmlStyleValue> word, VmlStyleValue character, FrameAxis& axis) {
  // An unknown word is an empty optional, which equals none of these, so the origin stays as it
  // was.
  if (word == VmlStyleValue::Margin) axis.origin = FrameOrigin::Margin;
  if (word == VmlStyleValue::Page) axis.origin = FrameOrigin::Page;
  if (word == VmlStyleValue::Text) axis.origin = FrameOrigin::Text;
  if (word == character) axis.origin = FrameOrigin::Character;
}

void ApplyStyleProperty(VmlStyleName name, std::u16string_view value, DefaultUnit unit,
                        ScreenDpi dpi, Shape& shape) {
  const std::optional<VmlStyleValue> word = FindValue<VmlStyleValue>(value);
  const bool isAbsolute = word == VmlStyleValue::Absolute;
  // "auto" leaves the length as it is. A bare number counts as `unit` says, which differs for the
  // members of a group.
  const auto readLength = [&](int32_t& length, int32_t pixelsPerInch) {
    if (word != VmlStyleValue::Auto) length = ParseLength(value, pixelsPerInch, unit);
  };
  // Wrap distances do not follow `unit`: a bare number is in EMU, even within a group.
  const auto distance = [&](int32_t pixelsPerInch) {
    return ParseLength(value, pixelsPerInch, DefaultUnit::Emu);
  };

  FrameRecord& frame = shape.frame;
  using enum VmlStyleName;
  switch (name) {
    case Width: readLength(frame.m_rect.width, dpi.x); break;
    case Height: readLength(frame.m_rect.height, dpi.y); break;
    case Left:
    case MarginLeft: readLength(frame.m_rect.left, dpi.x); break;
    case Top:
    case MarginTop: readLength(frame.m_rect.top, dpi.y); break;
    case MsoPositionHorizontal:
      // Only "absolute" is handled here; the words for an alignment are left to ReadAlignH, and on
      // the other axis to ReadAlignV.
      if (isAbsolute) frame.m_horizontal.alignment = FrameAlignment::Offset;
      ReadAlignH(value, frame.m_horizontal);
      break;
    case MsoPositionVertical:
      if (isAbsolute) frame.m_vertical.alignment = FrameAlignment::Offset;
      ReadAlignV(value, frame.m_vertical);
      break;
    case MsoPositionHorizontalRelative:
      ReadOrigin(word, VmlStyleValue::Char, frame.m_horizontal);
      break;
    case MsoPositionVerticalRelative:
      ReadOrigin(word, VmlStyleValue::Line, frame.m_vertical);
      break;
    case MsoWrapDistanceLeft: frame.m_wrapDist.left = distance(dpi.x); break;
    case MsoWrapDistanceTop: frame.m_wrapDist.top = distance(dpi.y); break;
    case MsoWrapDistanceRight: frame.m_wrapDist.right = distance(dpi.x); break;
    case MsoWrapDistanceBottom: frame.m_wrapDist.bottom = distance(dpi.y); break;
    case Positioning:
      // Other values do not clear the flag, which VmlReader has already set for the members of a
      // group.
      if (isAbsolute) shape.m_flags.Set(ShapeFlag::Positioned);
      break;
    // Shapes behind the text are stacked below zero.
    case ZIndex: frame.m_behindText = ParseInt64(value) < 0; break;
    default: break;
  }
}

void ParseVmlStyle(std::u16string_view text, ScreenDpi dpi, Shape& shape) {
  // The members of a group are measured in its coordinates.
  const DefaultUnit unit = shape.m_depth != 0 ? DefaultUnit::Ignored : DefaultUnit::Required;
  // The loop ends with the text or at the first incomplete declaration; what follows that one is
  // not applied. Complete declarations with an unknown name are skipped.
  while (const std::optional<Declaration> declaration = TakeDeclaration(text)) {
    const std::optional<VmlStyleName> name = FindValue<VmlStyleName>(declaration->name);
    if (name) ApplyStyleProperty(*name, declaration->value, unit, dpi, shape);
  }
}

void ParseVmlFill(const XmlAttribute& attribute, Shape& shape) {
  if (attribute.id == Attribute::fillcolor) {
    // A colour that cannot be parsed leaves the former one. Whether the shape is filled at all is
    // a flag of its own, set unless `filled` says otherwise.
    shape.frame.m_fillColour = ParseVmlColor(attribute.value).value_or(shape.frame.m_fillColour);
  } else if (attribute.id == Attribute::filled) {
    shape.m_flags.Set(ShapeFlag::Filled, ParseVmlBoolean(attribute.value));
  }
}

// How the shape is painted: its outline, or else its fill.
void OnVmlShapeAttribute2(const XmlAttribute& attribute, ScreenDpi dpi, Shape& shape) {
  if (attribute.id == Attribute::stroked) {
    shape.frame.m_stroked = ParseVmlBoolean(attribute.value);
  } else if (attribute.id == Attribute::strokeweight) {
    const int32_t weight = ParseLength(attribute.value, dpi.y, DefaultUnit::Emu);
    // Zero is accepted as a weight; a negative one leaves the former weight in place.
    if (weight >= 0) shape.frame.m_strokeWeight = weight;
  } else {
    ParseVmlFill(attribute, shape);
  }
}

}  // namespace

bool ParseVmlBoolean(std::u16string_view text) {
  const std::optional<VmlBoolean> word = FindValue<VmlBoolean>(text);
  // A word that is not recognised gives an empty optional, which differs from both, so it counts
  // as true, as does an empty value.
  return word != VmlBoolean::F && word != VmlBoolean::False;
}

void OnVmlShapeAttribute(const XmlAttribute& attribute, ScreenDpi dpi, Shape& shape) {
  const std::u16string_view value = attribute.value;
  FrameRecord& frame = shape.frame;
  switch (attribute.id) {
    case Attribute::id: shape.name = value; break;
    case Attribute::style: ParseVmlStyle(value, dpi, shape); break;
    case Attribute::allowincell: frame.m_allowedInCell = ParseVmlBoolean(value); break;
    case Attribute::bullet:
      // A bullet picture is only marked here; VmlReader takes the shape out of its list.
      if (ParseVmlBoolean(value)) shape.m_flags.Set(ShapeFlag::Dropped);
      break;
    case Attribute::coordorigin: shape.m_coordOrigin = ParseVmlCoordPair(value); break;
    case Attribute::coordsize: shape.m_coordSize = ParseVmlCoordPair(value); break;
    default: OnVmlShapeAttribute2(attribute, dpi, shape); break;
  }
}

void OnVmlTextboxAttribute(const XmlAttribute& attribute, ScreenDpi dpi, Shape& shape) {
  switch (attribute.id) {
    case Attribute::id:
    case Attribute::style: OnVmlShapeAttribute(attribute, dpi, shape); break;
    case Attribute::inset: shape.frame.m_inset = ParseTextboxInset(attribute.value, dpi); break;
    case Attribute::insetmode:
      // A missing or unknown mode word is not the same: without the attribute the inset stays,
      // while any value other than custom clears it.
      if (FindValue<InsetMode>(attribute.value) != InsetMode::Custom) shape.frame.m_inset = {};
      break;
    default: break;
  }
}

}  // namespace zq
