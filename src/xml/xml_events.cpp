#include "xml/xml_events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "frame/strings.h"
#include "xml/attribute_names.h"
#include "xml/element_names.h"
#include "xml/names.h"
#include "xml/namespace_scope.h"

namespace zq {
namespace {

template <class Char>
using Text = std::basic_string_view<Char>;

constexpr std::string_view kXmlns = "xmlns";

// The prefix that an attribute of this name declares, if it is a declaration.
template <class Char>
std::optional<Text<Char>> DeclaredPrefix(Text<Char> name) {
  if (name.size() < kXmlns.size() || !std::equal(kXmlns.begin(), kXmlns.end(), name.begin())) {
    return std::nullopt;
  }
  name.remove_prefix(kXmlns.size());
  if (name.empty()) return name;
  return name.front() == ':' ? std::optional(name.substr(1)) : std::nullopt;
}

// Letter by letter, each compared with a constant and the first difference ending it: nearly every
// other name differs at its first letter, and xml:space at its fourth. A NUL differs too, so
// nothing behind it is read.
template <size_t... At>
bool BeginsWithXmlns(const char* name, std::index_sequence<At...> /*letters*/) {
  return ((name[At] == kXmlns[At]) && ...);
}

// Of a name that ends with a NUL, which is measured only if it is a declaration.
std::optional<std::string_view> DeclaredPrefix(const char* name) {
  if (!BeginsWithXmlns(name, std::make_index_sequence<kXmlns.size()>())) return std::nullopt;
  name += kXmlns.size();
  if (*name == 0) return std::string_view();
  return *name == ':' ? std::optional(std::string_view(name + 1)) : std::nullopt;
}

// Whitespace that may turn out to stand between two tags, where no handler can take it. Until that
// is known it is held as a count of one character, which is how it nearly always comes, or else
// packed, a character in two bits.
class PendingSpace {
 public:
  bool Empty() const { return m_count == 0; }
  void Clear() {
    if (Empty()) return;  // as between nearly all tags
    m_packed.clear();
    m_count = 0;
  }

  // Takes nothing, and says so, unless the text is whitespace only.
  template <class Char>
  bool Take(Text<Char> text) {
    if (!IsSpace(text.front())) return false;  // as nearly all text
    if (Repeating()) {
      const uint8_t code = Empty() ? *CodeOf(text.front()) : m_repeated;
      const auto same = static_cast<Char>(kSpaceOf[code]);
      // The compiler compares one character with many in vector registers.
      if (std::all_of(text.begin(), text.end(), [same](Char c) { return c == same; })) {
        m_repeated = code;
        m_count += text.size();
        return true;
      }
    }
    if (!std::ranges::all_of(text, [](Char c) { return CodeOf(c).has_value(); })) return false;
    for (const Char c : text) Append(*CodeOf(c));
    return true;
  }

  // Appends what was taken, and forgets it.
  void MoveTo(TapeWriter& tape) {
    std::array<char, 256> bytes{};
    for (size_t at = 0; at < m_count;) {
      const size_t piece = std::min(bytes.size(), m_count - at);
      for (size_t byte = 0; byte < piece; ++byte) bytes[byte] = kSpaceOf[CodeAt(at++)];
      tape.AppendBytes(std::string_view(bytes.data(), piece));
    }
    Clear();
  }

 private:
  // A character's code is its index here.
  static constexpr char kSpaceOf[] = {' ', '\t', '\n', '\r'};

  // Packed, the code of the character at `at` takes the two bits that begin at bit ShiftOf(at) of
  // byte ByteOf(at): the first character the lowest bits of the first byte.
  static constexpr size_t kBitsPerCode = 2;
  static constexpr size_t kCodesPerByte = 8 / kBitsPerCode;
  static constexpr uint8_t kCodeMask = (1 << kBitsPerCode) - 1;
  static_assert(std::size(kSpaceOf) == size_t{kCodeMask} + 1);
  // Multiplied by a code, a byte that holds that code in each of its places.
  static constexpr uint8_t kEveryPlace = 0b0101'0101;

  static size_t ByteOf(size_t at) { return at / kCodesPerByte; }
  static size_t ShiftOf(size_t at) { return at % kCodesPerByte * kBitsPerCode; }

  template <class Char>
  static bool IsSpace(Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
  }

  template <class Char>
  static std::optional<uint8_t> CodeOf(Char c) {
    const auto* found = std::ranges::find(kSpaceOf, c);
    if (found == std::end(kSpaceOf)) return std::nullopt;
    return static_cast<uint8_t>(found - std::begin(kSpaceOf));
  }

  // Whether every character so far is the one of `m_repeated`, which is then all that is kept.
  bool Repeating() const { return m_packed.empty(); }

  uint8_t CodeAt(size_t at) const {
    if (Repeating()) return m_repeated;
    return static_cast<uint8_t>(m_packed[ByteOf(at)] >> ShiftOf(at) & kCodeMask);
  }

