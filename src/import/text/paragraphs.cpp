#include "import/text/paragraphs.h"

#include <optional>

namespace zq {

void Paragraphs::BeginParagraph() {
  m_settled = false;
  m_hasSectionProps = false;
  m_format.listParagraph = false;
  m_format.hostParaFormat.list = {};
  m_formatReader.BeginParagraphFormat();
}

void Paragraphs::SettleFormat() {
  if (!m_settled) OnParaPropsEnd();
}

void Paragraphs::OnParaPropsEnd() {
  m_settled = true;
  m_formatReader.ApplyParagraphStyleProps();
  m_text.SelectParagraphFont();

  // The host shades runs only.
  ShadingRec& shading = m_format.m_runProps.shading;
  if (shading.color == kUnsetColor && shading.fill == kUnsetColor) {
    shading = m_format.m_paraProps.shading;
  }
  m_format.m_paraRunProps = m_format.m_runProps;

  const bool onlyEndsSection = EndsSection() && !m_sections.Current().endsWithText;
  if (m_format.m_paraProps.listId != 0 && !onlyEndsSection) m_lists.ApplyNumbering();
  MakeParaFormat();
}

// Paragraphs mostly repeat the properties of one of the last few, and then their format too.
void Paragraphs::MakeParaFormat() {
  HostParaFormat& format = m_format.hostParaFormat;
  const ParaProps& props = m_format.m_paraProps;
  const ParagraphPlace place = Place();
  if (const HostParaFormat* known = m_recentFormats.Find(FormatProbe{props, place})) {
    CopyAllButList(format, *known);
  } else {
    ApplyParaFormat(format, props, place, m_settings);
    m_recentFormats.Add(FormatProbe{props, place}, format);
  }
  // Interned when the paragraph ends, mostly as it is now: its text is read meanwhile.
  m_story.builder.PrefetchParaFormat(format);
}

Paragraphs::FormatSource& Paragraphs::FormatSource::operator=(const FormatProbe& probe) {
  props = probe.props;
  place = probe.place;
  return *this;
}

ParagraphPlace Paragraphs::Place() const {
  ParagraphPlace place;
  place.inList = m_format.listParagraph;
  place.inTable = m_format.cell != nullptr;
  place.inHeader = m_story.m_storyKind == StoryKind::HeaderFooter;
  if (m_story.m_storyKind != StoryKind::Main || m_sections.Current().columns.count == 1) {
    place.textWidth = m_sections.ComputeTextWidth();
  }
  return place;
}

bool Paragraphs::EndsSection() const {
  return m_hasSectionProps && m_story.m_storyKind == StoryKind::Main && !m_sections.CurrentIsLast();
}

void Paragraphs::OnParagraphEnd(bool lastOfStory, bool lastOfCell) {
  SettleFormat();
  const bool endsSection = EndsSection();
  if (!endsSection && !m_text.MayInsertText() && IsEmpty() && !lastOfCell) return;

  const std::optional<RunProps>& markProps = m_formatReader.MarkRunProps();
  m_format.m_runProps = markProps ? *markProps : m_format.m_paraRunProps;
  m_text.SelectParagraphFont();

  const bool mayEndStory = lastOfStory && !m_format.cell;
  if (endsSection) {
    // An empty paragraph is only the bearer of the break, but a section needs some text.
    if (mayEndStory && m_story.builder.Length() == 0) {
      InsertEndMark();
    } else if (!IsEmpty() || m_sections.AtSectionStart() || lastOfCell) {
      InsertParagraphMark();
    }
    m_sections.InsertSectionBreak();
  } else if (mayEndStory && (m_story.m_storyKind != StoryKind::Main || IsEmpty())) {
    InsertEndMark();
  } else {
    InsertParagraphMark();
  }
}

void Paragraphs::InsertEmptyParagraph() {
  BeginParagraph();
  OnParagraphEnd(false, true);
}

void Paragraphs::EndStory() {
  if (m_story.endMarkWritten) return;
  if (m_story.builder.Length() == 0) {
    BeginParagraph();
    SettleFormat();
  }
  m_format.hostParaFormat = FinalParagraphFormat(m_format.hostParaFormat);
  InsertEndMark();
}

void Paragraphs::InsertParagraphMark() {
  m_story.builder.Append(kParagraphMark);
  m_text.ApplyCharFormat();
  InsertParagraph();
}

// No run covers the end mark.
void Paragraphs::InsertEndMark() {
  m_text.ForceCharFormat();
  m_story.builder.Append(kEndOfStory);
  InsertParagraph();
  m_story.endMarkWritten = true;
}

void Paragraphs::InsertParagraph() {
  m_story.builder.AddParagraph(m_styles.HostNumberOfParagraph(m_format.m_paraProps.style),
                               m_format.hostParaFormat);
}

}  // namespace zq
