// Copies of elements that a writer makes alike again and again.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "xml/xml_serializer.h"
#include "xml/xml_writer.h"

namespace zq {

// Remembers the markup of the elements made for the last few looks, so that an element of the same
// look is copied, which takes a fraction of building and writing it anew. A look is written in full
// the first two times that it comes among the last few, and its markup is taken the second time, so
// that elements that all differ lose little. It changes nothing of what is written.
template <class Look, size_t kCount>
class MarkupMemory {
 public:
  // Adds a child `id` of `look` to `parent`, as a copy or else made by `write` (XmlElementNode).
  // What `write` makes depends on nothing but the look. Nothing is given back, as a copy takes no
  // children.
  void Add(XmlElementNode parent, ElementId id, const Look& look, const auto& write) {
    const size_t depth = parent.Depth() + 1;
    Entry* entry = Find(id, look, depth);
    if (entry && entry->markup) {
      parent.AddCopy(id, *entry->markup);
      return;
    }
    if (!entry) Remember(id, look, depth);
    const XmlElementNode child = parent.AddChildElement(id);
    write(child);
    // A look whose element cannot be copied is not rendered again.
    if (entry && !entry->rendered) {
      entry->markup = child.Markup(m_renderer);
      entry->rendered = true;
    }
  }

 private:
  struct Entry {
    ElementId id{};
    Look look;
    size_t depth = 0;
    std::optional<std::string> markup;
    bool rendered = false;  // whether its markup was asked for, which may have given none
  };

  Entry* Find(ElementId id, const Look& look, size_t depth) {
    for (std::optional<Entry>& entry : m_entries) {
      if (entry && entry->depth == depth && entry->id == id && entry->look == look) return &*entry;
    }
    return nullptr;
  }

  void Remember(ElementId id, const Look& look, size_t depth) {
    m_entries[m_next] = Entry{id, look, depth, std::nullopt};
    m_next = (m_next + 1) % kCount;
  }

  std::array<std::optional<Entry>, kCount> m_entries;
  size_t m_next = 0;  // the entry to be replaced next
  std::optional<XmlSerializer> m_renderer;
};

}  // namespace zq
