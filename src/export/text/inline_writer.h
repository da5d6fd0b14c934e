#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/export_context.h"
#include "export/fields/field_writer.h"
#include "export/text/run_writer.h"
#include "hostdoc/views/host_chunk.h"

namespace zq {

// Walks the text of a story's chunks and writes what stands inside its paragraphs: runs, breaks,
// marks and objects.
class InlineWriter {
 public:
  InlineWriter(ExportContext& context, ExportPart& part, RunWriter& runs);

  void BeginChunk(const HostChunk& chunk);

  // The first character that is not written yet.
  Position NextPosition() const { return m_position; }

  // The format in which the host shows the number of a paragraph that begins here.
  CharFormat NumberFormat() const;

  // Those anchored at or before `last` that are not written yet.
  void WriteAnchoredObjects(XmlElementNode p, Position last);

  // The rest of a paragraph, which leaves the format of its mark, at `last`, the current one.
  void WriteToParagraphEnd(XmlElementNode p, Position last);

  // The start of a paragraph within which a table begins.
  void WriteUpToTable(XmlElementNode p, Position tableStart);

  void CloseMark(XmlElementNode p);

 private:
  void QueueAnchoredObjects(const HostChunk& chunk);
  CharFormat FormatOf(size_t run) const;
  void WriteUpTo(XmlElementNode p, Position end);
  void SwitchRuns(XmlElementNode p);
  void SelectRun(XmlElementNode p, size_t index);
  void SwitchMark(XmlElementNode p, uint16_t markId, MarkType type);
  void WriteCharacters(XmlElementNode p, std::u16string_view text);
  void WriteControlCharacter(XmlElementNode p, char16_t character);
  void WriteInlineObject(XmlElementNode p);
  XmlElementNode AddToRun(XmlElementNode p, ElementId element);

  ExportContext& m_context;
  ExportPart& m_part;
  RunWriter& m_runs;
  FieldWriter m_fields;
  uint16_t m_openMark = 0;

  const HostChunk* m_chunk = nullptr;
  std::u16string m_text;
  std::vector<TextFont> m_fontMap;
  Position m_position = 1;
  Position m_runEnd = 1;  // the first character after the current run
  size_t m_nextRun = 0;
  size_t m_nextInlineObject = 0;
  std::vector<const HostObject*> m_anchoredObjects;  // still to write, the next one last
  std::vector<const HostObject*> m_homelessObjects;  // of chunks of which no paragraph was written
};

}  // namespace zq
