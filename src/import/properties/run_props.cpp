/*
 * Fills RunProps from the elements of a run's properties. ReadRunProperty sends fonts, colour,
 * languages and shading to readers of their own, and tries anything else first as a flag and then
 * as a single value. Fonts, colour and single values go through two steps, a parser that makes a
 * Scalar and a setter that stores it, so a caller can keep the Scalar and set it later under the
 * same name. When a parser returns nothing, the setter is not called; a Scalar of an unknown
 * choice does reach the setter, which then stores a fallback.
 */
#include "import/properties/run_props.h"

#include "import/properties/values.h"

namespace zq {
namespace {

// The script whose font an attribute of w:rFonts takes from the theme.
std::optional<Script> ScriptOfThemeFont(Attribute id) {
  switch (id) {
    case Attribute::asciiTheme: return Script::Ascii;
    case Attribute::eastAsiaTheme: return Script::EastAsia;
    case Attribute::hAnsiTheme: return Script::HighAnsi;
    case Attribute::cstheme: return Script::Complex;
    default: return std::nullopt;
  }
}

// Keeps two cases apart: without w:val there is nothing to set, while an unknown value gives a
// Scalar that As reads back as nothing, for SetRunValue to replace with its fallback.
template <class Choice>
std::optional<Scalar> ReadChoice(AttrIter& attributes) {
  const std::optional<std::u16string_view> text = attributes.ReadVal();
  return text ? std::optional(Scalar(FindValue<Choice>(*text))) : std::nullopt;
}

void ReadFonts(RunProps& props, AttrIter& attributes, Fonts& fonts) {
  for (const XmlAttribute& attribute : attributes) {
    if (const std::optional<Scalar> value = ParseFontsAttribute(attribute, fonts)) {
      SetFontsAttribute(props, attribute.id, *value);
    } else if (attribute.id == Attribute::hint) {
      // ParseFontsAttribute returns nothing for an unknown hint. Here that still overrides an
      // earlier hint, which would otherwise stay in props.
      props.hint = FontHint::Default;
    }
  }
}

void ReadColor(RunProps& props, AttrIter& attributes) {
  for (const XmlAttribute& attribute : attributes) {
    if (const std::optional<Scalar> value = ParseColorAttribute(attribute)) {
      SetColorAttribute(props, attribute.id, *value);
    }
  }
}

// The host has no languages; this one only helps to choose a font. A w:lang that leaves it out
// does not leave it as the style or the paragraph had it.
void ReadLanguages(RunProps& props, AttrIter& attributes) {
  props.eastAsianLanguage = kDefaultLcid;
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.id != Attribute::eastAsia) continue;
    // For example, "zh-TW" gives 1028, which is kTraditionalChinese.
    props.eastAsianLanguage = ParseLanguageValue(attribute.value);
  }
}

}  // namespace

void ReadRunProperty(RunProps& props, ElementId element, AttrIter& attributes, Fonts& fonts) {
  const Element name = WordElementOf(element);
  switch (name) {
    case Element::rFonts: ReadFonts(props, attributes, fonts); break;
    case Element::color: ReadColor(props, attributes); break;
    case Element::lang: ReadLanguages(props, attributes); break;
    case Element::shd: props.shading = ReadShading(attributes); break;
    default:
      // The order of the two attempts does not matter for the result, as no element is known to
      // both RunFlagOf and ReadRunValue. An element that neither knows changes nothing.
      if (const std::optional<RunFlag> flag = RunFlagOf(name)) {
        props.flags.Set(*flag, attributes.ReadValOnOff());
      } else if (const std::optional<Scalar> value = ReadRunValue(name, attributes)) {
        SetRunValue(props, name, *value);
      }
  }
}

std::optional<RunFlag> RunFlagOf(Element name) {
  switch (name) {
    case Element::b: return RunFlag::Bold;
    case Element::bCs: return RunFlag::BoldCs;
    case Element::i: return RunFlag::Italic;
    case Element::iCs: return RunFlag::ItalicCs;
    case Element::caps: return RunFlag::Caps;
    case Element::cs: return RunFlag::ComplexScript;
    case Element::rtl: return RunFlag::RightToLeft;
    case Element::strike: return RunFlag::Strike;
    case Element::dstrike: return RunFlag::DoubleStrike;
    case Element::vanish: return RunFlag::Hidden;
    case Element::specVanish: return RunFlag::SpecVanish;
    default: return std::nullopt;
  }
}