  void Append(uint8_t code) {
    if (Repeating() && (Empty() || code == m_repeated)) {
      m_repeated = code;
      ++m_count;
      return;
    }
    // At the first other character, the repeated one is packed for each time it came. Bits beyond
    // the count are overwritten as it grows.
    if (Repeating()) {
      m_packed.assign(ByteOf(m_count) + 1, static_cast<uint8_t>(m_repeated * kEveryPlace));
    }
    if (ByteOf(m_count) == m_packed.size()) m_packed.push_back(0);
    uint8_t& byte = m_packed[ByteOf(m_count)];
    const size_t shift = ShiftOf(m_count++);
    byte = static_cast<uint8_t>((byte & ~(kCodeMask << shift)) | code << shift);
  }

  std::vector<uint8_t> m_packed;  // empty while the characters repeat one
  uint8_t m_repeated = 0;         // the code of the first character
  size_t m_count = 0;
};

// What the tokenizer needs of an attribute, in each form that a reader gives it. The key is where
// its name stands.
const char* KeyOf(const TerminatedAttribute& attribute) { return attribute.name; }
std::string_view NameOf(const TerminatedAttribute& attribute) { return attribute.name; }
std::string_view ValueOf(const TerminatedAttribute& attribute) { return attribute.value; }
std::optional<std::string_view> DeclaredPrefixOf(const TerminatedAttribute& attribute) {
  return DeclaredPrefix(attribute.name);
}

template <class Char>
const Char* KeyOf(const RawAttribute<Char>& attribute) {
  return attribute.name.data();
}
template <class Char>
Text<Char> NameOf(const RawAttribute<Char>& attribute) {
  return attribute.name;
}
template <class Char>
Text<Char> ValueOf(const RawAttribute<Char>& attribute) {
  return attribute.value;
}
template <class Char>
std::optional<Text<Char>> DeclaredPrefixOf(const RawAttribute<Char>& attribute) {
  return DeclaredPrefix(attribute.name);
}

template <class Name>
RecordHead MakeHead(RecordKind kind, Namespace space, Name name) {
  return {.name = ToIndex(name), .space = static_cast<int8_t>(space), .kind = kind};
}

// The head of an element's record, made once for each name and namespace. An element of a foreign
// namespace and a markup-compatibility choice are never dispatched, so they are left out with all
// they contain, which then needs no room; their text stays (see AddText).
struct ElementHead {
  static ElementHead Of(ResolvedElement element) {
    const auto [space, id] = element;
    const bool kept = space != Namespace::Foreign && MakeElementId(space, id) != mc::Choice;
    return {.kept = kept, .space = space, .head = MakeHead(RecordKind::Element, space, id)};
  }

  bool kept = false;
  Namespace space = Namespace::Foreign;  // which its attributes without a prefix are in
  RecordHead head;
};

// The head of an attribute's record, made once for each name and namespace: declarations,
// markup-compatibility attributes, foreign namespaces and unknown names are left out.
struct AttributeHead {
  static AttributeHead Of(ResolvedAttribute attribute) {
    const auto [space, id] = attribute;
    const bool kept = space != Namespace::Foreign && space != Namespace::Compatibility &&
                      space != Namespace::Xmlns && id != Attribute::Unknown &&
                      id != Attribute::xmlns;
    return {.kept = kept, .head = MakeHead(RecordKind::Attribute, space, id)};
  }

  bool kept = false;
  RecordHead head;
};

// Writes what the reader reports onto a tape. The reader calls it with no virtual call in between.
class Tokenizer {
 public:
  // A byte of an attribute takes one unit at most, one of text half of one, and markup far less.
  explicit Tokenizer(size_t xmlSize) : m_tape(xmlSize) {}

  std::unique_ptr<char16_t[]> Finish() && { return std::move(m_tape).Finish(); }

  // A call of its own: folded into the reader's call, which catches what it throws, the start of
  // an element came out slower.
  [[gnu::noinline]] void StartElement(const char* name, TerminatedAttributes attributes) {
    Start<char>(name, attributes);
  }
  void StartElement(std::u16string_view name, RawAttributes<char16_t> attributes) {
    Start<char16_t>(name, attributes);
  }

  void EndElement() {
    // Inside an element that was left out, which few are.
    if (m_leftOut != 0) [[unlikely]] {
      --m_leftOut;
    } else {
      EndText();
      m_tape.Close(*--m_innermost);
      m_afterChild = true;
    }
    m_scope.Leave(m_depth--);
  }

  void Characters(std::string_view text) { AddText(text); }
  void Characters(std::u16string_view text) { AddText(text); }

