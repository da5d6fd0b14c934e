/*
 * Changes a tree of markup nodes in place, with new content made by the grammar or taken from
 * another document. A mutation gets a place, which is a parent and an index into its children, so
 * the root itself is never picked. Inserting or removing nodes can make other collected places
 * stale, so places are gathered afresh for each step. The rule for new content is the name of the
 * element that will hold it.
 */
#include "support/markup_mutator.h"

#include <algorithm>
#include <utility>

#include "support/grammar.h"
#include "support/libfuzzer.h"

namespace zq {
namespace {

constexpr size_t kMaxGeneratedSize = 1200;

}  // namespace

void MarkupMutator::Mutate() {
  using M = MarkupMutator;
  // The more often one stands here, the more often it is used.
  static constexpr void (M::*kMutations[])(Place) = {
      &M::AddContent, &M::AddContent,  &M::AddSibling,  &M::AddSibling,     &M::AddStrayContent,
      &M::Remove,     &M::Remove,      &M::Remove,      &M::Unwrap,         &M::Duplicate,
      &M::Duplicate,  &M::Swap,        &M::Repeat,      &M::Nest,           &M::ChangeValue,
      &M::AddSibling, &M::ChangeValue, &M::ChangeValue, &M::RenewAttribute, &M::RenewAttribute};
  // The test for an empty root also protects the last branch, since PickPlace needs at least one
  // node. A new document gets a size below 8 * 1200 = 9600 bytes, apart from required parts.
  if (m_root.children.empty() || m_random.OneIn(50)) {
    m_root = ParseMarkup(Generate("input", m_random.Below(8 * kMaxGeneratedSize), m_random));
  } else if (m_random.OneIn(20)) {
    // Stays within the range of a byte, 0 to 255.
    m_root.children.front().attributes["bits"] = std::to_string(m_random.Below(256));
  } else {
    (this->*m_random.Pick(kMutations))(PickPlace(m_root));
  }
}

void MarkupMutator::Shrink() {
  constexpr size_t kFew = 5;
  std::vector<Place> places;
  CollectPlaces(m_root, places);
  for (const Place& place : places) {
    for (const char* attribute : {kTimes, kDepth}) {
      // A count of 5 stays, while 6 becomes 2. Only attributes change, so the collected places
      // remain valid.
      if (place.Node().Number(attribute) > kFew) place.Node().attributes[attribute] = "2";
    }
  }
}

void MarkupMutator::Graft(MarkupNode donor) {
  if (donor.children.empty() || m_root.children.empty()) return;
  // Points into the donor, which is this call's own copy and lives until the node has been copied
  // out.
  const Place source = PickPlace(donor);
  std::vector<Place> places;
  CollectPlaces(m_root, places);
  // Only parents that already have a child can be found this way. If none has the right name, any
  // place in the document will do.
  std::erase_if(places, [&](Place place) { return place.parent->name != source.parent->name; });
  const Place target = places.empty() ? PickPlace(m_root) : m_random.Pick(places);
  InsertAnywhere(*target.parent, {source.Node()});
}

// Lists every node below the parent, each before its own children, but not the parent itself.
void MarkupMutator::CollectPlaces(MarkupNode& parent, std::vector<Place>& places) {
  for (size_t i = 0; i < parent.children.size(); ++i) {
    places.push_back({&parent, i});
    CollectPlaces(parent.children[i], places);
  }
}

MarkupMutator::Place MarkupMutator::PickPlace(MarkupNode& root) {
  std::vector<Place> places;
  CollectPlaces(root, places);
  return m_random.Pick(places);
}

MarkupNode MarkupMutator::GenerateContent(const MarkupNode& parent) {
  // The root has no name, so its content comes from the rule for parts. An element without a rule
  // gets an empty node, whose lack of children makes the insertion do nothing.
  const std::string_view rule = parent.name.empty() ? std::string_view("part") : parent.name;
  if (!HasRule(rule)) return {};
  return ParseMarkup(Generate(rule, m_random.Below(kMaxGeneratedSize), m_random));
}

// The nodes come by value, so a copy of a node exists before the tree changes and can even go into
// that node's own content. They stay together in their order, at any position from the front to
// the end.
void MarkupMutator::InsertAnywhere(MarkupNode& parent, std::vector<MarkupNode> nodes) {
  const auto where = parent.children.begin() + m_random.Below(parent.children.size() + 1);
  parent.children.insert(where, std::move_iterator(nodes.begin()), std::move_iterator(nodes.end()));
}

void MarkupMutator::ChangeText(std::string& text) {
  if (m_random.OneIn(2)) {
    text = Generate("wild", kMaxGeneratedSize, m_random);
    return;
  }
  MutateBytes(text);
  // Drops control characters and what could open a tag or close a value in single quotes.
  std::erase_if(text, [](char byte) {
    return byte < ' ' || std::string_view("<>'").find(byte) != std::string_view::npos;
  });
}

void MarkupMutator::AddContent(Place place) {
  InsertAnywhere(place.Node(), GenerateContent(place.Node()).children);
}

void MarkupMutator::AddSibling(Place place) {
  InsertAnywhere(*place.parent, GenerateContent(*place.parent).children);
}

// Ignores the rule of the parent, so the element may stand where the grammar would not put it.
void MarkupMutator::AddStrayContent(Place place) {
  InsertAnywhere(*place.parent, ParseMarkup(Generate("stray", 0, m_random)).children);
}

void MarkupMutator::Remove(Place place) { place.parent->children.erase(place.Iterator()); }

void MarkupMutator::Unwrap(Place place) {
  // The children have to be taken out before their parent is erased. The index then marks the gap,
  // so they take its position in the same order; a node without children just disappears.
  const std::vector<MarkupNode> content = std::move(place.Node().children);
  Remove(place);
  place.parent->children.insert(place.Iterator(), content.begin(), content.end());
}

void MarkupMutator::Duplicate(Place place) {
  // One time in four the copy goes to a random parent anywhere in the document.
  InsertAnywhere(m_random.OneIn(4) ? *PickPlace(m_root).parent : *place.parent, {place.Node()});
}

void MarkupMutator::Swap(Place place) {
  // May pick the node itself, as it must for an only child, and then nothing changes.
  MarkupNode& other = m_random.Pick(place.parent->children);
  if (&other != &place.Node()) std::swap(place.Node(), other);
}

void MarkupMutator::Repeat(Place place) {
  MarkupNode& node = place.Node();
  // Text has no attributes to carry the count, so it is first wrapped in a group. Only the count
  // is stored; no copies are made here.
  if (node.name.empty()) node = {.name = kGroup, .children = {node}};
  node.attributes[kTimes] = Generate("times", 0, m_random);
}

// Prefers a place at which the element is at home, as a table is in one of its own cells.
void MarkupMutator::Nest(Place place) {
  MarkupNode& node = place.Node();
  if (node.children.empty()) return;
  // Set before the search, so the depth stays even if no paragraph is found and no marker is
  // added.
  node.attributes[kDepth] = Generate("depth", 0, m_random);
  std::vector<Place> places;
  CollectPlaces(node, places);
  std::erase_if(places, [](Place inner) { return inner.Node().name != "w:p"; });
  if (places.empty()) return;
  // The marker goes in next to a paragraph, at any position within that paragraph's parent.
  InsertAnywhere(*m_random.Pick(places).parent, {{.name = kInnerPlace}});
}

void MarkupMutator::ChangeValue(Place place) {
  MarkupNode& node = place.Node();
  // Text changes as a whole. An element without attributes has no value to change and gets new
  // content instead; otherwise one attribute is removed one time in four, or else changed.
  if (node.name.empty()) return ChangeText(node.text);
  if (node.attributes.empty()) return AddContent(place);
  const auto attribute = std::next(node.attributes.begin(), m_random.Below(node.attributes.size()));
  if (m_random.OneIn(4)) {
    node.attributes.erase(attribute);
  } else {
    ChangeText(attribute->second);
  }
}

// Takes values from a namesake that the grammar makes.
void MarkupMutator::RenewAttribute(Place place) {
  // One random expansion of the parent's rule need not contain an element of this name, hence the
  // repeated tries. If all of them fail, as they do for text, new content is added instead.
  constexpr int kTries = 20;
  MarkupNode& node = place.Node();
  for (int i = 0; i < kTries; ++i) {
    for (const MarkupNode& fresh : GenerateContent(*place.parent).children) {
      if (fresh.name != node.name || fresh.attributes.empty()) continue;
      for (const auto& [name, value] : fresh.attributes) {
        // Each attribute is taken half of the time, so perhaps none is. Those that the namesake
        // lacks keep their values.
        if (m_random.OneIn(2)) node.attributes[name] = value;
      }
      return;
    }
  }
  AddContent(place);
}

}  // namespace zq
