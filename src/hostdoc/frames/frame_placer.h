#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/string_pool.h"
#include "hostdoc/emission/chunk_editor.h"
#include "hostdoc/frames/frame_position.h"
#include "hostdoc/frames/frame_record.h"
#include "hostdoc/frames/object_budget.h"
#include "hostdoc/host/host_options.h"
#include "hostdoc/objects/object_records.h"
#include "hostdoc/records/doc_info_record.h"

namespace zq {

// Puts frames into the chunks that anchor them, as anchored objects or inline text boxes.
class FramePlacer {
 public:
  // `pages` has one entry for each section, and at least one.
  FramePlacer(const HostOptions& host, const DocInfoRecord& docInfo, const StringPool& names,
              ObjectRecordWriter& objects, ObjectBudget& budget, std::span<FrameRecord> frameList,
              std::vector<PageGeometry> pages);

  // The record has no anchors afterwards. `firstParagraphTop` is where on its page the record's
  // first paragraph begins, when that is known.
  void PlaceStoryFrames(StoryRecord& record, std::optional<int32_t> firstParagraphTop);

 private:
  ChunkEditor LayOutFrames(StoryRecord& record, std::span<const FrameAnchor> anchors,
                           std::optional<int32_t> firstParagraphTop);
  void PlaceFrameGroup(std::span<FrameRecord> frames, ChunkEditor& chunk);
  void PlaceObjectFrame(FrameRecord& frame, DrawObject& object, ChunkEditor& chunk);
  void PlaceTextBoxFrame(FrameRecord& frame, ChunkEditor& chunk);
  uint16_t NameIn(ChunkEditor& chunk, const FrameRecord& frame) const;

  const HostOptions& m_host;
  const DocInfoRecord& m_docInfo;
  const StringPool& m_names;
  ObjectRecordWriter& m_objects;
  ObjectBudget& m_budget;
  std::span<FrameRecord> m_frameList;
  std::vector<PageGeometry> m_pages;
};

}  // namespace zq
