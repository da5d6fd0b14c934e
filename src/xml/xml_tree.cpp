#include "xml/xml_tree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "frame/lanes.h"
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

// The lanes of a block that hold a unit that does not stand for itself: one outside printable
// ASCII, or one of the four that mean markup. These come in pairs that differ in one bit, so that
// a pair takes one comparison.
template <class Char>
LanesOf<Char> MarkupIn(const LanesOf<Char>& block) {
  using Unit = std::make_unsigned_t<Char>;
  constexpr Unit kPrintable = kFirstNonAscii - ' ';
  constexpr Unit kQuoteOrAmpersand = '"' ^ '&';
  constexpr Unit kLessOrGreater = '<' ^ '>';
  static_assert(std::has_single_bit(kQuoteOrAmpersand) && std::has_single_bit(kLessOrGreater) &&
                ('"' | kQuoteOrAmpersand) == '&' && ('<' | kLessOrGreater) == '>');
  return (block - Unit{' '} >= kPrintable) | ((block | kQuoteOrAmpersand) == Unit{'&'}) |
         ((block | kLessOrGreater) == Unit{'>'});
}

// The low byte of each unit of a block, which is the unit itself where it is ASCII.
template <class Char>
auto BytesOf(const LanesOf<Char>& block) {
  if constexpr (sizeof(Char) == 1) {
    return block;
  } else {
    return LowBytesOf(block);
  }
}

// Writes the block of units at `units` as bytes, and returns how many of them, from the first,
// stand for themselves. The bytes after those are left for the caller to write over.
template <class Char>
size_t CopyPlainUnits(const Char* units, char* out) {
  const LanesOf<Char> block = LoadLanes(units);
  const auto bytes = BytesOf<Char>(block);
  std::memcpy(out, &bytes, sizeof bytes);
  return LanesBeforeFirstSet(MarkupIn<Char>(block));
}

// Looks at a text of kPiece to twice as many units, shorter than a block, as one block: its first
// kPiece units in the first half and its last kPiece in the second, which overlap where it is
// shorter. Only when all of them stand for themselves are they written, and it returns true.
template <size_t kPiece, class Char>
bool CopyPlainEnds(std::basic_string_view<Char> text, char* out) {
  constexpr size_t kHalf = kUnitsPerLanes<Char> / 2;
  static_assert(kPiece <= kHalf);
  // The lanes that neither end fills hold a unit that stands for itself.
  LanesOf<Char> block = LanesOf<Char>{} + std::make_unsigned_t<Char>{'a'};
  const size_t tail = text.size() - kPiece;
  std::memcpy(&block, text.data(), kPiece * sizeof(Char));
  std::memcpy(reinterpret_cast<Char*>(&block) + kHalf, text.data() + tail, kPiece * sizeof(Char));
  if (LanesBeforeFirstSet(MarkupIn<Char>(block)) < kUnitsPerLanes<Char>) return false;
  const auto bytes = BytesOf<Char>(block);
  std::memcpy(out, &bytes, kPiece);
  std::memcpy(out + tail, reinterpret_cast<const char*>(&bytes) + kHalf, kPiece);
  return true;
}

// Most values are shorter than a block, such as colours, numbers and style names: all but the
// shortest are looked at whole by CopyPlainEnds, and those one unit at a time.
template <class Char>
size_t CopyShortPlainPrefix(std::basic_string_view<Char> text, char* out) {
  constexpr size_t kHalf = kUnitsPerLanes<Char> / 2;
  constexpr size_t kQuarter = kHalf / 2;
  const bool plain = text.size() >= kHalf
                         ? CopyPlainEnds<kHalf>(text, out)
                         : text.size() >= kQuarter && CopyPlainEnds<kQuarter>(text, out);
  if (plain) return text.size();
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const auto unit = static_cast<std::make_unsigned_t<Char>>(text[i]);
    if (unit >= kFirstNonAscii || !kIsPlain[unit]) break;
    out[i] = static_cast<char>(unit);
  }
  return i;
}

