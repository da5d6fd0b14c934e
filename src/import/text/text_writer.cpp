#include "import/text/text_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "frame/lanes.h"
#include "frame/numbers.h"
#include "import/styles/char_format.h"
#include "xml/tape.h"

namespace zq {
namespace {

// Where the first reserved unit is, or the end. These would end the story or the paragraph, or
// stand for an object that is not there.
size_t FirstReserved(std::u16string_view text) {
  const auto reserved = [](UnitLanes units) {
    return (units <= uint16_t{kObjectChar}) | (units == uint16_t{kParagraphMark});
  };
  return FindFirstUnit(text, reserved);
}

// Whether `validUtf8` holds a byte that widens to a reserved unit. Every byte of a character
// beyond ASCII is above them all.
bool HoldsReservedByte(std::string_view validUtf8) {
  constexpr size_t kLanes = kUnitsPerLanes<char>;
  const auto reserved = [](const char* bytes) {
    const ByteLanes lanes = LoadLanes(bytes);
    return AnyLaneSet((lanes <= uint8_t{kObjectChar}) | (lanes == uint8_t{kParagraphMark}));
  };
  if (validUtf8.size() < kLanes) {
    std::array<char, kLanes> padded{};
    padded.fill(' ');
    std::copy(validUtf8.begin(), validUtf8.end(), padded.begin());
    return reserved(padded.data());
  }
  // The last vector ends where the text ends, over bytes that may have been looked at already.
  for (size_t at = 0; validUtf8.size() - at > kLanes; at += kLanes) {
    if (reserved(validUtf8.data() + at)) return true;
  }
  return reserved(validUtf8.data() + validUtf8.size() - kLanes);
}

// Symbol fonts have their glyphs both at the code of a byte and in this private range.
constexpr char16_t kFirstPrivateSymbol = 0xF020;
constexpr char16_t kLastPrivateSymbol = 0xF0FF;

char16_t MapSymbol(char16_t character, const FontRecord& font) {
  const auto byte = static_cast<uint8_t>(character);
  const bool isPrivate = character >= kFirstPrivateSymbol && character <= kLastPrivateSymbol;
  const bool isCode = character == byte && font.charset == kSymbolCharset;
  return isPrivate || isCode ? Windows1252ToUnicode(byte) : character;
}

}  // namespace

bool TextWriter::MayInsertInField(FieldStackEntry& field) {
  if (field.phase == FieldPhase::Instruction) return false;
  if (field.flags.Has(FieldFlag::AwaitsPageFormat)) ContinueFieldMark(field);
  return !field.flags.Has(FieldFlag::DropResult);
}

// A page number should look like the result that it replaces, not like its instruction.
void TextWriter::ContinueFieldMark(FieldStackEntry& field) {
  field.flags.Clear(FieldFlag::AwaitsPageFormat);
  CStoryBuilder& builder = m_story.builder;
  const CharRun* last = builder.LastRun();
  if (m_fieldStack.HasMark() || builder.Length() != builder.RunEnd() || !last) return;
  if (last->attributes.mark.type != MarkType::PageNumber) return;

  m_fieldStack.ResumeMark(last->attributes.mark);
  ForceCharFormat();
  m_fieldStack.EndMark();
  builder.MergeLastRuns();
}

void TextWriter::InsertRunText(std::u16string_view text) {
  if (MayInsertText()) InsertAllowedText(text);
}

// Plain text in a font that takes all of it, as most text is, goes into the story as it is
// widened; any other is widened aside first.
void TextWriter::InsertReadText(std::string_view validUtf8) {
  if (!MayInsertText()) return;
  const RunProps& props = m_format.m_runProps;
  const bool plain =
      !validUtf8.empty() && !props.flags.Has(RunFlag::Caps) && !HoldsReservedByte(validUtf8);
  const std::optional<FontSlot> every =
      plain ? m_slots.SlotOfEveryUnit(m_slot, props) : std::nullopt;
  if (!every) {
    m_widened.resize(validUtf8.size());
    m_widened.resize(static_cast<size_t>(Widen(validUtf8, m_widened.data()) - m_widened.data()));
    return InsertAllowedText(m_widened);
  }
  EnterSlot(*every);
  m_story.builder.AppendWritten(validUtf8.size(),
                                [&](char16_t* out) { return Widen(validUtf8, out); });
  ApplyCharFormat();
}

void TextWriter::InsertAllowedText(std::u16string_view text) {
  if (m_format.m_runProps.flags.Has(RunFlag::Caps)) {
    m_capitals.resize(text.size());
    std::transform(text.begin(), text.end(), m_capitals.begin(), ToUpperWide);
    text = m_capitals;
  }
  AppendText(text);
  ApplyCharFormat();
}

void TextWriter::InsertSymbol(char16_t character, std::u16string_view font, uint32_t size) {
  ApplyCharFormat();
  RunProps& props = m_format.m_runProps;
  const RunProps saved = props;
  if (!font.empty()) props.SetAllFonts(m_fonts.FindOrAddFontByName(font));
  if (size != 0) props.size = props.sizeCs = Saturate<int32_t>(size);

  character = MapSymbol(character, m_fonts[m_theme.FontOf(props.FontFor(Script::Ascii))].record);
  InsertRunText({&character, 1});
  props = saved;
}

void TextWriter::AppendText(std::u16string_view text) {
  while (!text.empty()) {
    const size_t plain = FirstReserved(text);
    AppendInSlots(text.substr(0, plain));
    text.remove_prefix(std::min(plain + 1, text.size()));
  }
}

void TextWriter::AppendInSlots(std::u16string_view text) {
  if (text.empty()) return;
  const RunProps& props = m_format.m_runProps;
  // Most runs are in a font that takes all of their text.
  if (const std::optional<FontSlot> every = m_slots.SlotOfEveryUnit(m_slot, props)) {
    EnterSlot(*every);
    return m_story.builder.Append(text);
  }
  while (!text.empty()) {
    FontSlotForChar(text.front());
    const size_t count = 1 + m_slots.CountUnitsInSlot(m_slot, props, text.substr(1));
    m_story.builder.Append(text.substr(0, count));
    text.remove_prefix(count);
  }
}

Position TextWriter::InsertObjectChar() {
  m_story.builder.Append(kObjectChar);
  ApplyCharFormat();
  return m_story.builder.Length();
}

void TextWriter::FontSlotForChar(char16_t unit) {
  EnterSlot(m_slots.FontSlotForChar(m_slot, m_format.m_runProps, unit));
}

void TextWriter::EnterSlot(const FontSlot& slot) {
  if (slot != m_slot) ApplyCharFormat();
  m_slot = slot;
}

void TextWriter::ApplyCharFormat() {
  if (m_story.builder.Length() != m_story.builder.RunEnd()) CloseRun();
}

void TextWriter::ForceCharFormat() {
  if (m_fieldStack.HasMark() || !m_story.builder.LastRun()) {
    CloseRun();
  } else {
    ApplyCharFormat();
  }
}

void TextWriter::CloseRun() {
  if (m_story.endMarkWritten) return;
  RunAttributes attributes = FormatOfRun();
  attributes.mark = m_fieldStack.CurrentMark();
  m_story.builder.AddCharRun(attributes);
}

// A paragraph's mark mostly has the properties of its last words, and its words take turns among
// a few formats, which are not made again. The fonts belong to the builder's contents, which lose
// their runs whenever they lose their fonts.
RunAttributes TextWriter::FormatOfRun() {
  if (m_story.builder.RunCount() == 0) {
    m_recentRuns.Clear();
    m_fontIds.Clear();
  }
  const RunProps& props = m_format.m_runProps;
  const uint32_t paragraphStyle = m_format.m_paraProps.style;
  if (const RunAttributes* known = m_recentRuns.Find(RunProbe{props, m_slot, paragraphStyle})) {
    return *known;
  }

  const CharFormatDraft draft = DraftCharFormat(props, m_slot, m_fonts, m_theme, Contrast::Ensure);
  const RunAttributes attributes{
      .font = FontIdOf(draft.font),
      .verticalOffset = draft.look.verticalOffset,
      .style = m_styles.HostNumberOfRun(props.style, paragraphStyle),
      .color = draft.look.color,
      .background = draft.look.background,
      .mark = {},
  };
  return m_recentRuns.Add(RunProbe{props, m_slot, paragraphStyle}, attributes);
}

uint32_t TextWriter::FontIdOf(const FontChoice& choice) {
  if (const uint32_t known = m_fontIds.Find(choice)) return known;
  const uint32_t id = m_story.builder.InternFont(MakeFontRecord(choice, m_fonts));
  m_fontIds.Add(choice, id);
  return id;
}

TextWriter::RunSource& TextWriter::RunSource::operator=(const RunProbe& probe) {
  props = probe.props;
  slot = probe.slot;
  paragraphStyle = probe.paragraphStyle;
  return *this;
}

}  // namespace zq
