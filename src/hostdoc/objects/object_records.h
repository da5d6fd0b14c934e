#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/bytes.h"
#include "frame/shared_buffer.h"
#include "frame/string_pool.h"
#include "hostdoc/objects/draw_object.h"
#include "hostdoc/records/chunk_writer.h"
#include "platform/code_pages.h"
#include "platform/screen.h"

namespace zq {

// Where the bytes of pictures and embedded objects come from.
class ObjectSource {
 public:
  // The bytes of the part `m_partNumber`, for the record to share; null when there is no such
  // part. Valid until the next call. A part that cannot be read fails the call.
  virtual const SharedBuffer* ReadPicture(const DrawObject& object) = 0;

  // The storage of embedded object `m_oleIndex` with the picture as its presentation; nothing when
  // the object has to stay a picture.
  virtual std::optional<ByteVector> ImportOleObject(const DrawObject& object) = 0;

 protected:
  ~ObjectSource() = default;
};

// Makes the records of pictures and embedded objects, exactly one for each. One writer serves a
// whole import, because it numbers the embedded objects.
class ObjectRecordWriter {
 public:
  ObjectRecordWriter(ObjectSource& source, CodePage codePage, ScreenDpi dpi)
      : m_source(source), m_codePage(codePage), m_dpi(dpi) {}

  // The records have no names yet.
  std::vector<ChunkDraft::InlineObject> WriteObjectRecords(std::span<const DrawObject> objects);

  // `header` holds the placement; the kind, the scales and the object's flags are added to it.
  ChunkDraft::AnchoredObject WriteAnchoredRecord(const DrawObject& object, HostObjectHeader header);

 private:
  // What the header of a record takes from its body.
  struct Body {
    HostObjectKind kind = HostObjectKind::Picture;
    Flags<ObjectFlag> flags;
  };

  // Writes the data of the record, and its picture, of which there is at most one, which follows
  // `data`, into the record itself: a picture's bytes are shared, not moved from one holder to
  // the next.
  Body MakeBody(const DrawObject& object, ByteVector& data, ObjectPictures& pictures);
  ByteVector OleData(const DrawObject& object, ByteSpan storage);
  ByteVector LinkedPictureData(const DrawObject& object) const;
  void AddEmbeddedPicture(const DrawObject& object, ByteVector& data, ObjectPictures& pictures);

  ObjectSource& m_source;
  CodePage m_codePage = kWindows1252;
  ScreenDpi m_dpi;
  uint32_t m_oleItems = 0;
};

// Gives the chunk's inline records, those of `objects`, their names, which are ids in `names`.
void MapObjectNames(std::span<const DrawObject> objects, const StringPool& names,
                    ChunkDraft& chunk);

}  // namespace zq
