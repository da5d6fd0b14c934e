#include "xml/xml_writer.h"

#include "frame/error.h"

namespace zq {

XmlTree& XmlElementNode::Tree() const {
  Require(m_tree != nullptr, FilterError::Internal);
  return *m_tree;
}

XmlElementNode XmlElementNode::AddChildElement(ElementId id) const {
  return {Tree(), m_element, Tree().AddNode(m_element, id)};
}

XmlElementNode XmlElementNode::AddValChild(ElementId id, const XmlValue& value) const {
  return AddChildElement(id).Set(Attribute::val, value);
}

XmlElementNode XmlElementNode::Set(Attribute name, const XmlValue& value) const {
  const bool qualified = NamespaceOf(Tree().NodeAt(m_element).id) == Namespace::Word;
  return Set(qualified ? Namespace::Word : Namespace::None, name, value);
}

XmlElementNode XmlElementNode::Set(Namespace space, Attribute name, const XmlValue& value) const {
  XmlTree& tree = Tree();
  if (const auto* number = std::get_if<int64_t>(&value.Get())) {
    tree.SetNumber(m_element, space, name, *number);
  } else if (const auto* listed = std::get_if<XmlValue::Listed>(&value.Get())) {
    tree.SetPlainValue(m_element, space, name, listed->text);
  } else if (const auto* ascii = std::get_if<std::string_view>(&value.Get())) {
    tree.SetValue(m_element, space, name, *ascii);
  } else {
    tree.SetValue(m_element, space, name, std::get<std::u16string_view>(value.Get()));
  }
  return *this;
}

XmlElementNode XmlElementNode::SetText(const XmlValue& text) const {
  return Set(Namespace::None, XmlTree::kText, text);
}

XmlElementNode XmlElementNode::LastChild() const {
  const XmlTree::Ref child = Tree().NodeAt(m_element).lastChild;
  return child == XmlTree::kNone ? XmlElementNode() : XmlElementNode(Tree(), m_element, child);
}

XmlElementNode XmlElementNode::DropIfEmpty() const {
  if (LastChild() || m_parent == XmlTree::kNone) return *this;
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
  if (!last.LastChild()) return;
  m_serializer->WriteUpToEndOf(last.m_element, stream);
  m_tree.StartOverAt(last.m_element);
}

void XmlPartDocument::SaveToStream(const ByteSink& stream) const {
  Require(m_serializer.has_value(), FilterError::Internal);
  XmlSerializer(*m_serializer).WriteRest(stream);
}

}  // namespace zq
