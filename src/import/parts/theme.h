#pragma once

#include <array>

#include "frame/numbers.h"
#include "import/parts/fonts.h"
#include "import/properties/colors.h"
#include "import/properties/run_props.h"
#include "import/properties/shading.h"
#include "xml/value_lists.h"

namespace zq {

struct ThemeColorSlot {
  Hsl hsl;
  Color rgb = kUnsetColor;
};

// The colours and fonts that properties name by their role.
class Theme {
 public:
  Theme();

  // kUnsetColor when the reference names no colour that the theme has.
  Color ThemeColorToRgb(const ThemeColorRef& reference) const;

  // The theme's colour when there is one, else `plain`.
  Color ColorOr(const ThemeColorRef& reference, Color plain) const;

  // The one colour that stands for the shading; `fallback` when it shades nothing.
  Color EffectiveShadingColor(const ShadingRec& shading, Color fallback) const;

  FontIndex FontOf(ThemeFont font) const { return m_themeFonts[ToIndex(font)]; }
  FontIndex FontOf(const RunFont& font) const {
    return font.theme ? FontOf(*font.theme) : font.index;
  }

  void SetColor(ThemeColor role, const ThemeColorSlot& slot) {
    m_themeColors[ToIndex(role)] = slot;
  }
  void RemapColor(ThemeColor role, ThemeColor source) {
    SetColor(role, m_themeColors[ToIndex(source)]);
  }
  void SetFont(ThemeFont role, FontIndex font) { m_themeFonts[ToIndex(role)] = font; }
  void SetAllFonts(FontIndex font) { m_themeFonts.fill(font); }

 private:
  std::array<ThemeColorSlot, ValueList<ThemeColor>::kTexts.size()> m_themeColors{};
  std::array<FontIndex, ValueList<ThemeFont>::kTexts.size()> m_themeFonts{};
  Color m_windowText = 0;  // what an automatic pattern is drawn in
};

class ThemeReader {
 public:
  ThemeReader(SaxParser& sax, const PackageReader& package, Fonts& fonts, Theme& theme)
      : m_sax(sax), m_package(package), m_fonts(fonts), m_theme(theme) {}

  // After the font table: a font that the theme does not name is the default font.
  void ReadThemePart();

 private:
  void OnThemeRoot();
  void OnThemeElements();
  void OnThemeElementsChild();
  void OnColorSchemeChild();
  void ReadThemeColor();
  void ResetThemeColorSlot();
  void OnFontSchemeChild();
  void ReadThemeFont();

  SaxParser& m_sax;
  const PackageReader& m_package;
  Fonts& m_fonts;
  Theme& m_theme;
  ThemeColor m_role = ThemeColor::None;  // of the colour being read
};

}  // namespace zq
