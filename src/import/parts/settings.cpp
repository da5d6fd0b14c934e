/*
 * Reads the settings part and the two property parts into the document settings, and hands the
 * colour mapping on to the theme. Each part starts at a root handler that goes on only if the root
 * element is the expected one. Settings come from attributes, but the title, the application and
 * the hyperlink base are element text, which is gathered in m_text until the element ends. The
 * application's name then shows whether this filter's own export wrote the document.
 */
#include "import/parts/settings.h"

#include <algorithm>

#include "frame/numbers.h"
#include "frame/strings.h"
#include "import/parts/theme.h"
#include "import/properties/values.h"
#include "package/package_reader.h"
#include "xml/sax_parser.h"

namespace zq {
namespace {

// How the export's name for this filter begins.
constexpr std::u16string_view kProducerMarker = u"ZQ_DOX ";

// Every number must be present, with a dot before each but the first: "2.x" gives no version at
// all. Whatever follows the last number is ignored.
std::optional<ProducerVersion> ParseProducerVersion(std::u16string_view text) {
  ProducerVersion version{};
  for (uint32_t& number : version) {
    // The loop has no counter, so the address tells which number is the first.
    const bool isFirst = &number == &version.front();
    if (!isFirst && !TakeOneOf(text, u".")) return std::nullopt;
    const std::u16string_view digits = TakeDigits(text);
    if (digits.empty()) return std::nullopt;
    // Read in 64 bits, so that a number just beyond 32 bits reaches Saturate whole.
    number = Saturate<uint32_t>(ParseInt64(digits));
  }
  return version;
}

std::optional<ThemeColor> RoleOfMapping(Attribute id) {
  switch (id) {
    case Attribute::accent1: return ThemeColor::Accent1;
    case Attribute::accent2: return ThemeColor::Accent2;
    case Attribute::accent3: return ThemeColor::Accent3;
    case Attribute::accent4: return ThemeColor::Accent4;
    case Attribute::accent5: return ThemeColor::Accent5;
    case Attribute::accent6: return ThemeColor::Accent6;
    case Attribute::bg1: return ThemeColor::Background1;
    case Attribute::bg2: return ThemeColor::Background2;
    case Attribute::followedHyperlink: return ThemeColor::FollowedHyperlink;
    case Attribute::hyperlink: return ThemeColor::Hyperlink;
    case Attribute::t1: return ThemeColor::Text1;
    case Attribute::t2: return ThemeColor::Text2;
    // Other attributes have no role, and ReadColorMapping passes over them.
    default: return std::nullopt;
  }
}

}  // namespace

void DocumentSettings::SetDefaultTabs(int32_t interval) {
  // A negative interval becomes 0, so -720 gives 0 while 720 stays.
  defaultTabInterval = std::max(interval, 0);
}

void DocumentSettings::ReadAppMarker(std::u16string_view application) {
  // Trimmed first, since a space in front would hide the marker from the comparison.
  application = TrimSpaces(application);
  // The marker includes the space after its word, so a longer word with the same beginning does
  // not match.
  if (!application.starts_with(kProducerMarker)) return;
  writtenByThisFilter = true;
  application.remove_prefix(kProducerMarker.size());
  // The marker alone decides who wrote the document. If "x" follows it, writtenByThisFilter is
  // still true and the version is all zeros.
  m_producerVersion = ParseProducerVersion(application).value_or(ProducerVersion{});
}

void SettingsReader::ReadSettingsPart() {
  if (const std::optional<XmlEvents> part = m_package.ReadXmlPart(PartSlot::Settings)) {
    m_sax.ParsePart(*part, Handler<&SettingsReader::OnSettingsRoot>(this));
  }
}

void SettingsReader::OnSettingsRoot() {
  if (m_sax.Current() != w::settings) return;
  m_sax.PushElementHandler(Handler<&SettingsReader::OnSettingsChild>(this));
}

void SettingsReader::OnSettingsChild() {
  AttrIter& attributes = m_sax.Attributes();
  switch (m_sax.Current()) {
    case w::bordersDoNotSurroundFooter:
      m_settings.bordersDoNotSurroundFooter = attributes.ReadValOnOff();
      break;
    case w::bordersDoNotSurroundHeader:
      m_settings.bordersDoNotSurroundHeader = attributes.ReadValOnOff();
      break;
    case w::clrSchemeMapping: ReadColorMapping(); break;
    // The compatibility options are elements one level further down, so they need a handler of
    // their own.
    case w::compat: m_sax.PushElementHandler(Handler<&SettingsReader::OnCompatChild>(this)); break;
    case w::defaultTabStop:
      // Without a readable number the interval stays as it was.
      if (const auto interval = attributes.ReadValInt()) m_settings.SetDefaultTabs(*interval);
      break;
    default: break;
  }
}

void SettingsReader::OnCompatChild() {
  // An option that is switched off counts as one left out, so it does not undo the same option
  // switched on earlier.
  if (!m_sax.Attributes().ReadValOnOff()) return;
  switch (m_sax.Current()) {
    case w::doNotUseHTMLParagraphAutoSpacing: m_settings.doNotUseHtmlAutoSpacing = true; break;
    // The option is worded as a negative and the field as a positive, so switching it on clears
    // the field.
    case w::noTabHangInd: m_settings.tabAtHangingIndent = false; break;
    default: break;
  }
}

// For w:bg1="light1", RoleOfMapping gives Background1, and the theme is told to use the scheme's
// light1 for it. An attribute that fails a test is skipped without stopping the others.
void SettingsReader::ReadColorMapping() {
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    const std::optional<ThemeColor> role = RoleOfMapping(attribute.id);
    // A role can only be given one of the scheme's own colours, not another role.
    if (role && attribute.space == Namespace::Word && FindValue<SchemeColor>(attribute.value)) {
      m_theme.RemapColor(*role, ParseThemeColor(attribute.value));
    }
  }
}

