/*
 * Takes field instructions apart: first into name and arguments, then the arguments of a symbol or
 * a link into their values. The parsers move a Scanner forward over the text and never step back.
 * Names, arguments and the symbol's font are views into the text passed in, which must outlive
 * them; link paths are copies, because resolving escapes changes them.
 */
#include "import/fields/field_instruction.h"

#include <algorithm>

#include "frame/numbers.h"
#include "frame/strings.h"

namespace zq {
namespace {

// Reads an instruction from left to right.
class Scanner {
 public:
  explicit Scanner(std::u16string_view text) : m_rest(text) {}

  // NUL beyond the end.
  char16_t Peek(size_t offset = 0) const { return offset < m_rest.size() ? m_rest[offset] : u'\0'; }

  std::u16string_view Take(size_t count) {
    // substr cuts the count to what is left. That is why the finders below can pass npos on, which
    // then takes the whole rest.
    const std::u16string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::u16string_view TakeUntil(char16_t end) { return Take(m_rest.find(end)); }
  std::u16string_view TakeDigits() { return Take(m_rest.find_first_not_of(u"0123456789")); }
  std::u16string_view TakeHexDigits() {
    return Take(m_rest.find_first_not_of(u"0123456789abcdefABCDEF"));
  }
  void SkipSpaces() { Take(m_rest.find_first_not_of(u' ')); }

  // Passes the opening quote of an argument, if any, and tells what ends the argument.
  char16_t OpenArgument() { return Peek() == u'"' || Peek() == u'\'' ? Take(1).front() : u' '; }

 private:
  std::u16string_view m_rest;
};

// 0 for anything that is not a UTF-16 unit.
char16_t TakeCharacterCode(Scanner& scanner) {
  int64_t code = 0;
  // A leading 0 counts only as part of `0x`: `0xF0B7` gives 61623 and `183` gives 183.
  if (scanner.Peek() != u'0') {
    code = ParseInt64(scanner.TakeDigits());
  } else if (AsciiLower(scanner.Peek(1)) == u'x') {
    scanner.Take(2);
    const std::u16string_view digits = scanner.TakeHexDigits();
    code = ParseHexDigits(digits, digits.size()).value_or(0);
  }
  // 65536 no longer fits and becomes 0, which ParseSymbolField treats as no symbol.
  return std::in_range<uint16_t>(code) ? static_cast<char16_t>(code) : u'\0';
}

// Points with a decimal part, as half-points.
uint32_t TakeFontSize(Scanner& scanner) {
  constexpr size_t kDecimalsThatCount = 4;
  int64_t number = ParseInt32(scanner.TakeDigits());
  int32_t scale = 1;
  if (scanner.Peek() == u'.' || scanner.Peek() == u',') {
    scanner.Take(1);
    // All decimals are consumed, but only four are used, so scale stays at 10000 or less. `10.5`
    // becomes 105 with scale 10, and 105 * 2 / 10 is 21 half-points.
    for (const char16_t digit : scanner.TakeDigits().substr(0, kDecimalsThatCount)) {
      number = number * 10 + (digit - u'0');
      scale *= 10;
    }
  }
  return MulDiv(Saturate<int32_t>(number), 2, scale);
}

std::u16string TakePath(Scanner& scanner) {
  const char16_t end = scanner.OpenArgument();
  std::u16string path;
  while (scanner.Peek() != u'\0' && scanner.Peek() != end) {
    // Only a backslash or a quotation mark can be escaped, so `C:\dir` keeps its backslash. The
    // unit after an escape is added without being compared with the end.
    const bool escaped = scanner.Peek(1) == u'\\' || scanner.Peek(1) == u'"';
    if (scanner.Peek() == u'\\' && escaped) scanner.Take(1);
    path += scanner.Take(1);
  }
  // Passes the closing quote or space; at the end of the text it takes nothing.
  scanner.Take(1);
  return path;
}

bool AtLocationSwitch(const Scanner& scanner) {
  return scanner.Peek() == u'\\' && AsciiLower(scanner.Peek(1)) == u'l';
}

}  // namespace

FieldInstruction SplitFieldInstruction(std::u16string_view instruction) {
  instruction = TrimSpaces(instruction);
  if (instruction.starts_with(u'\\')) instruction.remove_prefix(1);
  // A formula needs no space after its sign: `=1+2` splits into `=` and `1+2`. Other names also
  // end at a quote or a backslash.
  const size_t nameLength = instruction.starts_with(u'=')
                                ? 1
                                : std::min(instruction.find_first_of(u" \\\""), instruction.size());
  return {instruction.substr(0, nameLength), TrimSpaces(instruction.substr(nameLength))};
}

std::optional<SymbolField> ParseSymbolField(std::u16string_view arguments) {
  Scanner scanner(arguments);
  SymbolField symbol;
  symbol.character = TakeCharacterCode(scanner);
  if (symbol.character == 0) return std::nullopt;

  // Each round starts at a backslash that has a unit after it. `183 \f "Symbol" \s 10` gives
  // character 183, font Symbol and size 20.
  for (scanner.TakeUntil(u'\\'); scanner.Peek(1) != u'\0'; scanner.TakeUntil(u'\\')) {
    const char16_t name = AsciiLower(scanner.Take(2).back());
    scanner.SkipSpaces();
    if (name == u's') symbol.size = TakeFontSize(scanner);
    if (name != u'f') continue;
    // Another switch follows at once, so there is no font name to take.
    if (scanner.Peek() == u'\\') break;
    symbol.font = scanner.TakeUntil(scanner.OpenArgument());
  }
  return symbol;
}

LinkField ParseLinkField(std::u16string_view arguments) {
  Scanner scanner(arguments);
  LinkField link;
  // A path that begins with two backslashes is not mistaken for a switch, since a letter must
  // follow the first.
  const bool atSwitch = scanner.Peek() == u'\\' && IsAsciiLetter(scanner.Peek(1));
  if (!atSwitch) link.target = TakePath(scanner);
  scanner.SkipSpaces();
  if (AtLocationSwitch(scanner)) {
    scanner.Take(2);
    scanner.SkipSpaces();
    link.location = TakePath(scanner);
  }
  return link;
}

}  // namespace zq