// Copies the units from the start of `text` that stand for themselves, and returns how many. It
// writes no further than the end of the text's bytes, but may write over the bytes after those that
// it counts. A text of a block or more is looked at a whole block at a time, and its last units as
// the block that ends it, which overlaps units already copied.
template <class Char>
size_t CopyPlainPrefix(std::basic_string_view<Char> text, char* out) {
  constexpr size_t kBlock = kUnitsPerLanes<Char>;
  if (text.size() < kBlock) return CopyShortPlainPrefix(text, out);
  size_t i = 0;
  for (; text.size() - i >= kBlock; i += kBlock) {
    const size_t plain = CopyPlainUnits(text.data() + i, out + i);
    if (plain < kBlock) return i + plain;
  }
  if (i == text.size()) return i;
  const size_t last = text.size() - kBlock;
  return last + CopyPlainUnits(text.data() + last, out + last);
}

// The accented letters of most alphabets take two bytes, and are the most common units beyond
// ASCII, so they are written without a search for their length.
constexpr char16_t kFirstThreeByteUnit = utf8::kFirstChars[2];

char* EncodeTwoBytes(char16_t unit, char* out) {
  out[0] = static_cast<char>(utf8::kLeadMarks[1] | unit >> utf8::kTrailBits);
  out[1] = static_cast<char>(utf8::kTrailMark | (unit & utf8::kTrailMask));
  return out + 2;
}

// Returns the end of what it wrote, which is no more than kMaxBytesPerUnit for each unit.
template <class Char>
char* Escape(std::basic_string_view<Char> text, bool inAttribute, char* out) {
  const auto unitAt = [text](size_t i) -> char16_t {
    return static_cast<std::make_unsigned_t<Char>>(text[i]);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t plain = CopyPlainPrefix(text.substr(i), out);
    i += plain;
    out += plain;
    if (i == text.size()) break;
    const char16_t unit = unitAt(i);
    if (unit < kFirstNonAscii) {
      out = std::ranges::copy(EscapeAscii(unit, inAttribute), out).out;
    } else if (unit < kFirstThreeByteUnit) {
      out = EncodeTwoBytes(unit, out);
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(unitAt(i + 1))) {
      out = utf8::Encode(utf16::JoinSurrogates(unit, unitAt(++i)), out);
    } else if (IsSurrogate(unit)) {
      out = utf8::Encode(kReplacementChar, out);
    } else if (unit <= kReplacementChar) {  // XML forbids the two above it
      out = utf8::Encode(unit, out);
    }
  }
  return out;
}

// Sizes, lengths and counts are nearly all short and not negative, and such a number is written in
// place, two digits at a time.
constexpr uint32_t kShortNumberEnd = 10000;
constexpr uint32_t kDecimal = 10;
constexpr uint32_t kHundred = kDecimal * kDecimal;

constexpr auto kDigitPairs = [] {
  std::array<char, 2 * kHundred> pairs{};
  for (uint32_t pair = 0; pair < kHundred; ++pair) {
    pairs[2 * pair] = static_cast<char>('0' + pair / kDecimal);
    pairs[2 * pair + 1] = static_cast<char>('0' + pair % kDecimal);
  }
  return pairs;
}();

// Writes a number below kShortNumberEnd, and returns the end. It is taken in line, as a call would
// cost the store of a number as much again.
[[gnu::always_inline]] inline char* WriteShortNumber(uint32_t number, char* out) {
  const uint32_t high = number / kHundred;
  const uint32_t low = number % kHundred;
  const char* lowDigits = &kDigitPairs[2 * low];
  if (high == 0) {
    if (low < kDecimal) {
      *out = lowDigits[1];
      return out + 1;
    }
    std::memcpy(out, lowDigits, 2);
    return out + 2;
  }
  const char* highDigits = &kDigitPairs[2 * high];
  const bool threeDigits = high < kDecimal;
  if (threeDigits) {
    *out = highDigits[1];
  } else {
    std::memcpy(out, highDigits, 2);
  }
  char* rest = out + (threeDigits ? 1 : 2);
  std::memcpy(rest, lowDigits, 2);
  return rest + 2;
}

// Runs `store` in a call of its own. Stores are made for nearly every element and attribute, and
// the rare one that must first make a new block of the tree, replace a value or call a function
// goes there, so that the others need save no registers for a call. `store` holds no state, so
// that its arguments are handed on in registers.
template <class Store, class... Arguments>
[[gnu::noinline]] auto Apart(Store store, Arguments... arguments) {
  return store(arguments...);
}

