#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hostdoc/chunk_records.h"
#include "hostdoc/formats.h"
#include "hostdoc/story_record.h"

namespace zq {

// What a run says about the mark it carries.
struct MarkRef {
  uint32_t id = 0;  // 0: none
  MarkType type = MarkType::None;

  bool operator==(const MarkRef&) const = default;
};

// Runs that agree in all of this are one run.
struct RunAttributes {
  uint32_t font = 0;  // from InternFont
  int16_t verticalOffset = 0;
  uint16_t style = 0;
  Color color = kAutoColor;
  Color background = kNoShading;
  MarkRef mark;

  bool operator==(const RunAttributes&) const = default;
};

struct CharRun {
  Position start = 0;
  uint32_t length = 0;
  RunAttributes attributes;
};

struct MarkSpec {
  MarkRef mark;
  uint32_t value = 0;
  std::u16string_view text;  // stored with a NUL after it; empty: no data at all
};

// One story while it is being imported. Text is appended first; runs and paragraphs then close over
// what has arrived since the last of their kind.
class CStoryBuilder {
 public:
  void ReserveInitial();
  void Clear();

  Position Length() const;
  void Append(char16_t unit);
  void Append(std::u16string_view text);

  // The last position that a paragraph covers, and the length when a run was last closed.
  Position ParagraphEnd() const;
  Position RunEnd() const;

  void AddParagraph(uint16_t style, const HostParaFormat& format);
  bool AddFinalParagraph();

  uint32_t InternFont(const FontRecord& font);
  void AddCharRun(const RunAttributes& attributes);
  const CharRun* LastRun() const;  // null without runs
  void SetLastRunMark(MarkRef mark);
  void MergeLastRuns();
  void DropEmptyRuns();

  // Whether there is a run, a font, a paragraph and a paragraph format, as every chunk needs.
  bool IsComplete() const;

  void AddMark(const MarkSpec& spec);
  void RemoveMark(uint32_t id);
  uint32_t RemoveNamedMark(std::u16string_view name);

  void WhiteOnDarkShading(TextRange range);
  void DeleteRange(TextRange range);
  void MoveRange(TextRange range, Position destination);
  void Truncate(Position length);
};

}  // namespace zq
