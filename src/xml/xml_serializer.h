#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/byte_sink.h"
#include "xml/names.h"
#include "xml/xml_tree.h"

namespace zq {

// Writes the XML declaration and a tree, one element a line and indented with tabs. It walks with
// stacks of its own, so that any depth can be written, and so that it can pause.
class XmlSerializer {
 public:
  // The root declares the namespaces `declared` besides those that it uses.
  XmlSerializer(const XmlTree& tree, XmlTree::Ref root, std::vector<Namespace> declared)
      : m_tree(tree), m_root(root), m_declared(std::move(declared)) {}

  // Pauses before the end tag of `element`, which has children. Those that it has at the next call
  // are taken for new ones.
  void WriteUpToEndOf(XmlTree::Ref element, const ByteSink& sink);

  void WriteRest(const ByteSink& sink) { WriteUpToEndOf(XmlTree::kNone, sink); }

 private:
  class Output;

  // The namespaces that are declared for an element.
  class Scope {
   public:
    // False when `space` needs no declaration, or has one already.
    bool Add(Namespace space);

   private:
    uint32_t m_prefixed = 0;
    Namespace m_default = Namespace::None;
  };

  struct OpenElement {
    XmlTree::Ref ref = XmlTree::kNone;
    ElementId id{};
    Scope scope;
    size_t waitingOutside = 0;  // entries of m_waiting that are not its children
  };

  void Open(XmlTree::Ref ref, Scope scope, Output& out);
  void Close(Output& out);
  void QueueChildren(const XmlTree::Node& node);
  void WriteNamespaceDeclarations(Scope& scope, Output& out) const;
  std::string_view WriteAttributes(const XmlTree::Node& node, Scope& scope, Output& out) const;
  std::string_view NewLine() const;

  const XmlTree& m_tree;
  XmlTree::Ref m_root;
  std::vector<Namespace> m_declared;
  std::vector<OpenElement> m_open;
  std::vector<XmlTree::Ref> m_waiting;  // children still to be written, the next one last
  std::vector<char> m_buffer;           // for the pieces of one call
};

}  // namespace zq