// Whether a name is in its table, as only those can be written.
bool IsKnown(Element name) { return static_cast<size_t>(ToIndex(name)) < kElementCount; }
bool IsKnown(Attribute name) { return static_cast<size_t>(ToIndex(name)) < kAttributeCount; }

}  // namespace

XmlTree::Ref XmlTree::AddNode(Ref parent, ElementId id) {
  Require(IsKnown(ElementOf(id)), FilterError::Internal);
  if (!HasRoom(sizeof(Node))) [[unlikely]] {
    return Apart(
        [](XmlTree* tree, Ref parentRef, ElementId name) {
          tree->AddBlock(sizeof(Node));
          return tree->AddNode(parentRef, name);
        },
        this, parent, id);
  }
  uint8_t* place = m_block + m_used;
  const Ref ref = Commit(sizeof(Node));
  if (parent == kNone) {
    new (place) Node{.id = id};
    return ref;
  }
  // Everything is found before anything is written, as a write to the arena could be taken to
  // change the tree's members too, which would then be read again.
  Node& parentNode = At<Node>(parent);
  const Ref previous = parentNode.lastChild;
  U32& link = previous == kNone ? parentNode.firstChild : At<Node>(previous).nextSibling;
  const auto depth = static_cast<uint16_t>(parentNode.depth + 1);
  new (place) Node{.id = id, .previousSibling = previous, .depth = depth};
  parentNode.lastChild = ref;
  link = ref;
  return ref;
}

void XmlTree::DropNode(Ref parent, Ref node) {
  At<Node>(node).kind = Kind::Dropped;
  U32& last = At<Node>(parent).lastChild;
  while (last != kNone && NodeAt(last).kind == Kind::Dropped) last = NodeAt(last).previousSibling;
}

XmlTree::Ref XmlTree::AddCopy(Ref parent, ElementId id, std::string_view markup) {
  Require(parent != kNone, FilterError::Internal);
  const Ref node = AddNode(parent, id);
  At<Node>(node).kind = Kind::Copy;
  char* bytes = StartValue(markup.size());
  std::memcpy(bytes, markup.data(), markup.size());
  FinishValue(node, Namespace::None, kText, bytes + markup.size());
  return node;
}

void XmlTree::StartOverAt(Ref node) {
  At<Node>(node).firstChild = At<Node>(node).lastChild = kNone;
  const size_t block = node >> kOffsetBits;
  if (block + 1 == m_blocks.size()) return;
  // The last block is the largest.
  m_blocks.erase(m_blocks.begin() + block + 1, m_blocks.end() - 1);
  StartLastBlock();
}

void XmlTree::SetValue(Ref node, Namespace space, Attribute name, std::string_view text) {
  char* bytes = StartValue(text.size() * kMaxBytesPerUnit);
  FinishValue(node, space, name, Escape(text, name != kText, bytes));
}

void XmlTree::SetValue(Ref node, Namespace space, Attribute name, std::u16string_view text) {
  char* bytes = StartValue(text.size() * kMaxBytesPerUnit);
  FinishValue(node, space, name, Escape(text, name != kText, bytes));
}

// A short text is copied with the bytes after it, which costs less than a step for each byte.
void XmlTree::SetPlainValue(Ref node, Namespace space, Attribute name, PlainText text) {
  // Only a copy of a fixed size is done in place; one of any other size is a call.
  if (text.size > kPlainRoom || !HasRoom(sizeof(Value) + kPlainRoom)) [[unlikely]] {
    return Apart(
        [](XmlTree* tree, Ref at, Namespace valueSpace, Attribute valueName, PlainText plain) {
          char* bytes = tree->StartValue(std::max(plain.size, kPlainRoom));
          std::memcpy(bytes, plain.bytes, plain.size);
          tree->FinishValue(at, valueSpace, valueName, bytes + plain.size);
        },
        this, node, space, name, text);
  }
  char* bytes = StartValue(kPlainRoom);
  std::memcpy(bytes, text.bytes, kPlainRoom);
  FinishValue(node, space, name, bytes + text.size);
}

