#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/byte_sink.h"
#include "frame/numbers.h"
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

  // One that only renders elements of `tree`, one at a time. Its tables of names and its buffer
  // serve every element that it renders, as making them costs many times the rendering of one.
  explicit XmlSerializer(const XmlTree& tree);

  bool Serializes(const XmlTree& tree) const { return &m_tree == &tree; }

  // What the part would write for `element` at its depth, from its start tag to its end, when the
  // namespace of its name is already declared around it and nothing in it needs a declaration. Its
  // texts have no line breaks of their own, so that the indentation can be moved.
  std::optional<std::string> Render(XmlTree::Ref element);

 private:
  class Drain;
  class Output;

  // The markup of a name: "<w:tblW>" for an element, of which a start tag takes all but the '>'
  // and an end tag all but the '<', and ` w:val="` for an attribute. A fixed part of the room is
  // copied whole, and `size` bytes of it count. An entry takes 64 bytes, so that finding one is a
  // shift.
  struct Markup {
    static constexpr size_t kRoom = 60;
    static constexpr Namespace kNoSpace{INT16_MIN};
    std::array<char, kRoom> text{};
    uint8_t size = 0;
    Namespace space = kNoSpace;  // of the name that it was made for
  };

  // The namespaces that a start tag need not declare: those that it or an outer element declared,
  // the default one, and those never declared (xml, and none at all).
  class Scope {
   public:
    // False when `space` needs no declaration; otherwise it has one from now on.
    bool Add(Namespace space) { return (m_known & BitOf(space)) == 0 && Declare(space); }

   private:
    static constexpr uint32_t BitOf(Namespace space) {
      return uint32_t{1} << (ToIndex(space) - ToIndex(Namespace::None));
    }
    static uint32_t UnprefixedBits();
    bool Declare(Namespace space);

    uint32_t m_known = BitOf(Namespace::None) | BitOf(Namespace::Xml);
  };

  struct OpenElement {
    XmlTree::Ref ref = XmlTree::kNone;
    XmlTree::Ref nextChild = XmlTree::kNone;  // to be written, unless it is dropped
    Scope scope;
    ElementId id{};
  };

  void OpenRoot(Output& out);
  void Declare(Namespace space, Output& out);
  void WriteCopy(const XmlTree::Node& node, Output& out);
  void Open(XmlTree::Ref ref, const XmlTree::Node& node, Scope scope, Output& out);
  void FinishStartTag(XmlTree::Ref ref, const XmlTree::Node& node, const Markup& markup,
                      Scope scope, Output& out);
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
  bool m_isPart = true;        // or else single elements for Render, with no declaration line
  bool m_declaredAny = false;  // in the element being rendered
};

}  // namespace zq
