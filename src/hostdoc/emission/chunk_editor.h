#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"
#include "hostdoc/records/chunk_writer.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

// Adds objects to a chunk that the import has emitted. The chunk is taken apart once and written
// once, and all insertions share one pass over it. Whatever would overflow a 16-bit position or
// count fails with Internal.
class ChunkEditor {
 public:
  // Copies all that it needs. When `chunk` is the whole of a written chunk, it shares that one's
  // `pictures` instead.
  explicit ChunkEditor(const HostChunk& chunk, std::span<const SharedPicture> pictures = {});

  bool HasRoomForCharacter() const;

  // Inserts a kObjectChar for the object before the character at `position`, at the latest before
  // the terminating one. Positions, those of anchors too, count without the inserted characters.
  void InsertChunkParagraph(Position position, const HostInlineHeader& header, ByteVector data,
                            uint16_t nameId, std::vector<SharedPicture> pictures = {});

  // False, and nothing happens, for an object without data.
  bool InsertChunkAnchoredObject(ChunkDraft::AnchoredObject object);

  // The id of `text` among the chunk's strings, to which it is added if need be; 0 for no text.
  uint16_t MergeChunkStrings(std::u16string_view text);

  WrittenChunk Write();

 private:
  struct Insertion {
    Position position = 0;
    ChunkDraft::InlineObject object;
  };

  uint16_t Shifted(Position start) const;
  template <class Stretch>
  void ShiftStretch(Stretch& stretch) const;
  void ShiftRuns();
  void ShiftRecords();
  void ShiftTableCellParagraphs(std::span<ChunkDraft::Table> tables) const;
  void MergeInsertions();

  ChunkDraft m_draft;
  std::vector<Insertion> m_insertions;
};

}  // namespace zq
