// Writes a chunk from its lists of whole records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"
#include "frame/string_pool.h"
#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"
#include "hostdoc/records/written_chunk.h"

namespace zq {

// A chunk taken apart. Counts and data sizes are not kept here: the writer works them out.
struct ChunkDraft {
  struct Run {
    HostRun record;
    uint16_t style = 0;
  };
  struct Paragraph {
    HostParagraph record;
    uint16_t style = 0;
  };
  // An object's data is `data` with `pictures` among it, at their offsets in the whole. Their
  // bytes are shared with the package, in the written chunk too.
  struct InlineObject {
    HostInlineHeader header;
    uint16_t nameId = 0;
    ByteVector data;
    ObjectPictures pictures{};
  };
  struct AnchoredObject {
    HostObjectHeader header;
    ByteVector data;
    ObjectPictures pictures{};
  };
  struct Table {
    HostTableHead head;
    std::vector<HostCell> cells;
  };
  // The data is `text` and a NUL when there is text, else `data`. The text is viewed where the
  // writer of the draft keeps it, so that the targets and names of many marks are not copied
  // twice.
  struct Mark {
    MarkEntry entry;
    std::u16string_view text;
    ByteVector data;

    size_t DataSize() const;
  };

  // The tails to write, and whether to write `encoding`. Every other optional block is written
  // when its list is not empty.
  Flags<ChunkBlock> blocks;
  HostEncodingBlock encoding;

  // The text is `textStart` and then `text`, which ends with the terminating character. A writer
  // whose text lies elsewhere views the most of it there, so that it is copied only into the chunk.
  std::u16string_view textStart;
  std::u16string text;
  std::vector<Run> runs;
  std::vector<FontRecord> fonts;
  std::vector<Paragraph> paragraphs;
  std::vector<HostParaFormat> paraFormats;
  std::vector<InlineObject> inlineObjects;
  std::vector<AnchoredObject> anchoredObjects;
  std::vector<Table> tables;
  std::vector<Table> firstExtraTables;
  std::vector<Table> secondExtraTables;
  std::vector<CellFormat> cellFormats;
  std::vector<Mark> marks;
  std::vector<HostSectionBreak> sectionBreaks;
  StringPool strings;
};

// A draft whose header is worked out, so that room can be found for its chunk before it is written.
struct MeasuredChunk {
  const ChunkDraft& draft;
  HostChunkHeader header;
  size_t size = 0;  // of all but the pictures
  size_t pictureCount = 0;
  size_t pictureBytes = 0;

  size_t WholeSize() const { return size + pictureBytes; }
};

// A text or a list too long for its 16-bit field fails with Internal.
MeasuredChunk MeasureChunk(const ChunkDraft& draft);
// All but the pictures, into `room` of the measured size. Gives the places of the pictures.
std::vector<SharedPicture> WriteChunk(const MeasuredChunk& chunk, MutableByteSpan room);
// The whole chunk, its pictures among it, into `room` of its whole size.
void WriteWholeChunk(const MeasuredChunk& chunk, MutableByteSpan room);
WrittenChunk WriteChunk(const ChunkDraft& draft);

}  // namespace zq
