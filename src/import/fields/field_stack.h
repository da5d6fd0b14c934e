#pragma once

#include <string>
#include <vector>

#include "hostdoc/host/field_types.h"
#include "hostdoc/story/story_marks.h"

namespace zq {

enum class FieldPhase : uint8_t { Instruction, Result, Ended };

enum class FieldFlag : uint16_t {
  DropResult = 0x1,
  Unparsed = 0x2,
  Marked = 0x4,
  HostCandidate = 0x8,  // is a host field, or becomes one if the host asked for its type
  InsideHostField = 0x10,
  AwaitsPageFormat = 0x20,  // its page-number mark still has to take the format of the result
  Simple = 0x40,
  HasFormData = 0x80,
};

struct FieldStackEntry {
  FieldPhase phase = FieldPhase::Instruction;
  FieldType type = FieldType::Unknown;
  Flags<FieldFlag> flags;
  Position resultStart = 0;  // the story's length before the result
  std::u16string instruction;
};

// The open fields and hyperlinks, and the mark that new runs carry. Marks do not nest.
class FieldStack {
 public:
  // With `hostFields` the host keeps some types of field as fields.
  explicit FieldStack(bool hostFields) : m_hostFields(hostFields) {}

  // The innermost one; null when none is open.
  FieldStackEntry* Current() { return m_entries.empty() ? nullptr : &m_entries.back(); }

  // A field within an instruction or a dropped result is dropped itself.
  FieldStackEntry& PushField(FieldPhase phase, Position storyLength);
  void PopField() { m_entries.pop_back(); }

  // A field that is never ended does not reach into the next story.
  void EndStory();

  MarkRef CurrentMark() const { return m_mark; }
  bool HasMark() const { return m_mark.id != 0; }
  MarkRef BeginMark(MarkType type);
  void ResumeMark(MarkRef mark) { m_mark = mark; }
  void EndMark() { m_mark = {}; }

 private:
  bool m_hostFields = false;
  std::vector<FieldStackEntry> m_entries;
  MarkRef m_mark;
  uint32_t m_lastMarkId = 0;
};

}  // namespace zq
