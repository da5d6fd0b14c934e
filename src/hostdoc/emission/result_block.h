// Puts the pieces of an import together as a document block. Their frames are placed beforehand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frame/bytes.h"
#include "frame/global_block.h"
#include "hostdoc/emission/main_text.h"
#include "hostdoc/records/doc_info_record.h"
#include "hostdoc/records/document_records.h"
#include "hostdoc/story/story_record.h"

namespace zq {

struct SectionColumns {
  uint16_t count = 1;
  bool equalWidth = true;
  bool separator = false;
  // Twips; what is missing is 0. Equal columns need no widths and only the first gap.
  std::vector<uint32_t> widths;
  std::vector<uint32_t> gaps;
};

// A section as the import describes it. The assembly leaves out what the host's version lacks.
struct SectionImage {
  // Its sizes, its `contents` and SectionFlag::EqualColumns are worked out by the assembly.
  HostSectionHeader header;
  PerHeaderSlot<StoryRecord> stories;  // its own; an empty chunk buffer: none
  bool firstPage = false;              // the first page has a header and a footer of its own
  SectionColumns columns;
  HostPageBorders pageBorders;
};

// The block of the main text, with the rest of the document. Each chunk is freed as soon as it is
// copied. A block beyond 4 GiB fails as out of memory, more chunks or sections than a 16-bit count
// holds with Internal.
GlobalBlock BuildOutputBlock(uint16_t version, MainText mainText, const DocInfoRecord& docInfo,
                             std::vector<SectionImage> sections);

// The nested document that is the data of a text frame. The pictures of the text are not copied
// into it but join `pictures`, at their offsets in the whole.
ByteVector BuildTextFrameBlock(uint16_t version, std::span<const StoryRecord> text,
                               const DocInfoRecord& docInfo, const TextFrameLook& look,
                               std::vector<SharedPicture>& pictures);

}  // namespace zq
