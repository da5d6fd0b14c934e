#include "xml/sax_parser.h"

#include <utility>

namespace zq {

void SaxParser::ParsePart(const XmlEvents& events, ElementHandler root) {
  Require(m_inHand == nullptr, FilterError::Internal);
  if (events.Empty() || !root) return;

  // A handler may drop the events it was called for.
  const XmlEvents part = events;  // NOLINT(performance-unnecessary-copy-initialization)
  m_root = part.Root();
  m_characters = {};
  m_alternate = Alternate::Outside;
  if (m_frames.empty()) m_frames.resize(kFramesAhead);
  ElementFrame& whole = m_frames.front();
  whole = {};
  whole.behind = m_root.Next();
  whole.child = root;
  m_inHand = m_frames.data();
  try {
    Dispatch();
  } catch (...) {
    m_inHand = nullptr;
    throw;
  }
  m_inHand = nullptr;
}

Element SaxParser::ParentElementSkippingMc() const {
  for (const ElementFrame* frame = m_inHand; frame != m_frames.data();) {
    --frame;
    if (NamespaceOf(frame->id) != Namespace::Compatibility) return ElementOf(frame->id);
  }
  return Element::Unknown;
}

uint32_t SaxParser::ElementIndex() const {
  return static_cast<uint32_t>(m_inHand->element.Start() - m_root.Start()) + 1;
}

// One loop for the whole part, so that an element costs no call of its own beyond its handlers.
// `depth` is that of the innermost element whose children are being dispatched, 0 for the part.
void SaxParser::Dispatch() {
  size_t depth = 0;
  TapeRecord at = m_root;
  for (;;) {
    ElementFrame& open = m_frames[depth];
    if (at == open.behind) {
      if (depth == 0) return;
      // Its children are done: the innermost open element is in hand again, for its end handler.
      --depth;
      m_inHand = &open;
      m_attr.Clear();
      if (open.end) open.end();
      continue;
    }
    if (at.Head().kind != RecordKind::Element) {
      at = at.Next();
      continue;
    }

    ElementFrame& frame = OpenFrame(depth + 1, at);
    if (NamespaceOf(frame.id) == Namespace::Compatibility) {
      OnMcElement();
    } else {
      Parent().child();
    }
    if (m_characters) GiveTextToCharactersHandler();
    if (frame.child) {
      ++depth;
      at = at.FirstInside();
    } else {
      // With no children to dispatch, the element ends here and now.
      m_attr.Clear();
      if (frame.end) frame.end();
      at = frame.behind;
    }
  }
}

// Puts the element in hand into the frame of its depth, and binds the attributes to it.
SaxParser::ElementFrame& SaxParser::OpenFrame(size_t depth, TapeRecord element) {
  if (depth == m_frames.size()) m_frames.resize(depth + kFramesAhead);
  ElementFrame& frame = m_frames[depth];
  const RecordHead head = element.Head();
  frame = {
      element, element.Next(), MakeElementId(Namespace{head.space}, Element{head.name}), {}, {}};
  m_inHand = &frame;
  m_attr.Init(element, frame.behind);
  return frame;
}

bool SaxParser::HoldsText() const {
  bool found = false;
  ForEachText(m_inHand->element, [&](TapeRecord /*text*/) { found = true; });
  return found;
}

// In document order, the text of descendants too: a child skipped, or left off the tape, does not
// take its text away from the element around it.
template <class Action>
void SaxParser::ForEachText(TapeRecord element, Action action) {
  const TapeRecord end = element.Next();
  for (TapeRecord at = element.FirstInside(); at != end;) {
    const RecordKind kind = at.Head().kind;
    if (kind == RecordKind::Text) action(at);
    at = kind == RecordKind::Element ? at.FirstInside() : at.Next();
  }
}

// A handler that reads characters skips the children of its element, so no other handler runs
// before that element ends. Its whole text, given in one go right after the handler, is therefore
// what the handler would have seen had it come piece by piece between the start and the end tag.
void SaxParser::GiveTextToCharactersHandler() {
  const CharactersHandler characters = std::exchange(m_characters, {});
  ForEachText(m_inHand->element, [&](TapeRecord text) {
    const std::string_view bytes = text.Utf8();
    if (bytes.size() > m_widenedRoom) {
      m_widened = std::make_unique_for_overwrite<char16_t[]>(bytes.size());
      m_widenedRoom = bytes.size();
    }
    characters({m_widened.get(), Widen(bytes, m_widened.get())});
  });
}

// Only the first fallback of the outermost alternate content is entered.
void SaxParser::OnMcElement() {
  if (Current() == mc::AlternateContent && m_alternate == Alternate::Outside) {
    m_alternate = Alternate::Open;
    KeepHandlerWithEnd(Handler<&SaxParser::OnEndAlternateContent>(this));
  } else if (Current() == mc::Fallback && m_alternate == Alternate::Open &&
             Parent().id == mc::AlternateContent) {
    m_alternate = Alternate::FallbackTaken;
    KeepHandlerWithRestore();
  }
}

}  // namespace zq