void PropertiesReader::ReadPropsParts() {
  if (const std::optional<XmlEvents> part = m_package.ReadXmlPart(PartSlot::CoreProperties)) {
    m_sax.ParsePart(*part, Handler<&PropertiesReader::OnCorePropsRoot>(this));
  }
  // Read whether or not the core properties were there, as neither part depends on the other.
  if (const std::optional<XmlEvents> part = m_package.ReadXmlPart(PartSlot::AppProperties)) {
    m_sax.ParsePart(*part, Handler<&PropertiesReader::OnAppPropsRoot>(this));
  }
}

void PropertiesReader::OnCorePropsRoot() {
  if (m_sax.Current() != cp::coreProperties) return;
  m_sax.PushElementHandler(Handler<&PropertiesReader::OnCorePropsChild>(this));
}

void PropertiesReader::OnCorePropsChild() {
  if (m_sax.Current() == dc::title) BeginCapture(Handler<&PropertiesReader::OnTitleEnd>(this));
}

void PropertiesReader::OnAppPropsRoot() {
  if (m_sax.Current() != ep::Properties) return;
  m_sax.PushElementHandler(Handler<&PropertiesReader::OnAppPropsChild>(this));
}

void PropertiesReader::OnAppPropsChild() {
  if (m_sax.Current() == ep::Application) {
    BeginCapture(Handler<&PropertiesReader::OnApplicationEnd>(this));
  } else if (m_sax.Current() == ep::HyperlinkBase) {
    BeginCapture(Handler<&PropertiesReader::OnHyperlinkBase>(this));
  }
}

void PropertiesReader::BeginCapture(ElementHandler end) {
  // All captures share m_text. Uncleared, it would put the title in front of the application's
  // name, and the marker would no longer be at the start.
  m_text.clear();
  m_sax.ReadCharacters(TextHandler<&PropertiesReader::CaptureText>(this), end);
}

// Appends, because a parser may deliver the text of one element in several pieces.
void PropertiesReader::CaptureText(std::u16string_view text) { m_text += text; }

void PropertiesReader::OnTitleEnd() { m_settings.title = m_text; }

void PropertiesReader::OnApplicationEnd() { m_settings.ReadAppMarker(m_text); }

void PropertiesReader::OnHyperlinkBase() { m_settings.hyperlinkBase = m_text; }

}  // namespace zq
