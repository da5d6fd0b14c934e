/*
 * Reads the data that the host keeps for a form field into a FormFieldData. ParseHostData cuts the
 * data at its NULs, and a PieceReader cuts each stretch into pieces of one property and its value.
 * Each known piece goes first to ApplyToAnyField and then to the function for the field's type. A
 * later piece overwrites an earlier one, except that list entries add up.
 */
#include "export/fields/form_field_parser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "frame/strings.h"
#include "xml/attr_iter.h"
#include "xml/value_lists.h"

namespace zq {

// In lower case, as names are before they are looked up.
// clang-format off
#define ZQ_FORM_PROPERTY(X) \
  X(CalcOnExit, "calconexit") X(Checked, "checked") X(Default, "default") X(Enabled, "enabled") \
  X(EntryMacro, "entrymacro") X(ExitMacro, "exitmacro") X(Format, "format") \
  X(HelpText, "helptext") X(ListEntry, "listentry") X(MaxLength, "maxlength") X(Name, "name") \
  X(Result, "result") X(Size, "size") X(SizeAuto, "sizeauto") X(StatusText, "statustext") \
  X(Type, "type")
// A property added here also needs a case in one of the Apply functions below, or else it is read
// and then ignored.
ZQ_VALUE_LIST(FormProperty, 16, ZQ_FORM_PROPERTY);
// clang-format on

namespace {

// An unknown reference stays as it is written.
std::u16string DecodeEntities(std::u16string_view text) {
  std::u16string decoded;
  while (!text.empty()) {
    // The search also stops at a second '&', so in "&b&lt;" the first one is copied as it is and
    // "&lt;" is still decoded.
    const size_t end =
        text.front() == u'&' ? text.find_first_of(u"&;", 1) : std::u16string_view::npos;
    const bool isClosed = end != std::u16string_view::npos && text[end] == u';';
    const char16_t entity = isClosed ? XmlEntityToChar(text.substr(1, end - 1)) : u'\0';
    decoded += entity != 0 ? entity : text.front();
    // A decoded character is not looked at again: "&amp;lt;" gives "&lt;" and not "<".
    text.remove_prefix(entity != 0 ? end + 1 : 1);
  }
  return decoded;
}

struct Piece {
  std::optional<FormProperty> property;
  std::optional<std::u16string> value;
  bool isAutoText = false;

  // A property without a value counts as on, as for a `\checked` that ends its text.
  std::optional<bool> OnOff() const { return value ? ParseOnOff(AsciiLowerText(*value)) : true; }

  // Nothing for a negative one.
  std::optional<uint32_t> Number() const {
    if (!value || value->empty()) return std::nullopt;
    const char16_t first = value->front();
    // A value that begins with neither a digit nor a sign counts as negative, so "abc" gives
    // nothing instead of a number.
    const int32_t number =
        IsDigit(first) || first == u'+' || first == u'-' ? ParseInt32(*value) : -1;
    return number >= 0 ? std::optional<uint32_t>(number) : std::nullopt;
  }
};

// Cuts a text without NULs into pieces.
class PieceReader {
 public:
  explicit PieceReader(std::u16string_view text) : m_rest(text) {}

  // Takes two notations: `w:maxLength w:val="20"` and `\maxlength 20` both give MaxLength with the
  // value "20". Only the end of the text gives nothing; an unreadable piece comes back without a
  // property, so that reading goes on.
  std::optional<Piece> Next() {
    SkipBlanks();
    if (m_rest.empty()) return std::nullopt;
    const bool hasAttributes = SkipPrefix();
    if (!hasAttributes) Skip(u'\\');
    const std::u16string name = TakeName();
    Piece piece;
    piece.property = FindValue<FormProperty>(name);
    if (name.empty()) {
      // No letter follows, as with the "/>" after an attribute. Dropping everything up to the next
      // space makes sure that each call moves on, without which the caller's loop would not end.
      TakeUpTo(u' ');
    } else if (hasAttributes) {
      ReadAttributes(piece);
    } else {
      ReadArgument(piece);
    }
    return piece;
  }

 private:
  void ReadAttributes(Piece& piece) {
    while (const std::optional<std::u16string> name = TakeAttributeName()) {
      if (!Skip(u'"')) return;
      // The closing quotation mark is found before entities are decoded, so a "&quot;" within the
      // value does not end it.
      std::u16string value = DecodeEntities(TakeUpTo(u'"'));
      if (*name == u"type") piece.isAutoText = AsciiLowerText(value) == u"autotext";
      if (*name == u"val") piece.value = std::move(value);
    }
  }

  // With its '='. A name without one begins the next piece, and is left alone.
  std::optional<std::u16string> TakeAttributeName() {
    // Reads ahead on a copy, which replaces this reader only once the '=' is found. In `w:enabled
    // w:size w:val="20"` the `w:size` is thus left for Next, and `enabled` stays without a value.
    PieceReader ahead = *this;
    ahead.SkipBlanks();
    if (!ahead.SkipPrefix()) return std::nullopt;
    std::u16string name = ahead.TakeName();
    ahead.SkipBlanks();
    if (!ahead.Skip(u'=')) return std::nullopt;
    ahead.SkipBlanks();
    *this = ahead;
    return name;
  }

  void ReadArgument(Piece& piece) {
    SkipBlanks();
    // Unlike an attribute, an argument keeps its entities undecoded. An empty pair of quotation
    // marks gives an empty value, while the end of the text gives none.
    if (!m_rest.empty()) piece.value = TakeUpTo(Skip(u'"') ? u'"' : u' ');
  }

