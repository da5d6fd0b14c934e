/*
 * Builds the data string of a host field by appending pieces to a string that starts with the
 * field's name. A general instruction is cut into arguments and switches by InstructionCutter,
 * form properties are written by FormPieceWriter, and a hyperlink is put together from its
 * attributes as quoted arguments. Both classes write into a string owned by their caller, so the
 * name piece has to be there before they run.
 */
#include "import/fields/field_data.h"

#include "frame/strings.h"
#include "import/fields/field_switches.h"

namespace zq {
namespace {

// Separates the pieces, which is why the instruction and hyperlink paths drop NUL from their
// input.
constexpr char16_t kPieceEnd = u'\0';

std::u16string NamePiece(FieldType type) { return std::u16string(FieldTypeName(type)) + kPieceEnd; }

// Cuts an instruction into pieces: an argument alone, or a switch with the arguments after it.
class InstructionCutter {
 public:
  // The instruction must outlive the cutter, since m_rest and m_switch are views into it.
  InstructionCutter(std::u16string_view instruction, std::u16string& data)
      : m_rest(instruction), m_data(data) {}

  // For example, `"a b" \l c \h` becomes the three pieces `"a b"`, `\l c` and `\h`. Each branch
  // consumes at least one unit, so the loop ends on malformed input too.
  void Cut() {
    while (!m_rest.empty()) {
      if (m_rest.front() <= u' ') {
        m_rest.remove_prefix(1);
      } else if (m_rest.front() == u'"') {
        AddArgument(TakeQuoted());
      } else if (const size_t length = SwitchLength()) {
        OpenSwitch(length);
      } else {
        const std::u16string word = TakeWord();
        // Only bare words after `\*` are normalized; a quoted argument passes through as written.
        AddArgument(m_switch == u"\\*" ? NormalizeNumberSwitch(word) : word);
      }
    }
    CloseSwitch();
  }

 private:
  static bool IsKept(char16_t unit) { return unit >= u' ' || unit == u'\t'; }
  static bool NeedsArgument(char16_t name) { return name == u'#' || name == u'*' || name == u'@'; }

  char16_t Peek(size_t offset) const { return offset < m_rest.size() ? m_rest[offset] : u'\0'; }
  bool AtEscape() const { return Peek(0) == u'\\' && (Peek(1) == u'\\' || Peek(1) == u'"'); }

  // 0 unless a switch begins here.
  size_t SwitchLength() const {
    if (Peek(0) != u'\\') return 0;
    // A second letter belongs to the switch: `\l` has length 2, `\ab` length 3. A backslash before
    // a digit, a quotation mark or another backslash gives 0 here and so begins a word.
    if (IsAsciiLetter(Peek(1))) return IsAsciiLetter(Peek(2)) ? 3 : 2;
    return Peek(1) == u'!' || NeedsArgument(Peek(1)) ? 2 : 0;
  }

  // Keeps its escapes, so that an escaped quotation mark stays inside it.
  std::u16string TakeQuoted() {
    // Both quotation marks are written whatever the input holds, so an unclosed `"a` becomes
    // `"a"`. An empty `""` is likewise kept as an argument, as it is not an empty string for
    // AddArgument.
    std::u16string quoted = u"\"";
    for (m_rest.remove_prefix(1); !m_rest.empty(); m_rest.remove_prefix(1)) {
      if (m_rest.front() == u'"') {
        m_rest.remove_prefix(1);
        break;
      }
      // Copies the backslash and moves on to the unit it escapes, so that the check for the
      // closing mark never sees that unit. AtEscape has looked at both, so there is a unit left to
      // read below.
      if (AtEscape()) {
        quoted += m_rest.front();
        m_rest.remove_prefix(1);
      }
      if (IsKept(m_rest.front())) quoted += m_rest.front();
    }
    return quoted + u'"';
  }

  std::u16string TakeWord() {
    // After a switch, a lone backslash at the start of a word is dropped: `\5` gives `5`. Before
    // the first switch it stays.
    if (Peek(0) == u'\\' && !AtEscape() && !m_switch.empty()) m_rest.remove_prefix(1);
    std::u16string word;
    for (; !m_rest.empty() && m_rest.front() != u' '; m_rest.remove_prefix(1)) {
      // Unlike in a quoted argument, the escape is resolved here: `a\\b` comes out as `a\b`.
      if (AtEscape()) m_rest.remove_prefix(1);
      if (IsKept(m_rest.front())) word += m_rest.front();
    }
    return word;
  }

  void AddArgument(std::u16string_view argument) {
    // A word can be empty when it was a lone backslash; it must not leave an empty piece or a
    // stray space.
    if (argument.empty()) return;
    // m_switch is replaced but never cleared, so only arguments before the first switch become
    // pieces of their own.
    if (m_switch.empty()) {
      m_data.append(argument) += kPieceEnd;
    } else {
      (m_switchArguments += u' ') += argument;
    }
  }

  void OpenSwitch(size_t length) {
    // The previous switch is written first, while m_switch and m_switchArguments still belong
    // together.
    CloseSwitch();
    m_switch = m_rest.substr(0, length);
    m_rest.remove_prefix(length);
  }

  void CloseSwitch() {
    // `\#`, `\*` and `\@` mean nothing without an argument and are left out; other switches are
    // written bare.
    if (m_switch.empty() || (NeedsArgument(m_switch.back()) && m_switchArguments.empty())) return;
    m_data.append(m_switch).append(m_switchArguments) += kPieceEnd;
    m_switchArguments.clear();
  }

