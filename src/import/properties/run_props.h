#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "frame/numbers.h"
#include "frame/packed.h"
#include "import/parts/fonts.h"
#include "import/properties/colors.h"
#include "import/properties/languages.h"
#include "import/properties/scalar.h"
#include "import/properties/shading.h"
#include "xml/attr_iter.h"

namespace zq {

enum class RunFlag : uint16_t {
  Bold = 0x1,
  Italic = 0x2,
  ComplexScript = 0x4,
  BoldCs = 0x8,
  ItalicCs = 0x10,
  RightToLeft = 0x20,
  Caps = 0x40,
  Strike = 0x80,
  DoubleStrike = 0x100,
  Hidden = 0x200,
  SpecVanish = 0x400,
};

// A run has a font for each of these kinds of character.
enum class Script : uint8_t { Ascii, EastAsia, HighAnsi, Complex };

struct RunFont {
  FontIndex index = 0;
  std::optional<ThemeFont> theme;  // counts instead of the index

  bool operator==(const RunFont&) const = default;
};

struct RunProps {
  uint32_t style = 0;  // from 1; 0 is none
  int32_t size = 20;   // half-points, as are the next two
  int32_t sizeCs = 20;
  int32_t position = 0;
  Color highlight = kUnsetColor;
  Color color = kUnsetColor;
  Lcid eastAsianLanguage = kDefaultLcid;
  std::array<RunFont, 4> fonts{};  // by Script
  ShadingRec shading;
  ThemeColorRef colorTheme;
  FontHint hint = FontHint::Default;
  UnderlineStyle underline = UnderlineStyle::None;
  VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Baseline;
  Flags<RunFlag> flags;

  RunFont& FontFor(Script script) { return fonts[ToIndex(script)]; }
  const RunFont& FontFor(Script script) const { return fonts[ToIndex(script)]; }

  // One font for every script, whatever the theme says.
  void SetAllFonts(FontIndex font) { fonts.fill({font, std::nullopt}); }

  bool operator==(const RunProps&) const = default;
};
static_assert(std::is_trivially_copyable_v<RunProps>);

// Any child of w:rPr but w:rStyle.
void ReadRunProperty(RunProps& props, ElementId element, AttrIter& attributes, Fonts& fonts);

// The two halves of that, for properties that are recorded now and set later.

// The flag that an on/off element switches.
std::optional<RunFlag> RunFlagOf(Element name);

// Of w:highlight, w:position, w:sz, w:szCs, w:u and w:vertAlign; nothing when there is none to set.
std::optional<Scalar> ReadRunValue(Element name, AttrIter& attributes);
void SetRunValue(RunProps& props, Element name, Scalar value);

// Of w:color and w:rFonts.
std::optional<Scalar> ParseColorAttribute(const XmlAttribute& attribute);
void SetColorAttribute(RunProps& props, Attribute id, Scalar value);
std::optional<Scalar> ParseFontsAttribute(const XmlAttribute& attribute, Fonts& fonts);
void SetFontsAttribute(RunProps& props, Attribute id, Scalar value);

// The script whose font an attribute of w:rFonts names outright.
std::optional<Script> ScriptOfFace(Attribute id);

}  // namespace zq
