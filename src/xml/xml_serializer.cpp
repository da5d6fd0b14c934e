#include "xml/xml_serializer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "frame/numbers.h"

namespace zq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

constexpr size_t kMaxIndentation = 254;
constexpr size_t kBufferSize = size_t{16} << 10;

// How much of a padded text is copied at once.
constexpr size_t kCopyRoom = 48;

// A line break and the deepest indentation, with room to copy any of them whole.
constexpr auto kNewLine = [] {
  std::array<char, 1 + kMaxIndentation + kCopyRoom> text{};
  std::fill_n(text.begin(), 1 + kMaxIndentation, '\t');
  text.front() = '\n';
  return text;
}();

// A text whose storage goes on for at least kCopyRoom bytes, so that a short one is copied in one
// step of a fixed size, which is a few instructions, where a call of memcpy would be many more.
struct PaddedText {
  const char* data = nullptr;
  size_t size = 0;
};

// The pieces that markup is made of: the room that each needs, and how it is put there.
size_t RoomFor(char /*byte*/) { return 1; }
size_t RoomFor(std::string_view text) { return text.size(); }
size_t RoomFor(PaddedText text) { return std::max(text.size, kCopyRoom); }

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

[[gnu::always_inline]] inline char* Put(PaddedText text, char* at) {
  if (text.size <= kCopyRoom) {
    std::memcpy(at, text.data, kCopyRoom);
  } else {
    std::memcpy(at, text.data, text.size);
  }
  return at + text.size;
}

// Before an element of the depth.
PaddedText LineBreak(size_t depth) {
  return {kNewLine.data(), std::min(1 + depth, 1 + kMaxIndentation)};
}

// Of an XmlSerializer::Markup, whose room is at least kCopyRoom.
PaddedText TextOf(const auto& markup) { return {markup.text.data(), markup.size}; }

}  // namespace

// Gathers small pieces, so that the sink gets few and large ones.
class XmlSerializer::Output {
 public:
  // The buffer is kept from call to call, as a part may be written in thousands of calls.
  Output(const ByteSink& sink, std::vector<char>& buffer) : m_sink(sink), m_buffer(buffer) {
    if (m_buffer.empty()) m_buffer.resize(kBufferSize);
    Rewind();
  }

  template <class... Pieces>
  [[gnu::always_inline]] void Write(const Pieces&... pieces) {
    const size_t room = (RoomFor(pieces) + ...);
    if (room > static_cast<size_t>(m_end - m_at)) MakeRoom(room);
    char* at = m_at;
    ((at = Put(pieces, at)), ...);
    m_at = at;
  }

  void WriteDeclaration(Namespace space) {
    const std::string_view prefix = PrefixOf(space);
    Write(prefix.empty() ? " xmlns"sv : " xmlns:"sv, prefix, R"(=")"sv, UriOf(space), '"');
  }

  void Flush() {
    m_sink(BytesOf(std::string_view(m_buffer.data(), m_at)));
    Rewind();
  }

 private:
  void Rewind() {
    m_at = m_buffer.data();
    m_end = m_at + m_buffer.size();
  }

  void MakeRoom(size_t room) {
    Flush();
    if (room > m_buffer.size()) {
      m_buffer.resize(room);
      Rewind();
    }
  }

  const ByteSink& m_sink;
  std::vector<char>& m_buffer;
  char* m_at = nullptr;  // where the next piece goes
  char* m_end = nullptr;
};

bool XmlSerializer::Scope::Add(Namespace space) {
  if (space == Namespace::Xml || space == m_default) return false;
  const uint32_t bit = uint32_t{1} << ToIndex(space);
  if ((m_prefixed & bit) != 0) return false;
  if (PrefixOf(space).empty()) {
    m_default = space;
  } else {
    m_prefixed |= bit;
  }
  return true;
}

XmlSerializer::XmlSerializer(const XmlTree& tree, XmlTree::Ref root,
                             std::vector<Namespace> declared)
    : m_tree(tree),
      m_root(root),
      m_declared(std::move(declared)),
      m_elements(kElementCount),
      m_attributes(kAttributeCount) {}

