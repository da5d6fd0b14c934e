#include "xml/sax_parser.h"

#include <utility>

namespace zq {

void SaxParser::ParsePart(const XmlEvents& events, ElementHandler root) {
  Require(m_elementFrames.empty(), FilterError::Internal);
  if (events.Empty() || !root) return;

  // A handler may drop the events it was called for.
  const XmlEvents part = events;  // NOLINT(performance-unnecessary-copy-initialization)
  m_root = part.Root();
  m_characters = {};
  m_alternate = Alternate::Outside;
  m_elementFrames.emplace_back().child = root;
  try {
    Dispatch();
  } catch (...) {
    m_elementFrames.clear();
    throw;
  }
  m_elementFrames.clear();
}

Element SaxParser::ParentElementSkippingMc() const {
  for (auto frame = m_elementFrames.rbegin(); frame != m_elementFrames.rend(); ++frame) {
    if (NamespaceOf(frame->id) != Namespace::Compatibility) return ElementOf(frame->id);
  }
  return Element::Unknown;
}

uint32_t SaxParser::ElementIndex() const {
  return static_cast<uint32_t>(m_current.element.Start() - m_root.Start()) + 1;
}

void SaxParser::Dispatch() {
  TapeRecord at = StartElement(m_root);
  while (m_elementFrames.size() > 1) {
    if (at == m_elementFrames.back().element.Next()) {
      EndInnermostFrame();
    } else {
      at = at.Head().kind == RecordKind::Element ? StartElement(at) : at.Next();
    }
  }
}

// Returns where to go on: inside the element if its children are wanted, else behind it.
TapeRecord SaxParser::StartElement(TapeRecord element) {
  const RecordHead head = element.Head();
  m_current = {element, MakeElementId(Namespace{head.space}, Element{head.name}), {}, {}};
  m_attr.Init(element);
  if (NamespaceOf(m_current.id) == Namespace::Compatibility) {
    OnMcElement();
  } else {
    m_elementFrames.back().child();
  }

  if (m_characters) GiveTextToCharactersHandler();
  if (m_current.child) {
    m_elementFrames.push_back(m_current);
    return element.FirstInside();
  }
  // With no children to dispatch, the element ends here and now.
  EndElement();
  return element.Next();
}

// Its children are done: the innermost open element is in hand again, for its end handler.
void SaxParser::EndInnermostFrame() {
  m_current = m_elementFrames.back();
  m_elementFrames.pop_back();
  EndElement();
}

void SaxParser::EndElement() {
  m_attr = {};
  if (m_current.end) m_current.end();
}

bool SaxParser::HoldsText() const {
  bool found = false;
  ForEachText(m_current.element, [&](TapeRecord /*text*/) { found = true; });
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
  ForEachText(m_current.element, [&](TapeRecord text) {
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
             m_elementFrames.back().id == mc::AlternateContent) {
    m_alternate = Alternate::FallbackTaken;
    KeepHandlerWithRestore();
  }
}

}  // namespace zq
