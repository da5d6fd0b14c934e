#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/fields/document_path.h"
#include "export/text/run_writer.h"
#include "frame/repetition_budget.h"
#include "hostdoc/host/field_types.h"
#include "hostdoc/views/host_chunk.h"
#include "xml/markup_memory.h"
#include "xml/value_lists.h"
#include "xml/xml_writer.h"

namespace zq {

// Writes the marks of one story as fields, hyperlinks and bookmarks. At most one mark is open, and
// none from one chunk to the next. No text is pending in `runs` when a mark is opened or closed.
class FieldWriter {
 public:
  // All stories count their bookmarks in `bookmarkCount`, and a text box may be written between
  // the start and the end of a bookmark.
  FieldWriter(const RunWriter& runs, const DocumentPath& documentPath, RepetitionBudget& budget,
              uint32_t& bookmarkCount)
      : m_runs(runs),
        m_documentPath(documentPath),
        m_budget(budget),
        m_bookmarkCount(bookmarkCount) {}

  void CollectFieldRecords(const HostChunk& chunk);

  // Opens the mark that a run carries; `markId` is not 0.
  void WriteFieldOrBookmark(XmlElementNode p, uint16_t markId, MarkType type);

  // Closes the open mark, also one for which nothing was written.
  void WriteFieldEnd(XmlElementNode p);

  // Whether the characters and objects of the open mark are left out.
  bool SuppressesResult() const { return m_suppressesResult; }

 private:
  const HostMark* FindMark(uint16_t id, MarkType type);

  void WriteBookmarkStart(XmlElementNode p, const HostMark& mark);
  void WriteHyperlinkField(XmlElementNode p, const HostMark& mark);
  void WritePageField(XmlElementNode p, const HostMark& mark);
  void WriteGenericField(XmlElementNode p, const HostMark& mark);
  void WriteFormField(XmlElementNode p, FieldType type, std::u16string_view data);
  void WriteLiteralField(XmlElementNode p, const HostMark& mark);

  // Gives the instruction of the next field, to be added to, which the two below then write.
  std::u16string& NewInstruction();
  void WriteUpToResult(XmlElementNode p);
  void WriteFieldChar(XmlElementNode p, FieldCharType type);
  // The w:fldChar, in a run of its own.
  XmlElementNode OpenFieldChar(XmlElementNode p, FieldCharType type);
  void WriteFieldInstruction(XmlElementNode p);

  const RunWriter& m_runs;
  const DocumentPath& m_documentPath;
  RepetitionBudget& m_budget;
  uint32_t& m_bookmarkCount;
  std::vector<const HostMark*> m_paraMarks;  // of the chunk, by id and type
  size_t m_nextMark = 0;                     // the one after the last found
  std::optional<uint32_t> m_openBookmark;
  std::u16string m_markText;     // of the mark being written
  std::u16string m_instruction;  // between spaces, as readers expect it
  bool m_isFieldOpen = false;
  bool m_suppressesResult = false;
  // Most runs of field characters are alike but for their type.
  MarkupMemory<FieldCharType, ValueList<FieldCharType>::kTexts.size()> m_plainFieldChars;
};

}  // namespace zq
