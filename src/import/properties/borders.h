// The borders of paragraphs, pages, tables and cells.
#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/vocabulary.h"
#include "import/properties/colors.h"
#include "xml/sax_parser.h"
#include "xml/value_lists.h"

namespace zq {

// The style of a border that leaves the choice to the level above it.
inline constexpr std::optional<BorderStyle> kInheritedBorder;

struct BorderEntry {
  std::optional<BorderStyle> style = BorderStyle::None;
  ThemeColorRef theme;
  uint16_t width = 0;  // eighths of a point, or points for border art; 0 when not given
  uint16_t space = 0;  // twips
  Color color = kUnsetColor;

  bool IsInherited() const { return style == kInheritedBorder; }
  bool IsVisible() const {
    return style && style != BorderStyle::None && style != BorderStyle::Nil;
  }
  bool operator==(const BorderEntry&) const = default;
};

struct BorderSet {
  BorderEntry top;
  BorderEntry left;
  BorderEntry bottom;
  BorderEntry right;
  BorderEntry insideH;  // of a paragraph: between it and the next
  BorderEntry insideV;  // of a paragraph: its bar

  BorderSet() = default;
  explicit BorderSet(std::optional<BorderStyle> style);

  void Reset(std::optional<BorderStyle> style) { *this = BorderSet(style); }

  // Takes every entry of `other` that is not inherited.
  void MergeFrom(const BorderSet& other);

  // The entry that a child of a borders element names; null for any other element.
  BorderEntry* SideOf(Element name);

  bool operator==(const BorderSet&) const = default;
};

BorderEntry ReadBorderAttrs(AttrIter& attributes);

// A line, as opposed to a row of pictures.
bool IsLineBorderStyle(BorderStyle style);

// From eighths of a point, rounded.
int32_t EighthsToTwips(int32_t eighths);

// Only page borders can be pictures, whose width is in whole points.
enum class BorderArt { Disallowed, Allowed };

int32_t BorderWidthToTwips(const BorderEntry& entry, BorderArt art = BorderArt::Disallowed);

// Collects the sides of one borders element at a time.
class BorderReader {
 public:
  explicit BorderReader(SaxParser& sax) : m_sax(sax) {}

  // For the handler of the borders element. When `end` runs, Pending() has the sides that were
  // named, and the others have the style `unnamed`.
  void BeginBorders(std::optional<BorderStyle> unnamed, ElementHandler end);

  const BorderSet& Pending() const { return m_pendingBorders; }

 private:
  void OnParaBorderChild();

  SaxParser& m_sax;
  BorderSet m_pendingBorders;
};

}  // namespace zq
