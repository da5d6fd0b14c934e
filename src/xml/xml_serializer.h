#pragma once

#include <array>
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
  XmlSerializer(const XmlTree& tree, XmlTree::Ref root, std::vector<Namespace> declared);

  // Pauses before the end tag of `element`, which has children. Those that it has at the next call
  // are taken for new ones.
  void WriteUpToEndOf(XmlTree::Ref element, const ByteSink& sink);

  void WriteRest(const ByteSink& sink) { WriteUpToEndOf(XmlTree::kNone, sink); }

 private:
  class Output;

  // The markup of a name: "w:tblW>" for an element, of which a start tag takes all but the '>',
  // and ` w:val="` for an attribute. The whole room is copied, and `size` bytes of it count.
  struct Markup {
    static constexpr size_t kRoom = 48;
    std::array<char, kRoom> text{};
    uint8_t size = 0;  // none yet
    Namespace space = Namespace::None;
  };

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
    XmlTree::Ref nextChild = XmlTree::kNone;  // to be written, unless it is dropped
  };

  void Open(XmlTree::Ref ref, Scope scope, Output& out);
  void Close(Output& out);
  void WriteNamespaceDeclarations(Scope& scope, Output& out) const;
  std::string_view WriteAttributes(const XmlTree::Node& node, Scope& scope, Output& out);

  // Each name is put together once per part, when it is first written, as its pieces cost more to
  // copy one by one than the whole.
  const Markup& MarkupOf(ElementId id);
  const Markup& MarkupOf(Namespace space, Attribute name);
  static Markup MakeMarkup(Namespace space, std::string_view local, std::string_view before,
                           std::string_view after);

  const XmlTree& m_tree;
  XmlTree::Ref m_root;
  std::vector<Namespace> m_declared;
  std::vector<OpenElement> m_open;
  std::vector<char> m_buffer;      // for the pieces of one call
  std::vector<Markup> m_elements;  // by the index of the name, for the namespace last used
  std::vector<Markup> m_attributes;
};

}  // namespace zq
