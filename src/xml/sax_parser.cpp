#include "xml/sax_parser.h"

#include <utility>

namespace zq {

void SaxParser::ParsePart(const XmlEvents& events, ElementHandler root) {
  Require(m_inHand == nullptr, FilterError::Internal);
  if (events.Empty() || !root) return;

  // A handler may drop the events it was called for.
  const XmlEvents part = events;  // NOLINT(performance-unnecessary-copy-initialization)
  m_root = part.Root();
  m_utf8Characters = {};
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
    EndPart();
    throw;
  }
  EndPart();
}

// The cursor is cleared only where a handler could read it, so once more here: it must not point
// into a tape that the caller may free.
void SaxParser::EndPart() {
  m_inHand = nullptr;
  m_attr.Clear();
  m_attrOf = {};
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
void SaxParser::Dispatch() {
  // The innermost element whose children are being dispatched; the first frame for the part.
  ElementFrame* open = m_frames.data();
  TapeRecord at = m_root;
  for (;;) {
    if (at == open->behind) {
      if (open == m_frames.data()) return;
      // Its children are done: the innermost open element is in hand again, for its end handler.
      ElementFrame& done = *open--;
      if (done.end) {
        m_inHand = &done;
        UnbindAttributes();
        done.end();
      }
      continue;
    }
    // Read before anything is written, so that the head is read once.
    const RecordHead head = at.Head();
    const TapeRecord behind = at.Next();
    if (head.kind != RecordKind::Element) {
      at = behind;
      continue;
    }

    ElementFrame& frame = open[1];
    frame.element = at;
    frame.behind = behind;
    frame.id = MakeElementId(Namespace{head.space}, Element{head.name});
    frame.child.Clear();
    frame.end.Clear();
    m_inHand = &frame;
    if (NamespaceOf(frame.id) == Namespace::Compatibility) {
      OnMcElement();
    } else {
      open->child();
    }
    if (frame.child) {
      open = WithFrameBeyond(&frame);
      at = at.FirstInside();
    } else {
      // With no children to dispatch, the element ends here and now. A handler that reads
      // characters installs nothing for the children, so its text is handed over only here.
      if (m_utf8Characters) GiveTextToCharactersHandler();
      if (frame.end) {
        UnbindAttributes();
        frame.end();
      }
      at = frame.behind;
    }
  }
}

// Returns where the innermost open frame is now.
SaxParser::ElementFrame* SaxParser::AddFrames(ElementFrame* open) {
  const size_t depth = open - m_frames.data();
  m_frames.resize(m_frames.size() + kFramesAhead);
  return m_frames.data() + depth;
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
  const Utf8CharactersHandler characters = std::exchange(m_utf8Characters, {});
  ForEachText(m_inHand->element, [&](TapeRecord text) { characters(text.Utf8()); });
}

void SaxParser::WidenForCharactersHandler(std::string_view text) {
  if (text.size() > m_widenedRoom) {
    m_widened = std::make_unique_for_overwrite<char16_t[]>(text.size());
    m_widenedRoom = text.size();
  }
  m_characters({m_widened.get(), Widen(text, m_widened.get())});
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
