// The input of the parts target: XML without namespace declarations, read so leniently that any
// bytes give a tree.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.h"

namespace zq {

// Attributes that let a small input stand for a large document. The first repeats its element; the
// second puts it so many times into itself, at its first child named kInnerPlace or else at its
// end. kCounter in a text or a value becomes a running number. An element named kGroup leaves only
// its content.
inline constexpr char kTimes[] = "times";
inline constexpr char kDepth[] = "depth";
inline constexpr char kInnerPlace[] = "inner";
inline constexpr char kGroup[] = "group";
inline constexpr char kCounter = '$';

// Texts and values are kept as they are written, with their character references.
struct MarkupNode {
  std::string name{};  // empty for a text
  std::string text{};
  std::map<std::string, std::string> attributes{};
  std::vector<MarkupNode> children{};

  // 1 without such an attribute.
  size_t Number(const std::string& attribute) const;
};

// Gives a nameless node around the outermost elements.
MarkupNode ParseMarkup(std::string_view text);
MarkupNode ParseMarkup(ByteSpan bytes);

// Both write the content of `node`: so that it is read again, and as the XML that it stands for.
// Repetition stops at about `maxSize` bytes.
std::string SaveMarkup(const MarkupNode& node);
std::string ExpandMarkup(const MarkupNode& node, size_t maxSize);

}  // namespace zq
