#include "import/text/stories.h"

#include "hostdoc/emission/story_emitter.h"

namespace zq {

void Stories::PrescanMainText(const XmlEvents& events, const PartRelationships& rels) {
  m_story.m_storyKind = StoryKind::Main;
  m_story.m_partRels = rels;
  m_reader.ParseMainDocument(events, StoryReader::Pass::Prescan);
}

MainText Stories::ImportMainText(XmlEvents events) {
  m_story.m_storyKind = StoryKind::Main;
  m_story.builder.ReserveFor(events.Root().Content().size());
  m_reader.ParseMainDocument(events, StoryReader::Pass::Content);
  events = {};
  OnBodyEnd();
  m_sections.InsertSectionBreak();
  const EmissionContext context = FinishStory();
  return EmitMainText(m_story.builder, context);
}

StoryRecord Stories::ImportHeaderFooter(const XmlEvents& events, ElementId root,
                                        const PartRelationships& rels) {
  m_story.m_storyKind = StoryKind::HeaderFooter;
  m_story.m_partRels = rels;
  if (!m_reader.ParseStory(events, root)) return {};
  OnBodyEnd();
  return std::move(FlushStory().front());
}

std::vector<StoryRecord> Stories::ImportTextBox(const XmlEvents& events, StoryKind kind,
                                                int32_t textWidth, const PartRelationships& rels) {
  m_story.m_storyKind = kind;
  m_story.m_partRels = rels;
  m_story.textBoxWidth = textWidth;
  Require(m_reader.ParseStory(events, w::txbxContent), FilterError::BadContent);
  OnBodyEnd();
  return FlushStory();
}

void Stories::OnBodyEnd() {
  m_fieldStack.EndStory();
  m_paragraphs.EndStory();
}

EmissionContext Stories::FinishStory() {
  CStoryBuilder& builder = m_story.builder;
  builder.DropEmptyRuns();
  Require(builder.IsComplete(), FilterError::Internal);
  m_story.endMarkWritten = false;

  EmissionContext context{m_capabilities, m_story.chunkBlocks, m_story.m_stringPool, {},
                          m_objects,      m_markBudget};
  if (m_story.m_storyKind == StoryKind::Main) {
    m_sections.KeepRowsWhole();
    context.sections = m_sections.Spans();
  }
  return context;
}

std::vector<StoryRecord> Stories::FlushStory() {
  CStoryBuilder& builder = m_story.builder;
  const EmissionContext context = FinishStory();
  if (m_story.m_storyKind != StoryKind::HeaderFooter) return EmitStory(builder, context);

  // A section has room for one chunk in each of its slots.
  builder.Truncate(kMaxChunkLength);
  std::vector<StoryRecord> records;
  records.push_back(SerialiseStoryPiece(builder, context));
  return records;
}

}  // namespace zq
