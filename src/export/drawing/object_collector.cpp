/*
 * Walks the page's text frame, the header texts and then the main chunks, and files a record for
 * each object met, keyed by the object's address. Names are given and media parts added during
 * this walk, with text boxes parsed and walked in turn. The writing pass only looks records up, so
 * the walk has to be finished before the first lookup.
 */
#include "export/drawing/object_collector.h"

#include <unordered_set>
#include <utility>

#include "export/drawing/page_text_frame.h"
#include "export/sections/header_slots.h"
#include "frame/limits.h"

namespace zq {
namespace {

// Older hosts leave anything in the field of an object's name.
constexpr uint16_t kFirstVersionWithNames = 1510;

}  // namespace

void ObjectCollector::CollectDocumentObjects(std::span<const fltexp::FE_SECTION> sections,
                                             const HostPageSetup& page) {
  CollectPageTextFrame(page);
  std::unordered_set<const HostChunk*> seen;
  for (const fltexp::FE_SECTION& section : sections) {
    for (const HeaderPartKind& kind : kHeaderPartKinds) {
      // Sections can share a text, and walking one twice would add the parts of its objects again.
      const HostChunk* text = section.texts[kind.slot];
      if (text && seen.insert(text).second) CollectStoryObjects(*text, Story::Outer);
    }
  }
  for (const HostChunk& chunk : m_document.Chunks()) CollectStoryObjects(chunk, Story::Outer);
}

// The pointer stays good through nested writing, because a lookup adds no entry. The first write
// uses the name from the walk, and from the second on each gets a new one.
const CollectedObject* ObjectCollector::TakeForWriting(const HostObject& object) {
  const auto found = m_objects.find(&object);
  if (found == m_objects.end()) return nullptr;
  Entry& entry = found->second;
  if (std::exchange(entry.written, true)) GiveName(entry);
  return &entry.record;
}

void ObjectCollector::CollectPageTextFrame(const HostPageSetup& page) {
  const HostObject* frame = FindPageTextFrame(m_document);
  if (!frame) return;
  fltexp::FE_TEXTBOX box = CollectTextBox(frame->data);
  // A braced list is evaluated left to right, so the border width is read before the box is moved
  // away.
  m_pageFrame = {PlacePageTextFrame(*frame, box.content.Info().borderWidth, m_document, page),
                 std::move(box)};
}

void ObjectCollector::CollectStoryObjects(const HostChunk& chunk, Story story) {
  for (const HostObject& object : chunk.InlineObjects()) {
    CollectObject(object, chunk, ObjectPlacement::Inline, story);
  }
  // In a package nothing floats within a text box.
  if (story == Story::InTextBox) return;
  for (const HostObject& object : chunk.AnchoredObjects()) {
    CollectObject(object, chunk, ObjectPlacement::Anchored, story);
  }
}

void ObjectCollector::CollectObject(const HostObject& object, const HostChunk& chunk,
                                    ObjectPlacement placement, Story story) {
  // The reference outlives the inserts made by the recursion into a text box, as a rehash of
  // std::unordered_map moves no elements.
  Entry& entry = m_objects[&object];
  auto& [head, body] = entry.record;
  head.header = object.header;
  head.placement = placement;
  if (m_document.Version() >= kFirstVersionWithNames) {
    entry.hostName = chunk.String(object.header.nameId).substr(0, limits::kMaxObjectNameLength);
  }
  GiveName(entry);

  // Not a switch, on which the static analyser of clang 14 crashes here.
  const HostObjectKind kind = object.header.kind;
  if (kind == HostObjectKind::Picture) {
    // A picture that gets no part leaves the body as it was, and the object is then written as
    // nothing.
    if (auto picture = m_media.ExportPicture(head, object.data)) body = std::move(*picture);
  } else if (kind == HostObjectKind::OleObject) {
    body = m_media.ExportOleStorage(head, object.data);
  } else if (kind == HostObjectKind::TextFrame && story == Story::Outer) {
    // Text boxes do not nest in a package, which also ends the recursion.
    body = CollectTextBox(object.data);
  }
}

// The objects of the content stay where they are when the box is moved.
fltexp::FE_TEXTBOX ObjectCollector::CollectTextBox(ByteSpan data) {
  fltexp::FE_TEXTBOX box{HostDocumentBlock::ParseNested(data)};
  Require(box.ValidateContent(), FilterError::Internal);
  for (const HostChunk& chunk : box.content.Chunks()) CollectStoryObjects(chunk, Story::InTextBox);
  return box;
}

void ObjectCollector::GiveName(Entry& entry) {
  // Id and name are set together, as the writers use both for the same object.
  fltexp::FE_OBJECT& head = entry.record.head;
  head.nameId = m_objectNames.UniqueObjectName(entry.hostName);
  head.name = m_objectNames.Text(head.nameId);
}

}  // namespace zq
