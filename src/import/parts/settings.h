#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xml/element_handler.h"

namespace zq {

class PackageReader;
class SaxParser;
class Theme;

using ProducerVersion = std::array<uint32_t, 4>;

// What the settings and the document properties say about the document as a whole.
struct DocumentSettings {
  static constexpr int32_t kStandardTabInterval = 720;

  int32_t defaultTabInterval = kStandardTabInterval;  // twips; 0 when there are no default stops

  bool bordersDoNotSurroundHeader = false;
  bool bordersDoNotSurroundFooter = false;
  bool doNotUseHtmlAutoSpacing = false;
  bool tabAtHangingIndent = true;

  bool writtenByThisFilter = false;
  ProducerVersion m_producerVersion{};  // of this filter; all 0 when unknown

  std::optional<std::u16string> title;
  std::u16string hyperlinkBase;

  void SetDefaultTabs(int32_t interval);

  // Takes note of the name of the application that wrote the document.
  void ReadAppMarker(std::u16string_view application);

  // Whether a table stands out to the left by at least half its border. One version of this filter
  // wrote indents that do not allow for that.
  bool TableInsetCoversBorder() const {
    return m_producerVersion != ProducerVersion{14, 0, 100, 500};
  }
};

class SettingsReader {
 public:
  SettingsReader(SaxParser& sax, const PackageReader& package, Theme& theme,
                 DocumentSettings& settings)
      : m_sax(sax), m_package(package), m_theme(theme), m_settings(settings) {}

  // After the theme, whose colours it may give other roles.
  void ReadSettingsPart();

 private:
  void OnSettingsRoot();
  void OnSettingsChild();
  void OnCompatChild();
  void ReadColorMapping();

  SaxParser& m_sax;
  const PackageReader& m_package;
  Theme& m_theme;
  DocumentSettings& m_settings;
};

class PropertiesReader {
 public:
  PropertiesReader(SaxParser& sax, const PackageReader& package, DocumentSettings& settings)
      : m_sax(sax), m_package(package), m_settings(settings) {}

  void ReadPropsParts();

 private:
  void OnCorePropsRoot();
  void OnCorePropsChild();
  void OnAppPropsRoot();
  void OnAppPropsChild();
  void BeginCapture(ElementHandler end);
  void CaptureText(std::u16string_view text);
  void OnTitleEnd();
  void OnApplicationEnd();
  void OnHyperlinkBase();

  SaxParser& m_sax;
  const PackageReader& m_package;
  DocumentSettings& m_settings;
  std::u16string m_text;  // of the property being read
};

}  // namespace zq
