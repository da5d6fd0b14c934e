#include "import/text/story_reader.h"

#include "import/properties/colors.h"

namespace zq {

void StoryReader::ParseMainDocument(const XmlEvents& events, Pass pass) {
  m_pass = pass;
  m_bodySeen = false;
  m_sax.ParsePart(events, Handler<&StoryReader::OnDocumentRoot>(this));
  Require(m_bodySeen, FilterError::BadInput);
}

bool StoryReader::ParseStory(const XmlEvents& events, ElementId root) {
  m_root = root;
  m_bodySeen = false;
  for (const Pass pass : {Pass::Prescan, Pass::Content}) {
    m_pass = pass;
    m_sax.ParsePart(events, Handler<&StoryReader::OnStoryRoot>(this));
  }
  return m_bodySeen;
}

void StoryReader::OnDocumentRoot() {
  Require(m_sax.Current() == w::document, FilterError::BadInput);
  m_sax.PushElementHandler(Handler<&StoryReader::OnDocumentChild>(this));
}

void StoryReader::OnDocumentChild() {
  if (m_sax.Current() == w::background && m_pass == Pass::Content) OnBackground();
  if (m_sax.Current() == w::body && !m_bodySeen) OnBody(true);
}

void StoryReader::OnBackground() {
  m_background = {};
  m_background.pattern = ShadingPattern::Solid;
  m_background.color = kNoBackground;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    ReadThemeColorAttribute(m_background.colorTheme, name, value);
    if (name != Attribute::color) continue;
    // An automatic page is not the automatic pattern colour, which is that of text.
    const Color color = ParseHexColor(value).value_or(kUnsetColor);
    if (IsRgb(color)) m_background.color = color;
  }
  // A child is a gradient, a texture or a picture, none of which the host has; the colour stays,
  // as the one that is shown where the fill is not.
  m_sax.IgnoreChildElements(Handler<&StoryReader::OnBackgroundEnd>(this));
}

void StoryReader::OnBackgroundEnd() {
  m_docInfo.SetBackground(m_theme.EffectiveShadingColor(m_background, kNoBackground));
}

void StoryReader::OnStoryRoot() {
  if (m_sax.Current() == m_root) OnBody(false);
}

void StoryReader::OnBody(bool mainText) {
  m_bodySeen = true;
  if (m_pass == Pass::Prescan) {
    m_prescan.OnStoryBody(mainText);
  } else {
    m_sax.PushElementHandler(m_blocks.Content());
  }
}

void StoryReader::OnBodyChild() {
  switch (m_sax.Current()) {
    case w::p: m_paragraphs.OnParagraphStart(); break;
    case w::tbl: m_tables.OnTableStart(m_blocks.Content()); break;
    default:
      if (!m_blocks.EnterWrapper()) m_bookmarks.OnMarkupElement();
      break;
  }
}

}  // namespace zq
