#include "xml/xml_tree.h"

#include <algorithm>
#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "frame/error.h"
#include "frame/numbers.h"
#include "frame/unicode.h"

namespace zq {
namespace {

constexpr size_t kMaxBytesPerUnit = std::string_view("&quot;").size();

// The ASCII characters that stand for themselves everywhere.
constexpr auto kIsPlain = [] {
  std::array<bool, kFirstNonAscii> plain{};
  std::fill(plain.begin() + ' ', plain.end(), true);
  for (const char markup : {'&', '<', '>', '"'}) plain[markup] = false;
  return plain;
}();

// A reader turns a literal carriage return into a line feed, and in an attribute value any literal
// white space into a blank.
std::string_view EscapeAscii(char16_t unit, bool inAttribute) {
  switch (unit) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return inAttribute ? "&quot;" : "\"";
    case u'\t': return inAttribute ? "&#9;" : "\t";
    case u'\n': return inAttribute ? "&#10;" : "\n";
    case u'\r': return "&#13;";
    default: return {};  // XML forbids the other control characters
  }
}

// The result lies in `scratch`.
template <class Char>
std::string_view Escape(std::basic_string_view<Char> text, bool inAttribute, std::string& scratch) {
  const auto unitAt = [text](size_t i) -> char16_t {
    return static_cast<std::make_unsigned_t<Char>>(text[i]);
  };
  const size_t worstSize = text.size() * kMaxBytesPerUnit;
  if (scratch.size() < worstSize) scratch.resize(worstSize);

  char* out = scratch.data();
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = unitAt(i);
    if (unit < kFirstNonAscii && kIsPlain[unit]) {
      *out++ = static_cast<char>(unit);
    } else if (unit < kFirstNonAscii) {
      out = std::ranges::copy(EscapeAscii(unit, inAttribute), out).out;
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(unitAt(i + 1))) {
      out = utf8::Encode(utf16::JoinSurrogates(unit, unitAt(++i)), out);
    } else if (IsSurrogate(unit)) {
      out = utf8::Encode(kReplacementChar, out);
    } else if (unit <= kReplacementChar) {  // XML forbids the two above it
      out = utf8::Encode(unit, out);
    }
  }
  return {scratch.data(), out};
}

}  // namespace

XmlTree::Ref XmlTree::AddNode(Ref parent, ElementId id) {
  const Ref ref = Allocate(sizeof(Node));
  Node& node = *new (AddressOf(ref)) Node{.id = id};
  if (parent != kNone) node.previousSibling = std::exchange(At<Node>(parent).lastChild, ref);
  return ref;
}

void XmlTree::DropNode(Ref parent, Ref node) {
  At<Node>(node).dropped = true;
  U32& last = At<Node>(parent).lastChild;
  while (last != kNone && NodeAt(last).dropped) last = NodeAt(last).previousSibling;
}

void XmlTree::SetValue(Ref node, Namespace space, Attribute name, std::string_view text) {
  StoreValue(node, space, name, Escape(text, name != kText, m_scratch));
}

void XmlTree::SetValue(Ref node, Namespace space, Attribute name, std::u16string_view text) {
  StoreValue(node, space, name, Escape(text, name != kText, m_scratch));
}

void XmlTree::StoreValue(Ref node, Namespace space, Attribute name, std::string_view escaped) {
  const Ref ref = Allocate(sizeof(Value) + escaped.size());
  Value& value = *new (AddressOf(ref)) Value{space, name, kNone, Narrow<uint32_t>(escaped.size())};
  std::copy(escaped.begin(), escaped.end(), reinterpret_cast<char*>(&value + 1));

  U32* link = &At<Node>(node).firstValue;
  while (*link != kNone) {
    Value& other = At<Value>(*link);
    if (other.name == name && other.space == space) {
      value.next = other.next;
      break;
    }
    link = &other.next;
  }
  *link = ref;
}

XmlTree::Ref XmlTree::Allocate(size_t size) {
  constexpr size_t kLongText = kMaxBlockSize / 8;
  if (size > m_room) {
    // A long text gets a block of its own, and the one being filled is not wasted.
    if (size > std::min(m_blockSize, kLongText)) return AddBlock(size);
    m_free = AddBlock(m_blockSize);
    m_room = m_blockSize;
    m_blockSize = std::min(2 * m_blockSize, kMaxBlockSize);
  }
  m_room -= size;
  return std::exchange(m_free, m_free + static_cast<Ref>(size));
}

XmlTree::Ref XmlTree::AddBlock(size_t size) {
  const Ref start = Narrow<Ref>(uint64_t{m_blocks.size()} << kOffsetBits);
  m_blocks.push_back(std::make_unique_for_overwrite<uint8_t[]>(size));
  return start;
}

}  // namespace zq