void XmlTree::SetNumber(Ref node, Namespace space, Attribute name, int64_t number) {
  constexpr size_t kMaxSize = std::numeric_limits<int64_t>::digits10 + 2;  // and a sign
  const bool isShort = number >= 0 && number < kShortNumberEnd;
  if (!isShort || !HasRoom(sizeof(Value) + kMaxSize)) [[unlikely]] {
    return Apart(
        [](XmlTree* tree, Ref at, Namespace valueSpace, Attribute valueName, int64_t value,
           bool valueIsShort) {
          char* bytes = tree->StartValue(kMaxSize);
          char* end = valueIsShort ? WriteShortNumber(static_cast<uint32_t>(value), bytes)
                                   : std::to_chars(bytes, bytes + kMaxSize, value).ptr;
          tree->FinishValue(at, valueSpace, valueName, end);
        },
        this, node, space, name, number, isShort);
  }
  char* bytes = StartValue(kMaxSize);
  FinishValue(node, space, name, WriteShortNumber(static_cast<uint32_t>(number), bytes));
}

inline char* XmlTree::StartValue(size_t maxSize) {
  return reinterpret_cast<char*>(Reserve(sizeof(Value) + maxSize) + sizeof(Value));
}

// Each store of a value takes its own copy of this, as it is most of the work for a short one.
[[gnu::always_inline]] inline void XmlTree::FinishValue(Ref node, Namespace space, Attribute name,
                                                        const char* end) {
  Require(name == kText || IsKnown(name), FilterError::Internal);
  uint8_t* place = m_block + m_used;
  const auto size = Narrow<uint32_t>(end - reinterpret_cast<const char*>(place + sizeof(Value)));
  Value& value = *new (place) Value{space, name, kNone, size};
  LinkValue(At<Node>(node), value, Commit(sizeof(Value) + size));
}

[[gnu::always_inline]] inline void XmlTree::LinkValue(Node& node, Value& value, Ref ref) {
  constexpr unsigned kNameBits = 32;
  const uint32_t bit = uint32_t{1} << (static_cast<uint16_t>(value.name.Get()) % kNameBits);
  const auto append = [](XmlTree* tree, Node* to, Ref added) {
    U32& link = to->lastValue == kNone ? to->firstValue : tree->At<Value>(to->lastValue).next;
    link = added;
    to->lastValue = added;
  };
  if ((node.valueNames & bit) != 0) [[unlikely]] {
    return Apart(
        [append](XmlTree* tree, Node* to, Value* added, Ref addedRef) {
          if (!tree->ReplaceValue(*to, *added, addedRef)) append(tree, to, addedRef);
        },
        this, &node, &value, ref);
  }
  node.valueNames = node.valueNames | bit;
  append(this, &node, ref);
}

bool XmlTree::ReplaceValue(Node& node, Value& value, Ref ref) {
  for (U32* link = &node.firstValue; *link != kNone; link = &At<Value>(*link).next) {
    const Value& other = At<Value>(*link);
    if (other.name != value.name || other.space != value.space) continue;
    value.next = other.next;
    if (*link == node.lastValue) node.lastValue = ref;
    *link = ref;
    return true;
  }
  return false;
}

void XmlTree::StartLastBlock() {
  m_block = m_starts[m_blocks.size() - 1] = m_blocks.back().get();
  m_blockRef = static_cast<Ref>((m_blocks.size() - 1) << kOffsetBits);
  m_used = 0;
}

uint8_t* XmlTree::Reserve(size_t size) {
  if (!HasRoom(size)) AddBlock(size);
  return m_block + m_used;
}

XmlTree::Ref XmlTree::Commit(size_t size) {
  return m_blockRef + static_cast<Ref>(std::exchange(m_used, m_used + size));
}

// A very long text may reach beyond the offsets that a Ref can hold, but nothing starts there.
void XmlTree::AddBlock(size_t leastSize) {
  Require(m_blocks.size() <= kNone >> kOffsetBits, FilterError::Internal);
  const size_t size =
      std::clamp(std::max(2 * m_blockSize, leastSize), kFirstBlockSize, kMaxBlockSize);
  m_blocks.push_back(std::make_unique_for_overwrite<uint8_t[]>(std::max(size, leastSize)));
  m_blockSize = size;
  StartLastBlock();
}

}  // namespace zq