// Made anew only when the name is new to the part, or was last written in another namespace. The
// tree holds only names of the tables.
inline const XmlSerializer::Markup& XmlSerializer::MarkupOf(ElementId id) {
  Markup& markup = m_elements[ToIndex(ElementOf(id))];
  if (markup.size == 0 || markup.space != NamespaceOf(id)) [[unlikely]] {
    markup = MakeMarkup(NamespaceOf(id), NameOf(ElementOf(id)), {}, ">");
  }
  return markup;
}

inline const XmlSerializer::Markup& XmlSerializer::MarkupOf(Namespace space, Attribute name) {
  Markup& markup = m_attributes[ToIndex(name)];
  if (markup.size == 0 || markup.space != space) [[unlikely]] {
    markup = MakeMarkup(space, NameOf(name), " ", R"(=")");
  }
  return markup;
}

void XmlSerializer::WriteUpToEndOf(XmlTree::Ref element, const ByteSink& sink) {
  Output out(sink, m_buffer);
  if (m_open.empty()) {
    out.Write(kDeclaration);
    Open(m_root, Scope(), out);
  } else {
    m_open.back().nextChild = m_tree.NodeAt(m_open.back().ref).firstChild;
  }

  while (!m_open.empty()) {
    OpenElement& parent = m_open.back();
    if (parent.nextChild != XmlTree::kNone) {
      const XmlTree::Ref child = parent.nextChild;
      parent.nextChild = m_tree.NodeAt(child).nextSibling;
      if (!m_tree.NodeAt(child).dropped) Open(child, parent.scope, out);
    } else if (parent.ref != element) {
      Close(out);
    } else {
      break;
    }
  }
  out.Flush();
}

// Writes the start tag and the text; an element without children is finished at once.
void XmlSerializer::Open(XmlTree::Ref ref, Scope scope, Output& out) {
  const XmlTree::Node& node = m_tree.NodeAt(ref);
  const ElementId id = node.id;
  const PaddedText name = TextOf(MarkupOf(id));
  const PaddedText startTag{name.data, name.size - 1};
  const PaddedText lineBreak =
      ref == m_root ? PaddedText{kNewLine.data(), 0} : LineBreak(m_open.size());
  out.Write(lineBreak, '<', startTag);
  if (scope.Add(NamespaceOf(id))) out.WriteDeclaration(NamespaceOf(id));
  if (ref == m_root) WriteNamespaceDeclarations(scope, out);
  const std::string_view text = WriteAttributes(node, scope, out);

  if (node.lastChild != XmlTree::kNone) {
    out.Write('>', text);
    m_open.push_back({ref, id, scope, node.firstChild});
  } else if (text.empty()) {
    out.Write('/', '>');
  } else {
    out.Write('>', text, '<', '/', name);
  }
}

void XmlSerializer::Close(Output& out) {
  const PaddedText name = TextOf(MarkupOf(m_open.back().id));
  m_open.pop_back();
  out.Write(LineBreak(m_open.size()), '<', '/', name);
}

void XmlSerializer::WriteNamespaceDeclarations(Scope& scope, Output& out) const {
  for (const Namespace space : m_declared) {
    if (!PrefixOf(space).empty() && scope.Add(space)) out.WriteDeclaration(space);
  }
}

// Returns the element's text, which is kept among them.
std::string_view XmlSerializer::WriteAttributes(const XmlTree::Node& node, Scope& scope,
                                                Output& out) {
  std::string_view text;
  for (XmlTree::Ref ref = node.firstValue; ref != XmlTree::kNone;) {
    const XmlTree::Value& value = m_tree.ValueAt(ref);
    if (value.name == XmlTree::kText) {
      text = value.Bytes();
    } else {
      if (value.space != Namespace::None && scope.Add(value.space)) {
        out.WriteDeclaration(value.space);
      }
      out.Write(TextOf(MarkupOf(value.space, value.name)), value.Bytes(), '"');
    }
    ref = value.next;
  }
  return text;
}

// Once for each name of a part, and so kept apart from the writing.
[[gnu::noinline]] XmlSerializer::Markup XmlSerializer::MakeMarkup(Namespace space,
                                                                  std::string_view local,
                                                                  std::string_view before,
                                                                  std::string_view after) {
  // The longest is that of an attribute: a blank, the prefix, ':', the name, '=' and '"'.
  static_assert(Markup::kRoom >= kCopyRoom &&
                Markup::kRoom >=
                    kLongestPrefix + kLongestName + std::string_view(R"( :=")").size());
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
