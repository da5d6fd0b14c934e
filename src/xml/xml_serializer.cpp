#include "xml/xml_serializer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frame/error.h"
#include "frame/numbers.h"

namespace zq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

constexpr size_t kMaxIndentation = 254;
constexpr size_t kBufferSize = size_t{16} << 10;

// How much of a padded text is copied at once.
constexpr size_t kCopyRoom = 32;

// A line break and the deepest indentation, with room to copy any of them whole.
constexpr auto kNewLine = [] {
  std::array<char, 1 + kMaxIndentation + kCopyRoom> text{};
  std::fill_n(text.begin(), 1 + kMaxIndentation, '\t');
  text.front() = '\n';
  return text;
}();

// A line break and the indentation of a depth, which is never longer than kNewLine.
struct LineBreak {
  explicit LineBreak(size_t depth) : size(1 + std::min(depth, kMaxIndentation)) {}
  size_t size;
};

// The markup of a name, which takes no more than kNameRoom bytes and is stored with that much
// room. Most take no more than kCopyRoom.
struct NameText {
  const char* data = nullptr;
  size_t size = 0;
};
constexpr size_t kNameRoom = 48;

// The pieces that markup is made of: the room that each needs, and how it is put there.
size_t RoomFor(char /*byte*/) { return 1; }
size_t RoomFor(std::string_view text) { return text.size(); }
size_t RoomFor(LineBreak /*lineBreak*/) { return 1 + kMaxIndentation; }
size_t RoomFor(NameText /*text*/) { return kNameRoom; }

char* Put(char byte, char* at) {
  *at = byte;
  return at + 1;
}

// Covers a text of kSize to 2 * kSize bytes.
template <size_t kSize>
void CopyBothEnds(std::string_view text, char* at) {
  std::memcpy(at, text.data(), kSize);
  std::memcpy(at + text.size() - kSize, text.data() + text.size() - kSize, kSize);
}

// Most pieces are so short that a call of memcpy would cost more than the copying.
[[gnu::always_inline]] inline char* Put(std::string_view text, char* at) {
  if (text.size() < 2) {
    if (!text.empty()) *at = text.front();
  } else if (text.size() <= 4) {
    CopyBothEnds<2>(text, at);
  } else if (text.size() <= 8) {
    CopyBothEnds<4>(text, at);
  } else if (text.size() <= 16) {
    CopyBothEnds<8>(text, at);
  } else {
    std::memcpy(at, text.data(), text.size());
  }
  return at + text.size();
}

// Most are no deeper than one short copy reaches.
[[gnu::always_inline]] inline char* Put(LineBreak lineBreak, char* at) {
  if (lineBreak.size <= kCopyRoom) {
    std::memcpy(at, kNewLine.data(), kCopyRoom);
  } else {
    std::memcpy(at, kNewLine.data(), lineBreak.size);
  }
  return at + lineBreak.size;
}

[[gnu::always_inline]] inline char* Put(NameText text, char* at) {
  std::memcpy(at, text.data, kCopyRoom);
  if (text.size > kCopyRoom) [[unlikely]] {
    std::memcpy(at + kCopyRoom, text.data + kCopyRoom, kNameRoom - kCopyRoom);
  }
  return at + text.size;
}

// Of an XmlSerializer::Markup, whose room is at least one more than kNameRoom.
NameText TextOf(const auto& markup) { return {markup.text.data(), markup.size}; }
NameText StartTagOf(const auto& markup) { return {markup.text.data(), markup.size - size_t{1}}; }
NameText EndTagOf(const auto& markup) { return {markup.text.data() + 1, markup.size - size_t{1}}; }

