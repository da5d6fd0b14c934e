#pragma once

#include <string>
#include <vector>

#include "support/markup_tree.h"
#include "support/random.h"

namespace zq {

// Changes a document element by element, so that it stays well-formed and mostly plausible.
class MarkupMutator {
 public:
  MarkupMutator(MarkupNode& root, Random& random) : m_root(root), m_random(random) {}

  void Mutate();

  // Cuts long repetitions and deep nests short.
  void Shrink();

  // Adds an element of another document, under a parent of the same name if there is one.
  void Graft(MarkupNode donor);

 private:
  struct Place {
    MarkupNode* parent = nullptr;
    size_t index = 0;

    MarkupNode& Node() const { return parent->children[index]; }
    auto Iterator() const { return parent->children.begin() + index; }
  };

  static void CollectPlaces(MarkupNode& parent, std::vector<Place>& places);
  Place PickPlace(MarkupNode& root);
  MarkupNode GenerateContent(const MarkupNode& parent);
  void InsertAnywhere(MarkupNode& parent, std::vector<MarkupNode> nodes);
  void ChangeText(std::string& text);

  void AddContent(Place place);
  void AddSibling(Place place);
  void AddStrayContent(Place place);
  void Remove(Place place);
  void Unwrap(Place place);
  void Duplicate(Place place);
  void Swap(Place place);
  void Repeat(Place place);
  void Nest(Place place);
  void ChangeValue(Place place);
  void RenewAttribute(Place place);

  MarkupNode& m_root;
  Random& m_random;
};

}  // namespace zq