  void SkipBlanks() {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(u" \t"), m_rest.size()));
  }

  bool Skip(char16_t unit) {
    const bool found = m_rest.starts_with(unit);
    if (found) m_rest.remove_prefix(1);
    return found;
  }

  bool SkipPrefix() {
    const bool found = m_rest.starts_with(u"w:") || m_rest.starts_with(u"W:");
    if (found) TakeUpTo(u':');
    return found;
  }

  // In lower case.
  std::u16string TakeName() {
    const size_t length = std::ranges::find_if_not(m_rest, IsAsciiLetter) - m_rest.begin();
    return AsciiLowerText(Take(length));
  }

  // Passes the delimiter too.
  std::u16string_view TakeUpTo(char16_t delimiter) {
    // Without a delimiter, find gives npos and Take hands over the whole rest.
    const std::u16string_view taken = Take(m_rest.find(delimiter));
    Skip(delimiter);
    return taken;
  }

  std::u16string_view Take(size_t length) {
    const std::u16string_view taken = m_rest.substr(0, length);
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view m_rest;
};

template <class Field, class Value>
void Assign(Field& field, const std::optional<Value>& value) {
  // A missing or unreadable value leaves the default or the earlier value in place.
  if (value) field = *value;
}

void AssignInfoText(const Piece& piece, std::u16string& text, bool& isPlainText) {
  Assign(text, piece.value);
  // Worked out even when the piece has no value, from the text that an earlier piece may have
  // left.
  isPlainText = !text.empty() && !piece.isAutoText;
}

void ApplyToAnyField(const Piece& piece, FormFieldData& field) {
  switch (*piece.property) {
    case FormProperty::Name: Assign(field.name, piece.value); break;
    case FormProperty::Format: Assign(field.format, piece.value); break;
    case FormProperty::EntryMacro: Assign(field.entryMacro, piece.value); break;
    case FormProperty::ExitMacro: Assign(field.exitMacro, piece.value); break;
    case FormProperty::Enabled: Assign(field.enabled, piece.OnOff()); break;
    case FormProperty::CalcOnExit: Assign(field.calcOnExit, piece.OnOff()); break;
    case FormProperty::HelpText:
      AssignInfoText(piece, field.helpText, field.helpIsPlainText);
      break;
    case FormProperty::StatusText:
      AssignInfoText(piece, field.statusText, field.statusIsPlainText);
      break;
    case FormProperty::Size:
      Assign(field.size, piece.Number());
      // A readable size turns automatic sizing off, but a SizeAuto piece that follows in a check
      // box can turn it on again.
      if (piece.Number()) field.sizeAuto = false;
      break;
    default: break;
  }
}

void ApplyToTextInput(const Piece& piece, FormFieldData& field) {
  switch (*piece.property) {
    case FormProperty::Default: Assign(field.defaultText, piece.value); break;
    case FormProperty::MaxLength: Assign(field.maxLength, piece.Number()); break;
    case FormProperty::Type:
      Assign(field.textType, TextInputTypeFromName(piece.value.value_or(u"")));
      break;
    default: break;
  }
}

void ApplyToCheckBox(const Piece& piece, FormFieldData& field) {
  switch (*piece.property) {
    case FormProperty::Default: Assign(field.defaultValue, piece.OnOff()); break;
    case FormProperty::SizeAuto: Assign(field.sizeAuto, piece.OnOff()); break;
    case FormProperty::Checked: Assign(field.result, piece.OnOff()); break;
    default: break;
  }
}

void ApplyToDropDown(const Piece& piece, FormFieldData& field) {
  const std::optional<uint32_t> index = piece.Number();
  switch (*piece.property) {
    case FormProperty::Default:
      // A default that is too large falls back to the first entry, 0, whereas a result that is too
      // large becomes kNoResult below.
      if (index) field.defaultValue = *index < FormFieldData::kNoResult ? *index : 0;
      break;
    case FormProperty::Result:
      if (index) field.result = std::min(*index, FormFieldData::kNoResult);
      break;
    case FormProperty::ListEntry:
      if (piece.value) field.entries.push_back(*piece.value);
      break;
    default: break;
  }
}

}  // namespace

FormFieldData ParseHostData(FieldType type, std::u16string_view data) {
  FormFieldData field;
  field.InitForFieldType(type);
  // What precedes the first NUL is skipped, and data without a NUL gives the defaults alone. For
  // "FORMCHECKBOX", NUL, `\checked`, NUL, NUL the first round drops 13 units and reads `\checked`;
  // the next two read empty texts, and then no NUL is left.
  for (size_t nul = data.find(u'\0'); nul != std::u16string_view::npos;) {
    data.remove_prefix(nul + 1);
    nul = data.find(u'\0');
    PieceReader reader(data.substr(0, nul));
    while (const std::optional<Piece> piece = reader.Next()) {
      if (!piece->property) continue;
      ApplyToAnyField(*piece, field);
      // The type decides what a shared name means: Default is a text here, on or off for a check
      // box, and an index for a drop-down.
      if (type == FieldType::FormText) ApplyToTextInput(*piece, field);
      if (type == FieldType::FormCheckBox) ApplyToCheckBox(*piece, field);
      if (type == FieldType::FormDropDown) ApplyToDropDown(*piece, field);
    }
  }
  return field;
}

}  // namespace zq