// A text that the part writes with a line break of its own could not be indented anew, nor could a
// copy that holds lines indented for its own depth, as its markup is a text too.
bool HasTextLineBreak(const XmlTree& tree, XmlTree::Ref element) {
  std::vector<XmlTree::Ref> pending{element};
  while (!pending.empty()) {
    const XmlTree::Node& node = tree.NodeAt(pending.back());
    pending.pop_back();
    for (XmlTree::Ref ref = node.firstValue; ref != XmlTree::kNone; ref = tree.ValueAt(ref).next) {
      const XmlTree::Value& value = tree.ValueAt(ref);
      if (value.name == XmlTree::kText && value.Bytes().find('\n') != std::string_view::npos) {
        return true;
      }
    }
    for (XmlTree::Ref ref = node.firstChild; ref != XmlTree::kNone;
         ref = tree.NodeAt(ref).nextSibling) {
      if (tree.NodeAt(ref).kind != XmlTree::Kind::Dropped) pending.push_back(ref);
    }
  }
  return false;
}

// Adds `depth` to the indentation of every line after the first, within the bound of the part's.
std::string Reindented(std::string_view markup, size_t depth) {
  std::string indented;
  indented.reserve(markup.size() + depth * std::ranges::count(markup, '\n'));
  for (size_t at = 0; at < markup.size();) {
    const size_t lineBreak = std::min(markup.find('\n', at), markup.size());
    indented.append(markup.substr(at, lineBreak - at));
    if (lineBreak == markup.size()) break;
    const size_t end = std::min(markup.find_first_not_of('\t', lineBreak + 1), markup.size());
    const size_t tabs = end - lineBreak - 1;
    indented.append(1, '\n').append(std::min(tabs + depth, kMaxIndentation), '\t');
    at = lineBreak + 1 + tabs;
  }
  return indented;
}

}  // namespace

// Gathers small pieces, so that the sink gets few and large ones. The buffer is kept from call to
// call, as a part may be written in thousands of calls.
class XmlSerializer::Drain {
 public:
  struct Room {
    char* at = nullptr;
    char* end = nullptr;
  };

  Drain(const ByteSink& sink, std::vector<char>& buffer) : m_sink(sink), m_buffer(buffer) {
    if (m_buffer.empty()) m_buffer.resize(kBufferSize);
  }

  Room Start() { return {m_buffer.data(), m_buffer.data() + m_buffer.size()}; }

  // Gives the sink what is written up to `end`, and returns at least `room` bytes to write.
  [[gnu::noinline]] Room Empty(const char* end, size_t room) {
    Flush(end);
    if (room > m_buffer.size()) m_buffer.resize(room);
    return Start();
  }

  void Flush(const char* end) { m_sink(BytesOf(std::string_view(m_buffer.data(), end))); }

 private:
  const ByteSink& m_sink;
  std::vector<char>& m_buffer;
};

// Where the pieces go. It lives only in one walk, whose functions all take it inline, so that its
// pointers stay in registers; the drain is called only when the buffer is full.
class XmlSerializer::Output {
 public:
  explicit Output(Drain& drain) : m_drain(drain), m_room(drain.Start()) {}

  template <class... Pieces>
  [[gnu::always_inline]] void Write(const Pieces&... pieces) {
    const size_t room = (RoomFor(pieces) + ...);
    if (room > static_cast<size_t>(m_room.end - m_room.at)) [[unlikely]] {
      m_room = m_drain.Empty(m_room.at, room);
    }
    char* at = m_room.at;
    ((at = Put(pieces, at)), ...);
    m_room.at = at;
  }

  [[gnu::always_inline]] void WriteDeclaration(Namespace space) {
    const std::string_view prefix = PrefixOf(space);
    Write(prefix.empty() ? " xmlns"sv : " xmlns:"sv, prefix, R"(=")"sv, UriOf(space), '"');
  }

  void Flush() { m_drain.Flush(m_room.at); }

 private:
  Drain& m_drain;
  Drain::Room m_room;
};

// A namespace without a prefix becomes the default one, in place of the one before, which then
// needs a declaration again.
bool XmlSerializer::Scope::Declare(Namespace space) {
  if (PrefixOf(space).empty()) m_known &= ~UnprefixedBits();
  m_known |= BitOf(space);
  return true;
}

