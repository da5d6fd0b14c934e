#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "frame/bytes.h"
#include "frame/string_pool.h"
#include "hostdoc/chunk_records.h"
#include "hostdoc/draw_object.h"
#include "platform/code_pages.h"
#include "platform/screen.h"

namespace zq {

// Where the bytes of pictures and embedded objects come from.
class ObjectSource {
 public:
  // The bytes of the part `m_partPath`, valid until the next call; nothing when there is no such
  // part. A part that cannot be read fails the call.
  virtual std::optional<ByteSpan> ReadPicture(const DrawObject& object) = 0;

  // The storage of embedded object `m_oleIndex` with the picture as its presentation; nothing when
  // the object has to stay a picture.
  virtual std::optional<ByteVector> ImportOleObject(const DrawObject& object) = 0;

 protected:
  ~ObjectSource() = default;
};

// Writes the records of pictures and embedded objects, exactly one for each. An object is measured
// before it is written; both may be repeated. One writer serves a whole import, because it numbers
// the embedded objects.
class ObjectRecordWriter {
 public:
  ObjectRecordWriter(ObjectSource& source, CodePage codePage, ScreenDpi dpi)
      : m_source(source), m_codePage(codePage), m_dpi(dpi) {}

  // Inline objects. Sizes include the headers.
  size_t MeasureObjectRecords(std::span<DrawObject> objects);
  void WriteObjectRecords(ByteWriter& out, std::span<const DrawObject> objects);

  // `header` holds the placement; kind, scales, the object's flags and the size are added to it.
  size_t MeasureAnchoredRecord(DrawObject& object);
  void WriteAnchoredRecord(ByteWriter& out, const DrawObject& object, HostObjectHeader header);

 private:
  struct RecordData;

  void Settle(DrawObject& object);
  RecordData LayOut(const DrawObject& object, ImageFormat format) const;
  RecordData Load(const DrawObject& object);

  ObjectSource& m_source;
  CodePage m_codePage = kWindows1252;
  ScreenDpi m_dpi;
  uint32_t m_oleItems = 0;
};

// Replaces each name id, one of `names`, by that of the same text in `chunkStrings`.
void MapObjectNames(std::span<DrawObject> objects, const StringPool& names,
                    StringPool& chunkStrings);

void WriteObjectTails(ByteWriter& out, std::span<const DrawObject> objects);

}  // namespace zq
