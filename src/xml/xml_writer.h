// Builds an XML part as a tree and saves it as indented UTF-8.
//
//   const XmlElementNode pPr = p.AddChildElement(w::pPr);
//   pPr.AddValChild(w::pStyle, styleId);
//   pPr.AddChildElement(w::ind).Set(Attribute::left, 720).Set(Attribute::hanging, 360);
//   pPr.DropIfEmpty();
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "frame/byte_sink.h"
#include "frame/error.h"
#include "xml/names.h"
#include "xml/value_lists.h"
#include "xml/xml_serializer.h"
#include "xml/xml_tree.h"

namespace zq {

// The texts of a value list as the tree copies them: bytes, each in a slot that is at least as
// long as the tree reads.
template <class Enum>
struct PlainTexts {
  static constexpr const auto& kTexts = ValueList<Enum>::kTexts;
  static constexpr size_t kSlot = [] {
    size_t longest = XmlTree::kPlainRoom;
    for (const std::u16string_view text : kTexts) longest = std::max(longest, text.size());
    return longest;
  }();
  static constexpr auto kSlots = [] {
    std::array<std::array<char, kSlot>, kTexts.size()> slots{};
    for (size_t index = 0; index < kTexts.size(); ++index) {
      std::ranges::transform(kTexts[index], slots[index].begin(),
                             [](char16_t unit) { return static_cast<char>(unit); });
    }
    return slots;
  }();

  static XmlTree::PlainText Of(Enum value) {
    const auto index = static_cast<size_t>(value);
    return {kSlots.at(index).data(), kTexts[index].size()};
  }
};

// What an attribute or a text may be given as. It only views a text: use it as a parameter.
class XmlValue {
 public:
  // A text of a value list.
  struct Listed {
    XmlTree::PlainText text;
  };
  using Content = std::variant<std::string_view, std::u16string_view, int64_t, Listed>;

  // ASCII; any other byte stands for the character of the same value.
  XmlValue(const std::convertible_to<std::string_view> auto& text)
      : m_content(std::string_view(text)) {}
  XmlValue(const std::convertible_to<std::u16string_view> auto& text)
      : m_content(std::u16string_view(text)) {}

  // In decimal; a bool is 1 or 0.
  XmlValue(std::integral auto number) : m_content(static_cast<int64_t>(number)) {}

  // A text that stands for itself in markup, which is copied and not escaped.
  explicit XmlValue(XmlTree::PlainText text) : m_content(Listed{text}) {}

  // The texts of a value list stand for themselves in markup, so they are not escaped.
  template <class Enum>
  requires requires { ValueList<Enum>::kTexts; }
  XmlValue(Enum value) : m_content(Listed{PlainTexts<Enum>::Of(value)}) {
    static_assert(std::ranges::all_of(ValueList<Enum>::kTexts, [](std::u16string_view text) {
      return std::ranges::all_of(text, XmlTree::IsPlain);
    }));
  }

  const Content& Get() const { return m_content; }

 private:
  Content m_content;
};

// A handle to an element, passed by value and valid as long as its document. Using a null handle
// is an internal error. Children, attributes and text may be added in any order and at any time.
class XmlElementNode {
 public:
  XmlElementNode() = default;

  explicit operator bool() const { return m_tree != nullptr; }
  bool operator==(const XmlElementNode&) const = default;

  // Both return the child. The second gives it a `val` attribute: <w:sz w:val="24"/>.
  XmlElementNode AddChildElement(ElementId id) const;
  XmlElementNode AddValChild(ElementId id, const XmlValue& value) const;

  // Sets or replaces an attribute and returns this element. Unless a namespace is given, the
  // attributes of a w: element are in that namespace and those of other elements in none.
  XmlElementNode Set(Attribute name, const XmlValue& value) const;
  XmlElementNode Set(Namespace space, Attribute name, const XmlValue& value) const;

  // Sets or replaces the text and returns this element.
  XmlElementNode SetText(const XmlValue& text) const;

  // Null for an element without children.
  XmlElementNode LastChild() const;

  // The root's is 0.
  size_t Depth() const { return Tree().NodeAt(m_element).depth; }

