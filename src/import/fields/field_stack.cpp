/*
 * Tracks the open fields as a stack in which a new entry takes its flags from the one around it,
 * and numbers the marks that runs carry.
 */
#include "import/fields/field_stack.h"

namespace zq {

FieldStackEntry& FieldStack::PushField(FieldPhase phase, Position storyLength) {
  using enum FieldFlag;
  Flags<FieldFlag> flags;
  const FieldStackEntry* parent = Current();
  if (parent && (parent->flags.Has(DropResult) || parent->phase == FieldPhase::Instruction)) {
    flags = DropResult;
  } else if (parent && parent->flags.Has({HostCandidate, InsideHostField})) {
    flags = InsideHostField;
  } else if (m_hostFields && !HasMark()) {
    flags = HostCandidate;
  }
  return m_entries.emplace_back(FieldStackEntry{phase, FieldType::Unknown, flags, storyLength, {}});
}

void FieldStack::EndStory() {
  m_entries.clear();
  EndMark();
}

MarkRef FieldStack::BeginMark(MarkType type) {
  // Ids start at 1, as 0 means no mark, and run on across stories.
  m_mark = {++m_lastMarkId, type};
  return m_mark;
}

}  // namespace zq
