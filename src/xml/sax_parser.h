#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "xml/attr_iter.h"
#include "xml/element_handler.h"
#include "xml/names.h"
#include "xml/xml_events.h"

namespace zq {

// Hands each element to the handler that its parent installed. An element whose handler installs
// nothing is skipped with its subtree; so is one of a foreign namespace. Of alternate content only
// the fallback is seen, as if it stood in the parent.
class SaxParser {
 public:
  // Gives the root element to `root`. One part at a time: a nested call is an internal error.
  void ParsePart(const XmlEvents& events, ElementHandler root);

  // The element in hand: in a handler the element it was given, in an end handler the element that
  // ends. Either way its ancestors are the open frames.
  ElementId Current() const { return m_current.id; }
  Element ParentElementSkippingMc() const;

  // Not 0, different for every element of a part, and the same in every pass over it.
  uint32_t ElementIndex() const;

  // Only while the element's own handler runs.
  AttrIter& Attributes() { return m_attr; }

  // What a handler may install for the element in hand. `end` runs at its end tag.
  void PushElementHandler(ElementHandler child) { SetElementHandlers(child, {}); }
  void SetElementHandlers(ElementHandler child, ElementHandler end) {
    m_current.child = child;
    m_current.end = end;
  }
  void IgnoreChildElements(ElementHandler end) { SetElementHandlers({}, end); }

  // The children go to the handler that was given the element in hand.
  void KeepHandlerWithEnd(ElementHandler end) {
    SetElementHandlers(m_elementFrames.back().child, end);
  }
  void KeepHandlerWithRestore() { KeepHandlerWithEnd({}); }

  // Skips the children of the element in hand and gives its text to `characters`, in any number of
  // pieces, none of them empty. The text of its descendants is its text too. Install nothing after
  // this: the text is handed over as soon as the handler returns.
  void ReadCharacters(CharactersHandler characters, ElementHandler end = {}) {
    IgnoreChildElements(end);
    m_characters = characters;
  }

  // Whether the element in hand or one inside it has text, for a handler that needs no more.
  bool HoldsText() const;

  // A copy of the element in hand and its subtree, which can be parsed later as a part of its own.
  XmlEvents RecordElement() const { return XmlEvents(m_current.element); }

 private:
  struct ElementFrame {
    TapeRecord element;
    ElementId id = MakeElementId(Namespace::None, Element::Unknown);
    ElementHandler child;
    ElementHandler end;
  };

  void Dispatch();
  TapeRecord StartElement(TapeRecord element);
  void EndInnermostFrame();
  void EndElement();
  template <class Action>
  static void ForEachText(TapeRecord element, Action action);
  void GiveTextToCharactersHandler();
  void OnMcElement();
  void OnEndAlternateContent() { m_alternate = Alternate::Outside; }

  enum class Alternate : uint8_t { Outside, Open, FallbackTaken };

  // The open elements whose children are being dispatched, outermost first: the ancestors of the
  // element in hand. The first stands for the part itself and holds the root handler. Empty between
  // parts.
  std::vector<ElementFrame> m_elementFrames;
  // The element in hand is not among the frames while its handler runs. It becomes the innermost
  // frame only if its handler installed one for its children, and leaves the frames again before
  // its end handler runs.
  ElementFrame m_current;
  TapeRecord m_root;
  AttrIter m_attr;
  CharactersHandler m_characters;
  std::unique_ptr<char16_t[]> m_widened;  // the text that the characters handler is given
  size_t m_widenedRoom = 0;
  Alternate m_alternate = Alternate::Outside;
};

}  // namespace zq
