#include "hostdoc/frames/frame_placer.h"

#include <memory>
#include <utility>

#include "frame/numbers.h"
#include "hostdoc/emission/result_block.h"
#include "hostdoc/frames/frame_layout.h"
#include "hostdoc/frames/frame_measuring.h"

namespace zq {
namespace {

TextFrameLook LookOf(const FrameRecord& frame) {
  return {SaturateSides<int16_t>(frame.m_inset), frame.m_fillColour,
          Saturate<uint16_t>(frame.m_stroked ? frame.m_strokeWeight : 0)};
}

HostWrap WrapCodeOf(FrameWrap wrap) {
  switch (wrap) {
    case FrameWrap::None: return HostWrap::None;
    case FrameWrap::TopAndBottom: return HostWrap::TopAndBottom;
    case FrameWrap::Around: break;
  }
  return HostWrap::Square;
}

// The host's position is that of the space which the text keeps free.
HostObjectHeader AnchoredHeader(const FrameRecord& frame, uint16_t nameId) {
  HostObjectHeader header;
  header.wrap = WrapCodeOf(frame.m_wrap);
  if (frame.m_wrap != FrameWrap::None) {
    header.wrapDistances = SaturateSides<uint16_t>(frame.m_wrapDist);
  }
  header.anchor = Narrow<uint16_t>(frame.m_anchorPos);
  header.x = Saturate<int32_t>(frame.m_layout.x - header.wrapDistances.left);
  header.y = Saturate<int32_t>(frame.m_layout.y - header.wrapDistances.top);
  header.width = frame.m_rect.width;
  header.height = frame.m_rect.height;
  header.scaleX = header.scaleY = kFullScale;
  header.flags = frame.m_layout.alignment;
  header.flags.Set(ObjectFlag::BehindText, frame.m_behindText);
  header.nameId = nameId;
  return header;
}

HostInlineHeader InlineTextBoxHeader(const FrameRecord& frame) {
  HostInlineHeader header;
  header.kind = ToIndex(HostObjectKind::TextFrame);
  header.scaleX = header.scaleY = kFullScale;
  header.width = Saturate<uint16_t>(frame.m_rect.width);
  header.height = Saturate<uint16_t>(frame.m_rect.height);
  return header;
}

}  // namespace

FramePlacer::FramePlacer(const HostOptions& host, const DocInfoRecord& docInfo,
                         const StringPool& names, ObjectRecordWriter& objects, ObjectBudget& budget,
                         std::span<FrameRecord> frameList, std::vector<PageGeometry> pages)
    : m_host(host),
      m_docInfo(docInfo),
      m_names(names),
      m_objects(objects),
      m_budget(budget),
      m_frameList(frameList),
      m_pages(std::move(pages)) {
  if (!host.capabilities.Has(Capability::SectionPages)) m_pages.resize(1);
}

void FramePlacer::PlaceStoryFrames(StoryRecord& record, std::optional<int32_t> firstParagraphTop) {
  const std::vector<FrameAnchor> anchors = std::exchange(record.m_frameAnchors, {});
  if (anchors.empty()) return;

  ChunkEditor editor = LayOutFrames(record, anchors, firstParagraphTop);
  for (const FrameAnchor& anchor : anchors) PlaceFrameGroup(FramesOf(anchor, m_frameList), editor);
  record.m_chunk = editor.Write();
}

// The chunk is whole only while it is read; the record is left without one.
ChunkEditor FramePlacer::LayOutFrames(StoryRecord& record, std::span<const FrameAnchor> anchors,
                                      std::optional<int32_t> firstParagraphTop) {
  const std::unique_ptr<uint8_t[]> records = record.m_chunk.Records();
  const HostChunk chunk = HostChunk::Parse({records.get(), record.m_chunk.Size()});
  LayoutStoryFrames(chunk, anchors, m_frameList, m_pages, firstParagraphTop);
  ChunkEditor editor(chunk, record.m_chunk.pictures);
  record.m_chunk.Release();
  return editor;
}

// A frame with its members, if it has any. A group itself has nothing to show.
void FramePlacer::PlaceFrameGroup(std::span<FrameRecord> frames, ChunkEditor& chunk) {
  for (FrameRecord& frame : frames) {
    if (frame.IsTextBox()) {
      PlaceTextBoxFrame(frame, chunk);
    } else if (frame.m_object) {
      PlaceObjectFrame(frame, *frame.m_object, chunk);
    }
  }
}

void FramePlacer::PlaceObjectFrame(FrameRecord& frame, DrawObject& object, ChunkEditor& chunk) {
  object.m_width = frame.m_rect.width;
  object.m_height = frame.m_rect.height;
  chunk.InsertChunkAnchoredObject(
      m_objects.WriteAnchoredRecord(object, AnchoredHeader(frame, NameIn(chunk, frame))));
}

void FramePlacer::PlaceTextBoxFrame(FrameRecord& frame, ChunkEditor& chunk) {
  m_budget.Charge(m_docInfo.MinimalSize());
  std::vector<SharedPicture> pictures;
  ByteVector block = BuildTextFrameBlock(m_host.hostVersion, std::exchange(frame.m_stories, {}),
                                         m_docInfo, LookOf(frame), pictures);
  FitFrameToContent(frame, block, pictures, m_host);
  const uint16_t nameId = NameIn(chunk, frame);

  // An inline box floats when its chunk cannot number another character.
  if (frame.m_inlineCandidate && chunk.HasRoomForCharacter()) {
    chunk.InsertChunkParagraph(frame.m_anchorPos, InlineTextBoxHeader(frame), std::move(block),
                               nameId, std::move(pictures));
  } else {
    HostObjectHeader header = AnchoredHeader(frame, nameId);
    header.kind = HostObjectKind::TextFrame;
    chunk.InsertChunkAnchoredObject(
        {header, std::move(block), ObjectPictures(std::move(pictures))});
  }
}

uint16_t FramePlacer::NameIn(ChunkEditor& chunk, const FrameRecord& frame) const {
  return chunk.MergeChunkStrings(m_names.Text(frame.m_nameId));
}

}  // namespace zq
