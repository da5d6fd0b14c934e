#include "xml/xml_serializer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/numbers.h"

namespace zq {
namespace {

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

// Gathers small pieces, so that the sink gets few and large ones.
class BufferedSink {
 public:
  explicit BufferedSink(const ByteSink& sink) : m_sink(sink) {}

  BufferedSink& operator<<(char byte) {
    if (m_used == m_buffer.size()) Flush();
    m_buffer[m_used++] = byte;
    return *this;
  }

  BufferedSink& operator<<(std::string_view text) {
    if (text.size() > m_buffer.size() - m_used) {
      Flush();
      m_sink(BytesOf(text));
    } else {
      m_used += text.copy(m_buffer.data() + m_used, text.size());
    }
    return *this;
  }

  void Flush() {
    m_sink(BytesOf(std::string_view(m_buffer.data(), m_used)));
    m_used = 0;
  }

 private:
  const ByteSink& m_sink;
  std::array<char, kBufferSize> m_buffer{};
  size_t m_used = 0;
};

// The namespaces that are declared for an element.
class Scope {
 public:
  // False when `space` needs no declaration, or has one already.
  bool Add(Namespace space) {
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

 private:
  uint32_t m_prefixed = 0;
  Namespace m_default = Namespace::None;
};

// Walks the tree with stacks of its own, so that any depth can be written.
class Serializer {
 public:
  Serializer(const XmlTree& tree, const ByteSink& sink) : m_tree(tree), m_out(sink) {}

  void WriteDocument(XmlTree::Ref root, std::span<const Namespace> declared) {
    m_out << kDeclaration;
    Open(root, Scope(), declared);
    while (!m_open.empty()) {
      if (m_waiting.size() == m_open.back().waitingOutside) {
        Close();
      } else {
        const XmlTree::Ref child = m_waiting.back();
        m_waiting.pop_back();
        StartLine();
        Open(child, m_open.back().scope, {});
      }
    }
    m_out.Flush();
  }

 private:
  struct OpenElement {
    ElementId id{};
    Scope scope;
    size_t waitingOutside = 0;  // entries of m_waiting that are not its children
  };

  // Writes the start tag and the text; an element without children is finished at once.
  void Open(XmlTree::Ref ref, Scope scope, std::span<const Namespace> declared) {
    const XmlTree::Node& node = m_tree.NodeAt(ref);
    const ElementId id = node.id;
    m_out << '<';
    WriteName(NamespaceOf(id), NameOf(ElementOf(id)));
    WriteNamespaceDeclarations(NamespaceOf(id), declared, scope);
    const std::string_view text = WriteAttributes(node, scope);

    if (node.lastChild != XmlTree::kNone) {
      m_out << '>' << text;
      m_open.push_back({id, scope, m_waiting.size()});
      QueueChildren(node);
    } else if (text.empty()) {
      m_out << "/>";
    } else {
      m_out << '>' << text;
      WriteEndTag(id);
    }
  }

  void Close() {
    const ElementId id = m_open.back().id;
    m_open.pop_back();
    StartLine();
    WriteEndTag(id);
  }

  void QueueChildren(const XmlTree::Node& node) {
    for (XmlTree::Ref ref = node.lastChild; ref != XmlTree::kNone;) {
      const XmlTree::Node& child = m_tree.NodeAt(ref);
      if (!child.dropped) m_waiting.push_back(ref);
      ref = child.previousSibling;
    }
  }

  // Returns the element's text, which is kept among them.
  std::string_view WriteAttributes(const XmlTree::Node& node, Scope& scope) {
    std::string_view text;
    for (XmlTree::Ref ref = node.firstValue; ref != XmlTree::kNone;) {
      const XmlTree::Value& value = m_tree.ValueAt(ref);
      if (value.name == XmlTree::kText) {
        text = value.Bytes();
      } else {
        if (value.space != Namespace::None) Declare(value.space, scope);
        m_out << ' ';
        WriteName(value.space, NameOf(value.name.Get()));
        m_out << "=\"" << value.Bytes() << '"';
      }
      ref = value.next;
    }
    return text;
  }

  void WriteNamespaceDeclarations(Namespace own, std::span<const Namespace> others, Scope& scope) {
    Declare(own, scope);
    for (const Namespace space : others) {
      if (!PrefixOf(space).empty()) Declare(space, scope);
    }
  }

  void Declare(Namespace space, Scope& scope) {
    if (!scope.Add(space)) return;
    const std::string_view prefix = PrefixOf(space);
    m_out << (prefix.empty() ? " xmlns" : " xmlns:") << prefix << "=\"" << UriOf(space) << '"';
  }

  void WriteName(Namespace space, std::string_view name) {
    const std::string_view prefix = PrefixOf(space);
    if (!prefix.empty()) m_out << prefix << ':';
    m_out << name;
  }

  void WriteEndTag(ElementId id) {
    m_out << "</";
    WriteName(NamespaceOf(id), NameOf(ElementOf(id)));
    m_out << '>';
  }

  void StartLine() {
    m_out << std::string_view(kNewLine.data(), std::min(1 + m_open.size(), kNewLine.size()));
  }

  const XmlTree& m_tree;
  BufferedSink m_out;
  std::vector<OpenElement> m_open;
  std::vector<XmlTree::Ref> m_waiting;  // children still to be written, the next one last
};

}  // namespace

void SerializeXml(const XmlTree& tree, XmlTree::Ref root, std::span<const Namespace> declared,
                  const ByteSink& sink) {
  Serializer(tree, sink).WriteDocument(root, declared);
}

}  // namespace zq
