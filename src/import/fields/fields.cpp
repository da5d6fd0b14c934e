#include "import/fields/fields.h"

#include <algorithm>
#include <utility>

#include "frame/numbers.h"
#include "hostdoc/host/object_names.h"
#include "import/fields/field_instruction.h"
#include "import/fields/field_switches.h"

namespace zq {
namespace {

FieldType FieldTypeOfWord(std::u16string_view word) {
  return FieldTypeFromName(AsciiUpperText(word));
}

// The kind of number in the upper half, the first page's number in the lower. The host reads a
// start of 1 as no restart.
uint32_t PageNumberValue(ListType type, const SectionProps& section) {
  const bool mayStartAtZero = type == ListType::Decimal && section.pageNumberStart;
  const int32_t start = std::max(section.pageNumberStart.value_or(1), mayStartAtZero ? 0 : 1);
  return uint32_t{ToIndex(type)} << 16 | Saturate<uint16_t>(start);
}

}  // namespace

Fields::Fields(const HostOptions& options, const LinkResolver& links, const Sections& sections,
               StoryState& story, CurrentFormat& format, FieldStack& stack, TextWriter& text)
    : m_options(options),
      m_links(links),
      m_sections(sections),
      m_story(story),
      m_format(format),
      m_fieldStack(stack),
      m_text(text) {
  if (options.flags.Has(HostFlag::FieldsByName)) ReadHostFieldNames();
}

void Fields::ReadHostFieldNames() {
  using enum FieldType;
  if (!m_options.fieldNames.empty()) {
    for (const std::u16string& name : m_options.fieldNames) {
      m_keepFieldTypes.set(ToIndex(FieldTypeOfWord(TrimSpaces(name))));
    }
  } else {
    m_keepFieldTypes.set();
    for (const FieldType type : {Page, Symbol, IncludePicture, Hyperlink}) {
      m_keepFieldTypes.reset(ToIndex(type));
    }
  }
  m_keepFieldTypes.reset(ToIndex(Unknown)).reset(ToIndex(Embed));
}

bool Fields::IsFieldKept(const FieldStackEntry& field) const {
  return field.flags.Has(FieldFlag::HostCandidate) && !m_fieldStack.HasMark() &&
         m_keepFieldTypes.test(ToIndex(field.type));
}

void Fields::ParseFieldInstruction(const FormFieldData& form) {
  FieldStackEntry& field = *m_fieldStack.Current();
  field.flags.Clear(FieldFlag::Unparsed);
  const std::u16string instruction = std::move(field.instruction);
  auto [name, arguments] = SplitFieldInstruction(instruction);
  if (name.empty()) return;

  field.type = FieldTypeOfWord(name);
  if (field.type == FieldType::Unknown && m_options.flags.Has(HostFlag::FieldsByName)) {
    // The name of a bookmark alone is a reference to it.
    field.type = FieldType::Ref;
    arguments = std::u16string_view(instruction).substr(name.data() - instruction.data());
  }

  if (field.type == FieldType::Set || field.type == FieldType::Ask) {
    field.flags.Set(FieldFlag::DropResult);
  }
  if (!IsFieldKept(field)) {
    CarryOut(field, arguments);
  } else if (IsFormField(field.type)) {
    // The bookmark around a form field is only its name over again.
    m_story.builder.RemoveNamedMark(form.name);
    MarkHostField(field, WriteFormFieldData(field.type, form));
  } else {
    MarkHostField(field, WriteFieldInstruction(field.type, arguments));
  }
}

void Fields::MarkHostField(FieldStackEntry& field, std::u16string_view data) {
  field.flags.Set(FieldFlag::Marked);
  m_story.builder.AddMark({m_fieldStack.BeginMark(MarkType::Field), 0, data});
}

void Fields::CarryOut(FieldStackEntry& field, std::u16string_view arguments) {
  field.flags.Clear(FieldFlag::HostCandidate);
  switch (field.type) {
    case FieldType::Page:
      InsertPageNumberMark(ParseFormatSwitch(arguments, m_sections.Current().pageNumberFormat));
      field.flags.Set({FieldFlag::DropResult, FieldFlag::AwaitsPageFormat});
      break;
    case FieldType::Symbol:
      if (field.resultStart != m_story.builder.Length()) break;
      if (const auto symbol = ParseSymbolField(arguments)) {
        m_text.InsertSymbol(symbol->character, symbol->font, symbol->size);
      }
      break;
    case FieldType::Hyperlink: MarkLinkField(field, arguments); break;
    default: break;
  }
}

// Every host gets a link from a field, as from a w:hyperlink, since the export writes all links
// as fields. Both are marked alike: a relative target is joined to the document's base.
void Fields::MarkLinkField(FieldStackEntry& field, std::u16string_view arguments) {
  if (m_fieldStack.HasMark() || field.phase != FieldPhase::Result) return;
  const LinkField link = ParseLinkField(arguments);
  MarkLink(field, link.target, link.location);
}

void Fields::MarkHyperlink(const HyperlinkProps& link) {
  FieldStackEntry& field = *m_fieldStack.Current();
  if (IsFieldKept(field)) return MarkHostField(field, WriteHyperlinkData(link));

  field.flags.Clear(FieldFlag::HostCandidate);
  // std::find is unrolled, which the search of a string view is not.
  const bool useAnchor = link.target.empty()
                             ? !IsHiddenBookmarkName(link.anchor)
                             : std::ranges::find(link.target, u'#') == link.target.end();
  MarkLink(field, link.target, useAnchor ? link.anchor : std::u16string_view());
}

// Without a target the location is a bookmark of this document.
void Fields::MarkLink(FieldStackEntry& field, std::u16string_view target,
                      std::u16string_view location) {
  std::u16string& text = m_linkText;
  text.assign(target);
  if (!target.empty() && !location.empty()) text += u'#';
  text += location;
  if (!target.empty()) m_links.ResolveInPlace(text, LinkOption::Decode);
  if (text.empty()) return;

  field.flags.Set(FieldFlag::Marked);
  const MarkType type = target.empty() ? MarkType::BookmarkLink : MarkType::LinkTarget;
  m_story.builder.AddMark({m_fieldStack.BeginMark(type), 0, text});
}

void Fields::InsertPageNumberMark(ListType type) {
  if (m_fieldStack.HasMark() || m_story.m_storyKind != StoryKind::HeaderFooter) return;
  m_text.ApplyCharFormat();
  const CharRun* last = m_story.builder.LastRun();
  if (last && last->length == 0) return;

  if (m_story.builder.Length() == m_story.builder.ParagraphEnd()) AlignToFrame();
  const MarkRef mark = m_fieldStack.BeginMark(MarkType::PageNumber);
  m_text.ForceCharFormat();
  m_story.builder.AddMark({mark, PageNumberValue(type, m_sections.Current()), {}});
  m_fieldStack.EndMark();
}

// The host has no framed paragraphs: a page number in a frame takes the frame's alignment.
void Fields::AlignToFrame() {
  const std::optional<HorizontalAlignment> alignment = m_format.m_paraProps.frameAlignment;
  if (!alignment) return;
  Flags<ParagraphFlag>& flags = m_format.hostParaFormat.flags;
  flags.Clear(ParagraphFlag::AlignBoth);
  switch (*alignment) {
    case HorizontalAlignment::Center: flags.Set(ParagraphFlag::AlignCenter); break;
    case HorizontalAlignment::Outside:
    case HorizontalAlignment::Right: flags.Set(ParagraphFlag::AlignRight); break;
    default: break;
  }
}

void Fields::CloseFieldContext() {
  const FieldStackEntry* field = m_fieldStack.Current();
  if (!field) return;
  if (field->flags.Has(FieldFlag::Marked)) {
    if (IsFormField(field->type) || field->type == FieldType::Hyperlink) {
      m_text.ApplyCharFormat();
      if (field->resultStart == m_story.builder.Length()) CarryMarkOfEmptyResult();
    } else {
      m_text.ForceCharFormat();
    }
    m_fieldStack.EndMark();
  }
  m_fieldStack.PopField();
}

// A mark needs a run, and of two empty runs in a row only one survives.
void Fields::CarryMarkOfEmptyResult() {
  const CharRun* last = m_story.builder.LastRun();
  if (last && last->attributes.mark.id == m_fieldStack.CurrentMark().id) return;
  if (last && last->length == 0) {
    if (last->attributes.mark.id == 0) {
      return m_story.builder.SetLastRunMark(m_fieldStack.CurrentMark());
    }
    m_story.builder.Append(u' ');
  }
  m_text.ForceCharFormat();
}

}  // namespace zq
