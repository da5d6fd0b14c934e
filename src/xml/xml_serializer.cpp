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

// A line break and the deepest indentation.
constexpr auto kNewLine = [] {
  std::array<char, 1 + kMaxIndentation> text{};
  text.fill('\t');
  text.front() = '\n';
  return text;
}();

struct PrefixedName {
  explicit PrefixedName(ElementId id)
      : prefix(PrefixOf(NamespaceOf(id))), local(NameOf(ElementOf(id))) {}
  PrefixedName(Namespace space, Attribute name) : prefix(PrefixOf(space)), local(NameOf(name)) {}

  std::string_view prefix;
  std::string_view local;
};

// The pieces that markup is made of: the room that each needs, and how it is put there.
size_t RoomFor(char /*byte*/) { return 1; }
size_t RoomFor(std::string_view text) { return text.size(); }
size_t RoomFor(const PrefixedName& name) { return name.prefix.size() + 1 + name.local.size(); }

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

[[gnu::always_inline]] inline char* Put(const PrefixedName& name, char* at) {
  if (!name.prefix.empty()) at = Put(':', Put(name.prefix, at));
  return Put(name.local, at);
}

}  // namespace

// Gathers small pieces, so that the sink gets few and large ones.
class XmlSerializer::Output {
 public:
  // The buffer is kept from call to call, as a part may be written in thousands of calls.
  Output(const ByteSink& sink, std::vector<char>& buffer) : m_sink(sink), m_buffer(buffer) {
    if (m_buffer.empty()) m_buffer.resize(kBufferSize);
  }

  template <class... Pieces>
  [[gnu::always_inline]] void Write(const Pieces&... pieces) {
    const size_t room = (RoomFor(pieces) + ...);
    if (room > m_buffer.size() - m_used) MakeRoom(room);
    char* at = m_buffer.data() + m_used;
    ((at = Put(pieces, at)), ...);
    m_used = at - m_buffer.data();
  }

  void WriteDeclaration(Namespace space) {
    const std::string_view prefix = PrefixOf(space);
    Write(prefix.empty() ? " xmlns"sv : " xmlns:"sv, prefix, R"(=")"sv, UriOf(space), '"');
  }

  void Flush() { m_sink(BytesOf(std::string_view(m_buffer.data(), std::exchange(m_used, 0)))); }

 private:
  void MakeRoom(size_t room) {
    Flush();
    if (room > m_buffer.size()) m_buffer.resize(room);
  }

  const ByteSink& m_sink;
  std::vector<char>& m_buffer;
  size_t m_used = 0;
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

void XmlSerializer::WriteUpToEndOf(XmlTree::Ref element, const ByteSink& sink) {
  Output out(sink, m_buffer);
  if (m_open.empty()) {
    out.Write(kDeclaration);
    Open(m_root, Scope(), out);
  } else {
    QueueChildren(m_tree.NodeAt(m_open.back().ref));
  }

  while (!m_open.empty()) {
    if (m_waiting.size() != m_open.back().waitingOutside) {
      const XmlTree::Ref child = m_waiting.back();
      m_waiting.pop_back();
      Open(child, m_open.back().scope, out);
    } else if (m_open.back().ref != element) {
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
  const PrefixedName name(id);
  out.Write(ref == m_root ? ""sv : NewLine(), '<', name);
  if (scope.Add(NamespaceOf(id))) out.WriteDeclaration(NamespaceOf(id));
  if (ref == m_root) WriteNamespaceDeclarations(scope, out);
  const std::string_view text = WriteAttributes(node, scope, out);

  if (node.lastChild != XmlTree::kNone) {
    out.Write('>', text);
    m_open.push_back({ref, id, scope, m_waiting.size()});
    QueueChildren(node);
  } else if (text.empty()) {
    out.Write('/', '>');
  } else {
    out.Write('>', text, '<', '/', name, '>');
  }
}

void XmlSerializer::Close(Output& out) {
  const PrefixedName name(m_open.back().id);
  m_open.pop_back();
  out.Write(NewLine(), '<', '/', name, '>');
}

void XmlSerializer::QueueChildren(const XmlTree::Node& node) {
  for (XmlTree::Ref ref = node.lastChild; ref != XmlTree::kNone;) {
    const XmlTree::Node& child = m_tree.NodeAt(ref);
    if (!child.dropped) m_waiting.push_back(ref);
    ref = child.previousSibling;
  }
}

void XmlSerializer::WriteNamespaceDeclarations(Scope& scope, Output& out) const {
  for (const Namespace space : m_declared) {
    if (!PrefixOf(space).empty() && scope.Add(space)) out.WriteDeclaration(space);
  }
}

// Returns the element's text, which is kept among them.
std::string_view XmlSerializer::WriteAttributes(const XmlTree::Node& node, Scope& scope,
                                                Output& out) const {
  std::string_view text;
  for (XmlTree::Ref ref = node.firstValue; ref != XmlTree::kNone;) {
    const XmlTree::Value& value = m_tree.ValueAt(ref);
    if (value.name == XmlTree::kText) {
      text = value.Bytes();
    } else {
      if (value.space != Namespace::None && scope.Add(value.space)) {
        out.WriteDeclaration(value.space);
      }
      out.Write(' ', PrefixedName(value.space, value.name), '=', '"', value.Bytes(), '"');
    }
    ref = value.next;
  }
  return text;
}

std::string_view XmlSerializer::NewLine() const {
  return {kNewLine.data(), std::min(1 + m_open.size(), kNewLine.size())};
}

}  // namespace zq
