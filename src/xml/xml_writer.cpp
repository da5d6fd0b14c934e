/*
 * Element handles only forward to the tree, which owns the nodes, while the document pairs that
 * tree with one serializer that keeps track of what is written. CreateRootElement comes first,
 * since both saves need the serializer it makes. SaveSoFar may then run again and again as the
 * last element grows, and SaveToStream ends the part.
 */
#include "xml/xml_writer.h"

namespace zq {

XmlElementNode XmlElementNode::LastChild() const {
  const XmlTree::Ref child = Tree().NodeAt(m_element).lastChild;
  return child == XmlTree::kNone ? XmlElementNode() : XmlElementNode(Tree(), m_element, child);
}

std::optional<std::string> XmlElementNode::Markup(std::optional<XmlSerializer>& renderer) const {
  if (!renderer || !renderer->Serializes(Tree())) renderer.emplace(Tree());
  return renderer->Render(m_element);
}

XmlElementNode XmlElementNode::AddCopy(ElementId id, std::string_view markup) const {
  XmlTree& tree = Tree();
  return {tree, m_element, tree.AddCopy(m_element, id, markup)};
}

XmlElementNode XmlElementNode::DropIfEmpty() const {
  if (LastChild() || m_parent == XmlTree::kNone) return *this;
  // A copy has no children in the tree, as its content is markup, so without this check it would
  // pass for empty and be dropped.
  if (Tree().NodeAt(m_element).kind == XmlTree::Kind::Copy) return *this;
  Tree().DropNode(m_parent, m_element);
  return {};
}

XmlElementNode XmlPartDocument::CreateRootElement(ElementId id,
                                                  std::initializer_list<Namespace> declared) {
  Require(!m_serializer, FilterError::Internal);
  const XmlTree::Ref root = m_tree.AddNode(XmlTree::kNone, id);
  m_serializer.emplace(m_tree, root, declared);
  return {m_tree, XmlTree::kNone, root};
}

void XmlPartDocument::SaveSoFar(XmlElementNode last, const ByteSink& stream) {
  Require(m_serializer && last.m_tree == &m_tree, FilterError::Internal);
  // Without children there is nothing to forget, so nothing is written and the start tag waits for
  // a later save.
  if (!last.LastChild()) return;
  m_serializer->WriteUpToEndOf(last.m_element, stream);
  m_tree.StartOverAt(last.m_element);
}

void XmlPartDocument::SaveToStream(const ByteSink& stream) {
  Require(m_serializer.has_value(), FilterError::Internal);
  m_serializer->WriteRest(stream);
}

}  // namespace zq
