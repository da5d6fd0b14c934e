/*
 * Reads markup into a tree of nodes and writes such a tree back, either as it was or with its
 * repetitions carried out. Parsing consumes one shared view of the input, so each nested call
 * leaves its caller just behind what it has read. MarkupWriter serves both ways of writing:
 * without a size limit it saves the control attributes, groups and counters literally, and with
 * one it acts on them until the room runs out.
 */
#include "support/markup_tree.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace zq {
namespace {

// Bounds the recursion of ParseContent. A start tag at this depth is kept as a node, but what
// follows it lands beside it instead of inside.
constexpr size_t kMaxParsedDepth = 100;
constexpr size_t kMaxExpandedDepth = 1500;
// An empty cell is exported as a kilobyte of XML, and 50,000 take the sanitizers ten seconds.
constexpr size_t kElementSurcharge = 32;

// Removes the text before the next of the `stops`, and that character.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  // Without a stop everything is taken. The stop itself is dropped too, and the min keeps that
  // extra character from reaching past the end.
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// For "w:p times='3'" the name is "w:p"; then "times=" is cut off at the quote and gives "times",
// and the text up to the next quote gives "3". Of attributes with the same name the first stays,
// as emplace does not overwrite.
MarkupNode ParseTag(std::string_view tag) {
  MarkupNode node{.name = std::string(TakeUntil(tag, " /"))};
  while (tag.find('\'') != std::string_view::npos) {
    std::string_view name = TakeUntil(tag, "'");
    if (name.starts_with(' ')) name.remove_prefix(1);
    node.attributes.emplace(TakeUntil(name, "="), TakeUntil(tag, "'"));
  }
  return node;
}

// End tags are not compared with start tags: below the top, any of them closes the current level.
// At the top a stray one parses to an empty name and is skipped. Elements still open when the
// input ends are kept.
void ParseContent(std::string_view& rest, MarkupNode& parent, size_t depth) {
  while (!rest.empty()) {
    const std::string_view text = TakeUntil(rest, "<");
    if (!text.empty()) parent.children.push_back({.text = std::string(text)});
    const std::string_view tag = TakeUntil(rest, ">");
    if (tag.starts_with('/') && depth > 0) return;
    MarkupNode node = ParseTag(tag);
    if (node.name.empty()) continue;
    if (!tag.ends_with('/') && depth < kMaxParsedDepth) ParseContent(rest, node, depth + 1);
    parent.children.push_back(std::move(node));
  }
}

class MarkupWriter {
 public:
  // Without a size nothing is expanded.
  explicit MarkupWriter(std::optional<size_t> maxSize) : m_maxSize(maxSize) {}

  // Moves the text out, hence callable on a temporary writer only.
  std::string Write(const MarkupNode& node) && {
    for (const MarkupNode& child : node.children) WriteNode(child);
    return std::move(m_xml);
  }

 private:
  // An element that is being put into itself.
  struct Nesting {
    const MarkupNode* node = nullptr;
    size_t levelsLeft = 0;
  };

  bool HasRoom() const {
    return m_maxSize && m_xml.size() + m_surcharge < *m_maxSize && m_depth < kMaxExpandedDepth;
  }

  void WriteNode(const MarkupNode& node) {
    ++m_surcharge;
    if (node.name.empty()) return WriteText(node.text);
    if (m_maxSize && node.name == kInnerPlace) return WriteInnerLevel();
    // The body runs before the test, so 0 and 1 both write the element once, and 3 writes it three
    // times if there is room. Saving never has room and so writes it once.
    size_t times = node.Number(kTimes);
    do {
      m_counter += node.attributes.count(kTimes);
      if (node.attributes.contains(kDepth)) {
        // The outer nesting is put aside and restored, so that an element with its own depth can
        // stand inside another one.
        const Nesting outer = std::exchange(m_nesting, {&node, node.Number(kDepth)});
        WriteElement(node);
        m_nesting = outer;
      } else {
        WriteElement(node);
      }
    } while (times-- > 1 && HasRoom());
  }

  // The level being written is included in levelsLeft: with depth='3' the count goes from 3 to 2
  // to 1, and the third level adds no more.
  void WriteInnerLevel() {
    if (m_nesting.levelsLeft <= 1 || !HasRoom()) return;
    --m_nesting.levelsLeft;
    ++m_counter;
    WriteElement(*m_nesting.node);
    // Stops further inner places, and the fallback at the end of each enclosing level, from
    // writing the element again. Otherwise the output would branch at every level.
    m_nesting.levelsLeft = 0;
  }

  void WriteElement(const MarkupNode& node) {
    const bool hasTags = !m_maxSize || node.name != kGroup;
    m_surcharge += hasTags ? kElementSurcharge : 1;
    ++m_depth;
    if (hasTags) WriteStartTag(node);
    for (const MarkupNode& child : node.children) WriteNode(child);
    // Compares addresses, so that just the element being nested, and not one of its descendants,
    // gets the next level at its end.
    if (m_nesting.node == &node) WriteInnerLevel();
    if (hasTags && !node.children.empty()) m_xml.append("</").append(node.name).append(">");
    --m_depth;
  }

  void WriteStartTag(const MarkupNode& node) {
    m_xml.append("<").append(node.name);
    for (const auto& [name, value] : node.attributes) {
      if (m_maxSize && (name == kTimes || name == kDepth)) continue;
      m_xml.append(" ").append(name).append("='");
      WriteText(value);
      m_xml += '\'';
    }
    m_xml += node.children.empty() ? "/>" : ">";
  }

  void WriteText(std::string_view text) {
    // With the counter at 7, "a$b" becomes "a7b". The number is the running count of repeated
    // elements, whichever element the text is in.
    while (m_maxSize && text.find(kCounter) != std::string_view::npos) {
      m_xml.append(TakeUntil(text, {&kCounter, 1})).append(std::to_string(m_counter));
    }
    m_xml += text;
  }

  const std::optional<size_t> m_maxSize;
  std::string m_xml;
  Nesting m_nesting;
  size_t m_surcharge = 0;  // counts as bytes; even a group that writes none uses up room
  size_t m_depth = 0;
  size_t m_counter = 0;
};

}  // namespace

// A value that does not begin with a number gives 0, unlike a missing attribute.
size_t MarkupNode::Number(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? 1 : std::strtoul(found->second.c_str(), nullptr, 10);
}

MarkupNode ParseMarkup(std::string_view text) {
  MarkupNode root;
  ParseContent(text, root, 0);
  return root;
}

MarkupNode ParseMarkup(ByteSpan bytes) {
  return ParseMarkup(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string SaveMarkup(const MarkupNode& node) { return MarkupWriter(std::nullopt).Write(node); }

std::string ExpandMarkup(const MarkupNode& node, size_t maxSize) {
  return MarkupWriter(maxSize).Write(node);
}

}  // namespace zq
