#include "xml/xml_events.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "xml/names.h"
#include "xml/namespace_scope.h"

namespace zq {
namespace {

template <class Char>
using Text = std::basic_string_view<Char>;

template <class Char>
struct QualifiedName {
  explicit QualifiedName(Text<Char> name) : local(name) {
    // The colon is near the front, where a loop finds it sooner than memchr.
    for (size_t at = 0; at < name.size(); ++at) {
      if (name[at] != ':') continue;
      prefix = name.substr(0, at);
      local = name.substr(at + 1);
      break;
    }
  }

  Text<Char> prefix;
  Text<Char> local;
};

// The prefix that an attribute of this name declares, if it is a declaration.
template <class Char>
std::optional<Text<Char>> DeclaredPrefix(Text<Char> name) {
  static constexpr Char kXmlns[] = {'x', 'm', 'l', 'n', 's'};
  if (!name.starts_with(Text<Char>(kXmlns, std::size(kXmlns)))) return std::nullopt;
  name.remove_prefix(std::size(kXmlns));
  if (name.empty()) return name;
  return name.front() == ':' ? std::optional(name.substr(1)) : std::nullopt;
}

template <class Name>
RecordHead MakeHead(RecordKind kind, Namespace space, Name name) {
  return {.kind = kind, .space = static_cast<int8_t>(space), .name = ToIndex(name)};
}

// Writes what the reader reports onto a tape.
class Tokenizer final : public XmlSink {
 public:
  // A byte of text takes one unit at most, and markup far less.
  explicit Tokenizer(size_t xmlSize) : m_tape(xmlSize) {}

  std::unique_ptr<char16_t[]> Finish() && { return std::move(m_tape).Finish(); }

  void StartElement(std::string_view name, RawAttributes<char> attributes) override {
    Start(name, attributes);
  }
  void StartElement(std::u16string_view name, RawAttributes<char16_t> attributes) override {
    Start(name, attributes);
  }

  void EndElement() override {
    if (m_depth == m_open.size()) {
      m_tape.Close(m_open.back());
      m_open.pop_back();
      m_text.reset();
    }
    m_scope.Leave(m_depth--);
  }

  void Characters(std::string_view text) override { AddText(text); }
  void Characters(std::u16string_view text) override { AddText(text); }

 private:
  template <class Char>
  void Start(Text<Char> qualifiedName, RawAttributes<Char> attributes) {
    const bool parentKept = m_depth == m_open.size();
    Require(++m_depth <= limits::kMaxElementDepth, FilterError::BadContent);
    DeclareNamespaces(attributes);
    if (!parentKept) return;

    const QualifiedName<Char> name(qualifiedName);
    const Namespace space = m_scope.Resolve(name.prefix);
    const Element element = FindElementName(name.local);
    // Neither is ever dispatched, so their subtrees need no room.
    if (space == Namespace::Foreign || MakeElementId(space, element) == mc::Choice) return;

    m_open.push_back(m_tape.Open(MakeHead(RecordKind::Element, space, element)));
    m_text.reset();
    for (const RawAttribute<Char>& attribute : attributes) AddAttribute(attribute, space);
  }

  template <class Char>
  void DeclareNamespaces(RawAttributes<Char> attributes) {
    for (const auto& [name, uri] : attributes) {
      if (const std::optional<Text<Char>> prefix = DeclaredPrefix(name)) {
        m_scope.Declare(*prefix, uri.empty() ? Namespace::None : FindNamespace(uri), m_depth);
      }
    }
  }

  template <class Char>
  void AddAttribute(const RawAttribute<Char>& attribute, Namespace elementSpace) {
    const QualifiedName<Char> name(attribute.name);
    const Namespace space = name.prefix.empty() ? elementSpace : m_scope.Resolve(name.prefix);
    if (space == Namespace::Foreign || space == Namespace::Compatibility ||
        space == Namespace::Xmlns) {
      return;
    }
    const Attribute id = FindAttributeName(name.local);
    if (id == Attribute::Unknown || id == Attribute::xmlns) return;

    const size_t place = m_tape.Open(MakeHead(RecordKind::Attribute, space, id));
    m_tape.Append(attribute.value);
    m_tape.Close(place);
  }

  // The text of an element that was left out falls to its parent. Neighbouring pieces are joined.
  template <class Char>
  void AddText(Text<Char> text) {
    if (text.empty() || m_open.empty()) return;
    if (!m_text) m_text = m_tape.Open({.kind = RecordKind::Text});
    m_tape.Append(text);
    m_tape.Close(*m_text);
  }

  TapeWriter m_tape;
  NamespaceScope m_scope;
  size_t m_depth = 0;
  std::vector<size_t> m_open;    // the places of the open elements, down to the first one left out
  std::optional<size_t> m_text;  // the place of the last record, if that is a text still growing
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