// Of the namespaces that may become the default one.
uint32_t XmlSerializer::Scope::UnprefixedBits() {
  static const uint32_t bits = [] {
    uint32_t unprefixed = 0;
    for (auto index = ToIndex(Namespace::Foreign); index <= ToIndex(Namespace::Vml); ++index) {
      if (PrefixOf(Namespace{index}).empty()) unprefixed |= BitOf(Namespace{index});
    }
    return unprefixed;
  }();
  return bits;
}

XmlSerializer::XmlSerializer(const XmlTree& tree, XmlTree::Ref root,
                             std::vector<Namespace> declared)
    : m_tree(tree),
      m_root(root),
      m_declared(std::move(declared)),
      m_elements(kElementCount),
      m_attributes(kAttributeCount) {
  static_assert(sizeof(Markup) == 64 && sizeof(OpenElement) == 16);
}

// Made anew only when the name is new to the part, or was last written in another namespace. The
// tree holds only names of the tables.
inline const XmlSerializer::Markup& XmlSerializer::MarkupOf(ElementId id) {
  Markup& markup = m_elements[ToIndex(ElementOf(id))];
  if (markup.space != NamespaceOf(id)) [[unlikely]] {
    markup = MakeMarkup(NamespaceOf(id), NameOf(ElementOf(id)), "<", ">");
  }
  return markup;
}

inline const XmlSerializer::Markup& XmlSerializer::MarkupOf(Namespace space, Attribute name) {
  Markup& markup = m_attributes[ToIndex(name)];
  if (markup.space != space) [[unlikely]] {
    markup = MakeMarkup(space, NameOf(name), " ", R"(=")");
  }
  return markup;
}

// Returns the element's text, which is kept among them.
[[gnu::always_inline]] inline std::string_view XmlSerializer::WriteAttributes(
    const XmlTree::Node& node, Scope& scope, Output& out) {
  std::string_view text;
  for (XmlTree::Ref ref = node.firstValue; ref != XmlTree::kNone;) {
    const XmlTree::Value& value = m_tree.ValueAt(ref);
    if (value.name == XmlTree::kText) {
      text = value.Bytes();
    } else {
      if (scope.Add(value.space)) [[unlikely]] {
        Declare(value.space, out);
      }
      out.Write(TextOf(MarkupOf(value.space, value.name)), value.Bytes(), '"');
    }
    ref = value.next;
  }
  return text;
}

// The only element without a line break before it, and the one that declares the namespaces that
// the part asks for.
[[gnu::always_inline]] inline void XmlSerializer::OpenRoot(Output& out) {
  const XmlTree::Node& node = m_tree.NodeAt(m_root);
  const Markup& markup = MarkupOf(node.id);
  Scope scope;
  if (m_isPart) {
    out.Write(kDeclaration, StartTagOf(markup));
    if (scope.Add(NamespaceOf(node.id))) out.WriteDeclaration(NamespaceOf(node.id));
    WriteNamespaceDeclarations(scope, out);
  } else {
    out.Write(StartTagOf(markup));
    scope.Add(NamespaceOf(node.id));
  }
  FinishStartTag(m_root, node, markup, scope, out);
}

// Kept out of the walk, whose registers serve the elements written anew.
[[gnu::noinline]] void XmlSerializer::WriteCopy(const XmlTree::Node& node, Output& out) {
  out.Write(LineBreak(m_open.size()), m_tree.ValueAt(node.firstValue).Bytes());
}

void XmlSerializer::Declare(Namespace space, Output& out) {
  m_declaredAny = true;
  out.WriteDeclaration(space);
}

[[gnu::always_inline]] inline void XmlSerializer::Open(XmlTree::Ref ref, const XmlTree::Node& node,
                                                       Scope scope, Output& out) {
  const Markup& markup = MarkupOf(node.id);
  out.Write(LineBreak(m_open.size()), StartTagOf(markup));
  if (scope.Add(NamespaceOf(node.id))) [[unlikely]] {
    Declare(NamespaceOf(node.id), out);
  }
  FinishStartTag(ref, node, markup, scope, out);
}