  std::u16string_view m_rest;
  std::u16string& m_data;
  std::u16string_view m_switch;  // the open one, with its backslash
  std::u16string m_switchArguments;
};

// Writes pieces of the form  w:name w:val="value".
class FormPieceWriter {
 public:
  explicit FormPieceWriter(std::u16string& data) : m_data(data) {}

  // The value `a"b` for `name` gives `w:name w:val="a&quot;b"`.
  void Write(std::u16string_view name, std::u16string_view value, bool autoText = false) {
    m_data.append(u"w:").append(name);
    if (autoText) m_data += u" w:type=\"autotext\"";
    m_data += u" w:val=\"";
    for (const char16_t unit : value) {
      switch (unit) {
        case u'"': m_data += u"&quot;"; break;
        case u'&': m_data += u"&amp;"; break;
        default: m_data += unit; break;
      }
    }
    (m_data += u'"') += kPieceEnd;
  }

  void WriteSwitch(std::u16string_view name, bool on) { Write(name, on ? u"true" : u"false"); }

  void WriteUnlessEmpty(std::u16string_view name, std::u16string_view text, bool autoText = false) {
    if (!text.empty()) Write(name, text, autoText);
  }

  // Zero stands for a property that is not set.
  void WriteUnlessZero(std::u16string_view name, uint32_t number) {
    if (number != 0) Write(name, IntToWide(number));
  }

 private:
  std::u16string& m_data;
};

void WriteTextInput(FormPieceWriter& out, const FormFieldData& form) {
  out.WriteUnlessEmpty(u"default", form.defaultText);
  out.WriteUnlessEmpty(u"format", form.format);
  out.WriteUnlessZero(u"maxLength", form.maxLength);
  out.Write(u"type", TextInputTypeName(form.textType));
}

void WriteCheckBox(FormPieceWriter& out, const FormFieldData& form) {
  if (form.defaultValue != 0) out.WriteSwitch(u"default", true);
  // An unchecked result is written as false, while kNoResult leaves the piece out; a default that
  // is off is simply omitted.
  if (form.result != FormFieldData::kNoResult) out.WriteSwitch(u"checked", form.result != 0);
  out.WriteUnlessZero(u"size", form.size);
  out.WriteSwitch(u"sizeAuto", form.sizeAuto);
}

void WriteDropDown(FormPieceWriter& out, const FormFieldData& form) {
  for (const std::u16string& entry : form.entries) out.Write(u"listEntry", entry);
  out.WriteUnlessZero(u"default", form.defaultValue);
  // A result of 0 is a real choice and is written, unlike a default of 0.
  if (form.result != FormFieldData::kNoResult) out.Write(u"result", IntToWide(form.result));
}

// For a quoted argument, which holds no control characters. Quotation marks are escaped too: a bare
// one would end the argument and turn the rest into switches.
std::u16string DoubleBackslashes(std::u16string_view text) {
  std::u16string escaped;
  for (const char16_t unit : text) {
    // `C:\a "b"` becomes `C:\\a \"b\"`. InstructionCutter does not run over this text, so the
    // escapes are added here.
    if (unit == u'\\' || unit == u'"') escaped += u'\\';
    if (unit >= u' ' || unit == u'\t') escaped += unit;
  }
  return escaped;
}

}  // namespace

std::u16string WriteFieldInstruction(FieldType type, std::u16string_view arguments) {
  std::u16string data = NamePiece(type);
  InstructionCutter(arguments, data).Cut();
  return data;
}

std::u16string WriteFormFieldData(FieldType type, const FormFieldData& form) {
  std::u16string data = NamePiece(type);
  FormPieceWriter out(data);
  out.WriteUnlessEmpty(u"name", form.name);
  out.WriteSwitch(u"enabled", form.enabled);
  out.WriteSwitch(u"calcOnExit", form.calcOnExit);
  out.WriteUnlessEmpty(u"entryMacro", form.entryMacro);
  out.WriteUnlessEmpty(u"exitMacro", form.exitMacro);
  // The flag is turned round: text that is not plain is marked as autotext.
  out.WriteUnlessEmpty(u"helpText", form.helpText, !form.helpIsPlainText);
  out.WriteUnlessEmpty(u"statusText", form.statusText, !form.statusIsPlainText);
  if (type == FieldType::FormText) WriteTextInput(out, form);
  if (type == FieldType::FormCheckBox) WriteCheckBox(out, form);
  if (type == FieldType::FormDropDown) WriteDropDown(out, form);
  return data;
}

std::u16string WriteHyperlinkData(const HyperlinkProps& link) {
  std::u16string data = NamePiece(FieldType::Hyperlink);
  const auto addPiece = [&data](std::u16string_view lead, std::u16string_view value) {
    // Only the target has no lead, so it alone is written when empty. An anchor `x` without a
    // target gives `""` and then `\l "x"`.
    if (value.empty() && !lead.empty()) return;
    data.append(lead) += u'"';
    data += DoubleBackslashes(value);
    (data += u'"') += kPieceEnd;
  };
  // Switches without a value are left out; the target comes first even when it is empty, so that
  // a host finds it in its place.
  addPiece(u"", link.target);
  addPiece(u"\\l ", link.anchor);
  addPiece(u"\\o ", link.tooltip);
  addPiece(u"\\t ", link.targetFrame);
  addPiece(u"\\s ", link.docLocation);
  // The switch stands for history being off, which is also the default of HyperlinkProps.
  if (!link.history) data.append(u"\\h") += kPieceEnd;
  return data;
}

}  // namespace zq