 private:
  // The name is measured only once it is known to be needed. Both are taken as the reader gives
  // them, a pointer or two, so that they stay in registers: each form of StartElement has a copy
  // of its own.
  template <class Char, class Name, class Attributes>
  [[gnu::always_inline]] void Start(Name name, Attributes attributes) {
    Require(++m_depth <= limits::kMaxElementDepth, FilterError::BadContent);
    // Nothing inside an element that was left out is kept, so its declarations would go unused.
    if (m_leftOut != 0) {
      ++m_leftOut;
      return;
    }
    DeclareNamespaces(attributes);

    const ElementHead& made = NamesOf<Char>().elements.Resolve(name, m_scope);
    if (!made.kept) {
      m_leftOut = 1;
      return;
    }

    // Read once: as far as the compiler knows, a store to the tape may change `made`, which it
    // would then read again for every attribute.
    const Namespace space = made.space;
    // Whitespace before a tag is between elements.
    m_space.Clear();
    m_text = kNoText;
    *m_innermost++ = m_tape.Open(made.head);
    m_afterChild = false;
    for (const auto& attribute : attributes) AddAttribute<Char>(attribute, space);
  }

  template <class Attributes>
  void DeclareNamespaces(const Attributes& attributes) {
    for (const auto& attribute : attributes) {
      if (const auto prefix = DeclaredPrefixOf(attribute)) Declare(*prefix, ValueOf(attribute));
    }
  }

  // Out of line, for declarations stand on few elements.
  template <class Char>
  [[gnu::noinline]] void Declare(Text<Char> prefix, Text<Char> uri) {
    m_scope.Declare(prefix, uri.empty() ? Namespace::None : FindNamespace(uri), m_depth);
  }

  template <class Char, class AnyAttribute>
  void AddAttribute(const AnyAttribute& attribute, Namespace elementSpace) {
    const AttributeHead& made = NamesOf<Char>().attributes.Resolve(
        KeyOf(attribute), [&] { return NameOf(attribute); }, elementSpace, m_scope);
    if (made.kept) m_tape.AppendAttribute(made.head, attribute.value);
  }

  // The text of an element that was left out goes to the innermost kept one around it, in its place
  // among that one's text: no handler is given the element, but one that reads the text of an
  // element around it is given all of that element's text, this too. Neighbouring pieces are
  // joined. Whitespace is held back until it is known whether it stands between elements.
  template <class Char>
  void AddText(Text<Char> text) {
    if (text.empty() || m_innermost == m_open.get()) return;
    if (m_text == kNoText && m_space.Take(text)) return;
    OpenText();
    AppendText(text);
    m_tape.CloseText(m_text);
  }

  void AppendText(std::string_view text) { m_tape.AppendBytes(text); }
  void AppendText(std::u16string_view text) { m_tape.AppendBytes(ToUtf8(text)); }

  void OpenText() {
    if (m_text != kNoText) return;
    m_text = m_tape.Open({.kind = RecordKind::Text});
    if (!m_space.Empty()) m_space.MoveTo(m_tape);  // no call, for none is held before most text
  }

  void EndText() {
    if (!m_space.Empty()) EndSpace();
    m_text = kNoText;
  }

  // Whitespace at the end of an element is its text only if it has no children. Out of line, for
  // nearly every end tag follows another tag or text.
  [[gnu::noinline]] void EndSpace() {
    if (m_text == kNoText && !m_afterChild) {
      OpenText();
      m_tape.CloseText(m_text);
    }
    m_space.Clear();
  }

  // What was made of the names of each form that a reader may give.
  template <class Char>
  struct Names {
    AttributeNames<Char, AttributeHead> attributes{kXmlReaderKeepsAttributeNames};
    ElementNames<Char, ElementHead> elements;
  };

  template <class Char>
  Names<Char>& NamesOf() {
    if constexpr (std::is_same_v<Char, char>) {
      return m_utf8Names;
    } else {
      return m_utf16Names;
    }
  }

  TapeWriter m_tape;
  NamespaceScope m_scope;
  Names<char> m_utf8Names;
  Names<char16_t> m_utf16Names;
  size_t m_depth = 0;
  // The places of the open elements, down to the first one left out: no more than may be open, so
  // that an element is added without a test of the room.
  std::unique_ptr<size_t[]> m_open = std::make_unique<size_t[]>(limits::kMaxElementDepth);
  size_t* m_innermost = m_open.get();  // just beyond the place of the innermost open one
  size_t m_leftOut = 0;                // the open elements from the first one left out inwards
  // The place of the last record, if that is a text still growing. Forgotten at every tag, so it
  // is a mark that is set without a test.
  static constexpr size_t kNoText = SIZE_MAX;
  size_t m_text = kNoText;
  PendingSpace m_space;       // whitespace behind the last tag, when no text record holds it
  bool m_afterChild = false;  // whether the last tag of the innermost kept element closed a child
};

}  // namespace

XmlEvents::XmlEvents(ByteSpan xml)
    : XmlEvents(xml.size(),
                [xml](MutableByteSpan buffer) { std::ranges::copy(xml, buffer.begin()); }) {}

XmlEvents::XmlEvents(size_t size, const XmlSource& source) {
  Tokenizer tokenizer(size);
  Require(ReadXml(size, source, tokenizer), FilterError::BadContent);
  m_tape = std::move(tokenizer).Finish();
}

XmlEvents::XmlEvents(TapeRecord element) {
  const std::u16string_view units(element.Start(), element.Next().Start());
  TapeWriter copy(units.size());
  copy.Append(units);
  m_tape = std::move(copy).Finish();
}

}  // namespace zq
