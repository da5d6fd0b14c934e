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
  // ends. Either way its ancestors are the open frames. Only while a part is being parsed.
  ElementId Current() const { return m_inHand->id; }
  Element ParentElementSkippingMc() const;

  // Not 0, different for every element of a part, and the same in every pass over it.
  uint32_t ElementIndex() const;

  // Only while the element's own handler runs.
  AttrIter& Attributes() {
    // Bound when first asked for, since most handlers read none.
    if (m_attrOf != m_inHand->element) {
      m_attrOf = m_inHand->element;
      m_attr.Init(m_attrOf, m_inHand->behind);
    }
    return m_attr;
  }

  // What a handler may install for the element in hand. `end` runs at its end tag.
  void PushElementHandler(ElementHandler child) { SetElementHandlers(child, {}); }
  void SetElementHandlers(ElementHandler child, ElementHandler end) {
    m_inHand->child = child;
    m_inHand->end = end;
  }
  void IgnoreChildElements(ElementHandler end) { SetElementHandlers({}, end); }

  // The children go to the handler that was given the element in hand.
  void KeepHandlerWithEnd(ElementHandler end) { SetElementHandlers(Parent().child, end); }
  void KeepHandlerWithRestore() { KeepHandlerWithEnd({}); }

  // Skips the children of the element in hand and gives its text to `characters`, in any number of
  // pieces, none of them empty. The text of its descendants is its text too. Install nothing after
  // this: the text is handed over as soon as the handler returns.
  void ReadCharacters(CharactersHandler characters, ElementHandler end = {}) {
    m_characters = characters;
    ReadUtf8Characters(Utf8TextHandler<&SaxParser::WidenForCharactersHandler>(this), end);
  }
  // The same, with each piece as it was read, for a handler that widens the text straight into
  // the place where it keeps it.
  void ReadUtf8Characters(Utf8CharactersHandler characters, ElementHandler end = {}) {
    IgnoreChildElements(end);
    m_utf8Characters = characters;
  }

  // Whether the element in hand or one inside it has text, for a handler that needs no more.
  bool HoldsText() const;

  // A copy of the element in hand and its subtree, which can be parsed later as a part of its own.
  XmlEvents RecordElement() const { return XmlEvents(m_inHand->element); }

 private:
  struct ElementFrame {
    TapeRecord element;
    TapeRecord behind;  // where the element's records end
    ElementId id = MakeElementId(Namespace::None, Element::Unknown);
    ElementHandler child;
    ElementHandler end;
  };

  // Frames are added this many at a time, as deeper elements come.
  static constexpr size_t kFramesAhead = 16;

  const ElementFrame& Parent() const { return m_inHand[-1]; }
  void Dispatch();
  void EndPart();
  // Makes sure that there is a frame beyond the innermost open one. Returns where the innermost
  // open one is now, since the frames may have moved.
  ElementFrame* WithFrameBeyond(ElementFrame* open) {
    return open + 1 == m_frames.data() + m_frames.size() ? AddFrames(open) : open;
  }
  ElementFrame* AddFrames(ElementFrame* open);
  template <class Action>
  static void ForEachText(TapeRecord element, Action action);
  void GiveTextToCharactersHandler();
  void WidenForCharactersHandler(std::string_view text);
  void OnMcElement();
  void OnEndAlternateContent() { m_alternate = Alternate::Outside; }
  // An end handler is given no attributes.
  void UnbindAttributes() {
    m_attrOf = m_inHand->element;
    m_attr.Clear();
  }

  enum class Alternate : uint8_t { Outside, Open, FallbackTaken };

  // By depth: the first stands for the part itself and holds the root handler, and the element at
  // each depth is written into its frame where it starts, so that keeping it open for its children
  // copies nothing. The frames are reused from part to part.
  std::vector<ElementFrame> m_frames;
  // The frame of the element in hand; those below it are its ancestors. Null between parts.
  ElementFrame* m_inHand = nullptr;
  TapeRecord m_root;
  AttrIter m_attr;
  TapeRecord m_attrOf;  // the element that the cursor was bound to
  // Whoever reads the text of the element in hand is given it in UTF-8, and a handler that takes
  // it widened is reached through WidenForCharactersHandler.
  Utf8CharactersHandler m_utf8Characters;
  CharactersHandler m_characters;
  std::unique_ptr<char16_t[]> m_widened;  // the text that the characters handler is given
  size_t m_widenedRoom = 0;
  Alternate m_alternate = Alternate::Outside;
};

}  // namespace zq