  // What the part writes for this element, from its start tag to its end, so that AddCopy can write
  // a like one at the same depth for a fraction of the work. None when the element needs a
  // namespace declaration, or when one of its texts has a line break. `renderer` is made for the
  // tree when it has none for it, and is best kept for the next elements.
  std::optional<std::string> Markup(std::optional<XmlSerializer>& renderer) const;

  // A child with nothing of its own, that is written as `markup`: what Markup gave for an element
  // of the same name at the child's depth.
  XmlElementNode AddCopy(ElementId id, std::string_view markup) const;

  // Removes an element without children, whatever its attributes and text, and returns null.
  // Returns any other element, a copy, and the root, as it is.
  XmlElementNode DropIfEmpty() const;

 private:
  friend class XmlPartDocument;

  XmlElementNode(XmlTree& tree, XmlTree::Ref parent, XmlTree::Ref element)
      : m_tree(&tree), m_parent(parent), m_element(element) {}

  XmlTree& Tree() const {
    Require(m_tree != nullptr, FilterError::Internal);
    return *m_tree;
  }

  // The namespace that attributes of an element take unless they are given one.
  static Namespace AttributeSpaceOf(ElementId id) {
    return NamespaceOf(id) == Namespace::Word ? Namespace::Word : Namespace::None;
  }

  XmlTree* m_tree = nullptr;
  XmlTree::Ref m_parent = XmlTree::kNone;
  XmlTree::Ref m_element = XmlTree::kNone;
};

// These are defined here, as writers call them for nearly every element and attribute: where the
// kind of a value is known at the call, only the tree's store for that kind is called.

inline XmlElementNode XmlElementNode::AddChildElement(ElementId id) const {
  XmlTree& tree = Tree();
  return {tree, m_element, tree.AddNode(m_element, id)};
}

inline XmlElementNode XmlElementNode::AddValChild(ElementId id, const XmlValue& value) const {
  return AddChildElement(id).Set(AttributeSpaceOf(id), Attribute::val, value);
}

inline XmlElementNode XmlElementNode::Set(Attribute name, const XmlValue& value) const {
  return Set(AttributeSpaceOf(Tree().NodeAt(m_element).id), name, value);
}

inline XmlElementNode XmlElementNode::Set(Namespace space, Attribute name,
                                          const XmlValue& value) const {
  XmlTree& tree = Tree();
  const XmlValue::Content& content = value.Get();
  if (const auto* number = std::get_if<int64_t>(&content)) {
    tree.SetNumber(m_element, space, name, *number);
  } else if (const auto* listed = std::get_if<XmlValue::Listed>(&content)) {
    tree.SetPlainValue(m_element, space, name, listed->text);
  } else if (const auto* ascii = std::get_if<std::string_view>(&content)) {
    tree.SetValue(m_element, space, name, *ascii);
  } else {
    tree.SetValue(m_element, space, name, std::get<std::u16string_view>(content));
  }
  return *this;
}

inline XmlElementNode XmlElementNode::SetText(const XmlValue& text) const {
  return Set(Namespace::None, XmlTree::kText, text);
}

// One XML part. What is saved is always well-formed: characters that XML forbids are dropped, and
// a lone surrogate becomes U+FFFD.
class XmlPartDocument {
 public:
  XmlPartDocument() = default;
  XmlPartDocument(const XmlPartDocument&) = delete;
  XmlPartDocument& operator=(const XmlPartDocument&) = delete;

  // Only once. The root declares its own namespace and those of `declared` that have a prefix; any
  // other is declared by each outermost element that uses it.
  XmlElementNode CreateRootElement(ElementId id, std::initializer_list<Namespace> declared = {});

  // Saves all that comes before the end tag of `last`, the element that the document ends with, and
  // forgets it. From then on that is the only valid handle, and it only takes more children.
  void SaveSoFar(XmlElementNode last, const ByteSink& stream);

  // Gives the bytes that are not saved yet to `stream`, piece by piece, as the last save. It writes
  // with the document's own serializer, as a copy of its tables of names costs more than a small
  // part; so a second call writes the whole tree again from its root, which is right only when
  // nothing was saved before it.
  void SaveToStream(const ByteSink& stream);

 private:
  XmlTree m_tree;
  std::optional<XmlSerializer> m_serializer;  // once there is a root
};

}  // namespace zq