// Writes the attributes and the text; an element without children is finished at once.
[[gnu::always_inline]] inline void XmlSerializer::FinishStartTag(XmlTree::Ref ref,
                                                                 const XmlTree::Node& node,
                                                                 const Markup& markup, Scope scope,
                                                                 Output& out) {
  const std::string_view text =
      node.firstValue == XmlTree::kNone ? std::string_view() : WriteAttributes(node, scope, out);
  if (node.lastChild != XmlTree::kNone) {
    out.Write('>', text);
    m_open.push_back({ref, node.firstChild, scope, node.id});
  } else if (text.empty()) {
    out.Write('/', '>');
  } else {
    out.Write('>', text, '<', '/', EndTagOf(markup));
  }
}

[[gnu::always_inline]] inline void XmlSerializer::Close(Output& out) {
  const Markup& markup = MarkupOf(m_open.back().id);
  m_open.pop_back();
  out.Write(LineBreak(m_open.size()), '<', '/', EndTagOf(markup));
}

[[gnu::always_inline]] inline void XmlSerializer::WriteNamespaceDeclarations(Scope& scope,
                                                                             Output& out) const {
  for (const Namespace space : m_declared) {
    if (!PrefixOf(space).empty() && scope.Add(space)) out.WriteDeclaration(space);
  }
}

void XmlSerializer::WriteUpToEndOf(XmlTree::Ref element, const ByteSink& sink) {
  Drain drain(sink, m_buffer);
  Output out(drain);
  if (m_open.empty()) {
    OpenRoot(out);
  } else {
    m_open.back().nextChild = m_tree.NodeAt(m_open.back().ref).firstChild;
  }

  while (!m_open.empty()) {
    OpenElement& parent = m_open.back();
    if (parent.nextChild != XmlTree::kNone) {
      const XmlTree::Ref child = parent.nextChild;
      const XmlTree::Node& node = m_tree.NodeAt(child);
      parent.nextChild = node.nextSibling;
      if (node.kind == XmlTree::Kind::Element) [[likely]] {
        Open(child, node, parent.scope, out);
      } else if (node.kind == XmlTree::Kind::Copy) {
        WriteCopy(node, out);
      }
    } else if (parent.ref != element) {
      Close(out);
    } else {
      break;
    }
  }
  out.Flush();
}

XmlSerializer::XmlSerializer(const XmlTree& tree) : XmlSerializer(tree, XmlTree::kNone, {}) {
  m_isPart = false;
}

std::optional<std::string> XmlSerializer::Render(XmlTree::Ref element) {
  Require(!m_isPart && m_open.empty(), FilterError::Internal);
  if (HasTextLineBreak(m_tree, element)) return std::nullopt;
  m_root = element;
  m_declaredAny = false;
  std::string markup;
  WriteRest([&markup](ByteSpan piece) {
    markup.append(reinterpret_cast<const char*>(piece.data()), piece.size());
  });
  if (m_declaredAny) return std::nullopt;
  return Reindented(markup, m_tree.NodeAt(element).depth);
}

// Once for each name of a part, and so kept apart from the writing.
[[gnu::noinline]] XmlSerializer::Markup XmlSerializer::MakeMarkup(Namespace space,
                                                                  std::string_view local,
                                                                  std::string_view before,
                                                                  std::string_view after) {
  // The longest is that of an attribute: a blank, the prefix, ':', the name, '=' and '"'.
  static_assert(Markup::kRoom > kNameRoom && kNameRoom > kCopyRoom &&
                kNameRoom >= kLongestPrefix + kLongestName + std::string_view(R"( :=")").size());
  const std::string_view prefix = PrefixOf(space);
  Markup markup{.space = space};
  char* at = markup.text.data();
  at = Put(before, at);
  if (!prefix.empty()) at = Put(':', Put(prefix, at));
  at = Put(after, Put(local, at));
  markup.size = static_cast<uint8_t>(at - markup.text.data());
  return markup;
}

}  // namespace zq
