#pragma once

#include <cstdint>

#include "export/document_path.h"
#include "export/run_writer.h"
#include "hostdoc/host_chunk.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the marks of one story as fields, hyperlinks and bookmarks. At most one mark is open, and
// none from one chunk to the next. No text is pending in `runs` when a mark is opened or closed.
class FieldWriter {
 public:
  // All stories count their bookmarks in `bookmarkCount`, and a text box may be written between
  // the start and the end of a bookmark.
  FieldWriter(const RunWriter& runs, const DocumentPath& documentPath, uint32_t& bookmarkCount);

  void CollectFieldRecords(const HostChunk& chunk);

  // Opens the mark that a run carries; `markId` is not 0.
  void WriteFieldOrBookmark(XmlElementNode p, uint16_t markId, MarkType type);

  // Closes the open mark, also one for which nothing was written.
  void WriteFieldEnd(XmlElementNode p);

  // Whether the characters and objects of the open mark are left out.
  bool SuppressesResult() const { return m_suppressesResult; }

 private:
  bool m_suppressesResult = false;
};

}  // namespace zq
