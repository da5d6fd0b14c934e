/*
 * Writes the paragraph and character styles into one buffer of host records, each followed by its
 * name, and hands it to the document record. ConvertStylesToHost goes over the sheet twice, to
 * size the buffer and to fill it. It needs a sheet on which FinishStyles has run, because it reads
 * resolved formats and host numbers. The list texts gather in m_styleTexts during the second pass,
 * so the string list is set after it.
 */
#include "import/styles/style_converter.h"

#include "frame/numbers.h"
#include "import/styles/char_format.h"
#include "import/styles/para_format.h"

namespace zq {
namespace {

// The host takes a field of 0 for one that the style leaves alone.
void KeepOnlyOwnProperties(HostStyleRecord& record, Flags<StyleProperty> mask) {
  record.properties = mask;
  if (mask.Empty()) return;

  FontRecord& font = record.font;
  // As an example, a style that sets only bold keeps its weight, while its faces, height and
  // colors become 0 or empty.
  if (!mask.Has(StyleProperty::Fonts)) {
    font.charset = font.pitchAndFamily = 0;
    font.ansiFace = {};
    font.face = {};
  }
  if (!mask.Has(StyleProperty::Size)) font.height = 0;
  if (!mask.Has(StyleProperty::Bold)) font.weight = 0;
  if (!mask.Has(StyleProperty::Italic)) font.italic = 0;
  if (!mask.Has(StyleProperty::Underline)) font.underline = {};
  if (!mask.Has(StyleProperty::Strike)) font.strikeOut = 0;
  if (!mask.Has(StyleProperty::VerticalOffset)) record.verticalOffset = 0;
  if (!mask.Has(StyleProperty::TextColor)) record.color = 0;
  if (!mask.Has(StyleProperty::Background)) record.background = 0;
}

std::u16string_view HostName(const StyleRecord& style) {
  // The buffer's size, nameSize and the written text all go through this cut, so they agree for a
  // long name too.
  return std::u16string_view(style.m_name).substr(0, kMaxSizedTextLength);
}

}  // namespace

void StyleConverter::ConvertStylesToHost(DocInfoRecord& docInfo) {
  size_t count = 0;
  size_t size = 0;
  for (const StyleRecord& style : m_styles.All()) {
    if (!style.HasHostRecord()) continue;
    ++count;
    size += sizeof(HostStyleRecord) + StringBytes(HostName(style));
  }

  SharedBuffer records;
  ByteWriter out(records.SetSize(size));
  // Must take the same styles in the same order as the first pass. AssignHostNumbers counts by the
  // same test, so the first record written is host number 1.
  for (const StyleRecord& style : m_styles.All()) {
    if (!style.HasHostRecord()) continue;
    out.Write(Convert(style));
    out.WriteString(HostName(style));
  }
  docInfo.SetStyleRecords(count, records);
  docInfo.SetStringList(m_styleTexts.Strings());
}

HostStyleRecord StyleConverter::Convert(const StyleRecord& style) {
  HostStyleRecord record;
  record.nameSize = Narrow<uint16_t>(StringBytes(HostName(style)));
  record.size = uint32_t{sizeof record} + record.nameSize;
  record.builtIn = style.m_builtinId.has_value();
  record.builtInId = style.m_builtinId.value_or(0);
  ConvertLinks(record, style);
  ConvertParagraphFormat(record, style);
  ConvertCharFormat(record, style);
  // Comes after ConvertCharFormat, which takes the font and colors from the resolved run
  // properties. The mask then blanks what neither the style nor its bases set.
  if (style.m_type == StyleType::Character) {
    record.kind = HostStyleKind::Character;
    KeepOnlyOwnProperties(record, style.m_runMask);
  }
  return record;
}

void StyleConverter::ConvertLinks(HostStyleRecord& record, const StyleRecord& style) const {
  // The default paragraph font has no record; a style based on it refers to the default paragraph
  // style, whose number it carries.
  if (style.m_base != 0) record.basedOn = Narrow<int16_t>(m_styles[style.m_base].m_hostNumber);
  if (style.m_type != StyleType::Paragraph || style.m_nextId.empty()) return;
  const uint32_t next = m_styles.FindStyleById(style.m_nextId);
  // An unknown next style, or one with the same host number, leaves the field as it was.
  if (next != 0 && m_styles[next].m_hostNumber != style.m_hostNumber) {
    record.next = Narrow<int16_t>(m_styles[next].m_hostNumber);
  }
}

void StyleConverter::ConvertParagraphFormat(HostStyleRecord& record, const StyleRecord& style) {
  ParaProps props = style.m_paraProps;
  ParagraphPlace place;
  place.inStyle = true;
  place.inList = props.listId != 0;
  if (place.inList) {
    ListBlock& list = record.paraFormat.list;
    list = m_lists.NumberStyle(props, style.m_runProps);
    // The ids from NumberStyle refer to m_listTexts, but the document record gets the strings of
    // m_styleTexts. Each text is therefore interned there and its id replaced.
    for (U16* id : {&list.prefixId, &list.suffixId}) {
      *id = Narrow<uint16_t>(m_styleTexts.Intern(m_listTexts.Text(*id)));
    }
  }
  ApplyParaFormat(record.paraFormat, props, place, m_settings);
}

void StyleConverter::ConvertCharFormat(HostStyleRecord& record, const StyleRecord& style) {
  const Contrast contrast =
      style.m_type == StyleType::Character ? Contrast::Keep : Contrast::Ensure;
  // A style has no text of its own, so it gets the font slot that a space would get.
  const FontSlot slot = m_slots.FontSlotForChar({}, style.m_runProps, u' ');
  const HostCharFormat format = MakeCharFormat(style.m_runProps, slot, m_fonts, m_theme, contrast);
  record.font = format.font;
  record.font.FillAnsiFace(m_options.codePage);
  record.verticalOffset = format.look.verticalOffset;
  record.color = format.look.color;
  record.background = format.look.background;
}

}  // namespace zq
