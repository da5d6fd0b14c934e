/*
 * Drives the field stack from the three markup forms. A complex field gathers its instruction text
 * between its begin and separate marks, while the other two enter the result phase at once and are
 * closed when their element ends. An instruction is handed to Fields when it is complete. Fields
 * whose result is dropped are still pushed, so that each end meets its own entry.
 */
#include "import/fields/field_reader.h"

namespace zq {

void FieldReader::OnFldChar() {
  const auto type = FindValue<FieldCharType>(
      m_sax.Attributes().FindAttribute(Attribute::fldCharType).value_or(u""));
  if (type == FieldCharType::Begin) return BeginComplexField();

  FieldStackEntry* field = m_fieldStack.Current();
  // A separate or end mark outside a field is passed over.
  if (!field) return;
  // The phase check makes a second separate mark in the same field have no effect.
  if (type == FieldCharType::Separate && field->phase == FieldPhase::Instruction) {
    field->phase = FieldPhase::Result;
    field->resultStart = m_story.builder.Length();
    FinishInstruction();
  } else if (type == FieldCharType::End && !field->flags.Has(FieldFlag::Simple)) {
    field->phase = FieldPhase::Ended;
    // Needed for a field that ends without a separate mark, whose instruction has not been parsed
    // yet.
    FinishInstruction();
    m_fields.CloseFieldContext();
  }
}

void FieldReader::BeginComplexField() {
  FieldStackEntry& field =
      m_fieldStack.PushField(FieldPhase::Instruction, m_story.builder.Length());
  // Without Unparsed, FinishInstruction later leaves this field alone.
  if (field.flags.Has(FieldFlag::DropResult)) return;
  field.flags.Set(FieldFlag::Unparsed);
  m_sax.PushElementHandler(Handler<&FieldReader::OnFldCharChild>(this));
}

void FieldReader::OnFldCharChild() {
  if (m_sax.Current() != w::ffData) return;
  m_fieldStack.Current()->flags.Set(FieldFlag::HasFormData);
  m_forms.OnFormFieldData();
}

// The innermost field decides: its instruction collects the characters, its result sends them to
// the text, and a dropped result gets no reader.
void FieldReader::SelectCharactersHandler() {
  const FieldStackEntry* field = m_fieldStack.Current();
  if (field && field->phase == FieldPhase::Instruction) {
    m_sax.ReadCharacters(TextHandler<&FieldReader::AppendCharacters>(this));
  } else if (!field || !field->flags.Has(FieldFlag::DropResult)) {
    m_sax.ReadCharacters(TextHandler<&TextWriter::InsertRunText>(&m_text));
  }
}

void FieldReader::AppendCharacters(std::u16string_view characters) {
  // Appended, since one instruction may be spread over several runs.
  m_fieldStack.Current()->instruction += characters;
}

void FieldReader::FinishInstruction() {
  const Flags<FieldFlag> flags = m_fieldStack.Current()->flags;
  if (!flags.Has(FieldFlag::Unparsed)) return;
  // m_forms is shared by all fields and may still hold an earlier one's data, so a field without
  // its own gets an empty set.
  const FormFieldData none;
  m_fields.ParseFieldInstruction(flags.Has(FieldFlag::HasFormData) ? m_forms.Data() : none);
}

void FieldReader::OnFldSimple(ElementHandler content) {
  FieldStackEntry& field = m_fieldStack.PushField(FieldPhase::Result, m_story.builder.Length());
  if (!field.flags.Has(FieldFlag::DropResult)) {
    field.flags.Set({FieldFlag::Simple, FieldFlag::Unparsed});
    field.instruction = m_sax.Attributes().FindAttribute(Attribute::instr).value_or(u"");
    FinishInstruction();
  }
  ReadResult(content);
}

void FieldReader::OnHyperlink(ElementHandler content) {
  // Pushed even if no link is marked below, because ReadResult looks at the current entry and
  // closes it at the end.
  FieldStackEntry& field = m_fieldStack.PushField(FieldPhase::Result, m_story.builder.Length());
  if (!field.flags.Has({FieldFlag::DropResult, FieldFlag::InsideHostField}) &&
      !m_fieldStack.HasMark()) {
    field.type = FieldType::Hyperlink;
    if (const std::optional<HyperlinkProps> link = ReadHyperlinkProps()) {
      m_fields.MarkHyperlink(*link);
    }
  }
  ReadResult(content);
}

// Nothing when the element names a relationship that is no external link.
std::optional<HyperlinkProps> FieldReader::ReadHyperlinkProps() {
  HyperlinkProps link;
  std::u16string_view id;
  for (const auto& [name, space, value] : m_sax.Attributes()) {
    switch (name) {
      case Attribute::id:
        if (space == Namespace::Relationships) id = value;
        break;
      case Attribute::anchor: link.anchor = value; break;
      case Attribute::tooltip: link.tooltip = value; break;
      case Attribute::tgtFrame: link.targetFrame = value; break;
      case Attribute::docLocation: link.docLocation = value; break;
      // An unreadable value counts as on; a missing attribute leaves history off.
      case Attribute::history: link.history = ParseOnOff(value).value_or(true); break;
      default: break;
    }
  }
  // Without a relationship the link has only its anchor and an empty target, which is valid.
  if (id.empty()) return link;

  const RelationshipRow* row = m_story.m_partRels.FindPartRelById(id);
  if (!row || row->type != RelationshipType::Hyperlink || row->mode != TargetMode::External ||
      row->target.empty()) {
    return std::nullopt;
  }
  link.target = row->target;
  return link;
}

void FieldReader::ReadResult(ElementHandler content) {
  // Both branches pass this handler on, so the entry is closed even when the children are ignored.
  const ElementHandler end = Handler<&Fields::CloseFieldContext>(&m_fields);
  if (m_fieldStack.Current()->flags.Has(FieldFlag::DropResult)) {
    m_sax.IgnoreChildElements(end);
  } else {
    m_sax.SetElementHandlers(content, end);
  }
}

}  // namespace zq