std::optional<Scalar> ReadRunValue(Element name, AttrIter& attributes) {
  switch (name) {
    case Element::highlight:
      // An unknown name clears the highlight instead of keeping the earlier one.
      return Scalar(ParseHighlightColor(attributes.ReadVal().value_or(u"")).value_or(kUnsetColor));
    // Without a number the position goes back to 0, the baseline, unlike a size, which then stays
    // as it was.
    case Element::position: return Scalar(attributes.ReadValInt().value_or(0));
    case Element::sz:
    case Element::szCs: {
      const std::optional<int32_t> size = attributes.ReadValInt();
      return size ? std::optional(Scalar(*size)) : std::nullopt;
    }
    case Element::u: return ReadChoice<UnderlineStyle>(attributes);
    case Element::vertAlign: return ReadChoice<VerticalTextAlignment>(attributes);
    default: return std::nullopt;
  }
}

void SetRunValue(RunProps& props, Element name, Scalar value) {
  switch (name) {
    case Element::highlight: props.highlight = value.AsColor(); break;
    case Element::position: props.position = value.Int(); break;
    case Element::sz: props.size = value.Int(); break;
    case Element::szCs: props.sizeCs = value.Int(); break;
    case Element::u:
      // An underline of an unknown style is still an underline, so it is drawn as Single, not
      // dropped.
      props.underline = value.As<UnderlineStyle>().value_or(UnderlineStyle::Single);
      break;
    case Element::vertAlign:
      props.verticalAlignment =
          value.As<VerticalTextAlignment>().value_or(VerticalTextAlignment::Baseline);
      break;
    default: break;
  }
}

std::optional<Scalar> ParseColorAttribute(const XmlAttribute& attribute) {
  switch (attribute.id) {
    case Attribute::val: {
      // Unreadable text returns nothing and leaves the colour alone. "auto" is a readable colour,
      // kUnsetColor, and so does replace an earlier one.
      const std::optional<Color> color = ParseHexColor(attribute.value);
      return color ? std::optional(Scalar(*color)) : std::nullopt;
    }
    case Attribute::themeColor: return Scalar(FindValue<ThemeColor>(attribute.value));
    case Attribute::themeShade:
    case Attribute::themeTint: return Scalar(ParseHexByte(attribute.value));
    default: return std::nullopt;
  }
}

void SetColorAttribute(RunProps& props, Attribute id, Scalar value) {
  switch (id) {
    case Attribute::val: props.color = value.AsColor(); break;
    case Attribute::themeColor:
      props.colorTheme.color = value.As<ThemeColor>().value_or(ThemeColor::None);
      break;
    // Nothing, for an unknown value, clears the shade. A real byte cannot be mistaken for that:
    // the largest, FF, is 255, and the mark for unknown is 0xFFFFFFFF.
    case Attribute::themeShade: props.colorTheme.shade = value.As<uint8_t>(); break;
    case Attribute::themeTint: props.colorTheme.tint = value.As<uint8_t>(); break;
    default: break;
  }
}

std::optional<Script> ScriptOfFace(Attribute id) {
  switch (id) {
    case Attribute::ascii: return Script::Ascii;
    case Attribute::eastAsia: return Script::EastAsia;
    case Attribute::hAnsi: return Script::HighAnsi;
    case Attribute::cs: return Script::Complex;
    default: return std::nullopt;
  }
}

std::optional<Scalar> ParseFontsAttribute(const XmlAttribute& attribute, Fonts& fonts) {
  // Parsing may add the font to fonts, even if the value is never set. The Scalar holds an index,
  // which has a meaning only together with that same Fonts.
  if (ScriptOfFace(attribute.id)) return Scalar(fonts.FindOrAddFont(attribute.value));
  if (ScriptOfThemeFont(attribute.id)) return Scalar(FindValue<ThemeFont>(attribute.value));
  if (attribute.id != Attribute::hint) return std::nullopt;
  const std::optional<FontHint> hint = FindValue<FontHint>(attribute.value);
  // Unlike an unknown theme font, an unknown hint is not passed on, so a caller that records
  // values has nothing to record.
  return hint ? std::optional(Scalar(hint)) : std::nullopt;
}

void SetFontsAttribute(RunProps& props, Attribute id, Scalar value) {
  if (const std::optional<Script> named = ScriptOfFace(id)) {
    // The theme font has to go along with the old index, since it would count instead of the face
    // that is named here.
    props.FontFor(*named) = {value.Bits(), std::nullopt};
  } else if (const std::optional<Script> themed = ScriptOfThemeFont(id)) {
    // Only the theme changes and the index stays. An unknown theme font clears the theme, so the
    // index counts again.
    props.FontFor(*themed).theme = value.As<ThemeFont>();
  } else if (id == Attribute::hint) {
    props.hint = value.As<FontHint>().value_or(FontHint::Default);
  }
}

}  // namespace zq
