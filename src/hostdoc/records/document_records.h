// The records of a document block around its chunks, byte for byte. Lengths are in twips.
// docs/host-format.md tells how they fit together.
#pragma once

#include <array>
#include <cstdint>

#include "frame/bytes.h"
#include "frame/packed.h"
#include "hostdoc/records/chunk_records.h"
#include "hostdoc/records/formats.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Offsets count from the start of this header.
struct HostDocumentHeader {
  U16 version;
  U16 chunks;
  U32 chunkOffset = sizeof(HostDocumentHeader);
  U16 pageFrames;
  U32 pageFrameOffset;
};
static_assert(sizeof(HostDocumentHeader) == 14);

// An object that belongs to the page, not to a character. Followed by its data.
struct HostPageFrame {
  U32 hostDataSize;  // the share of `dataSize` that is not the object's own
  Packed<HostObjectKind> kind;
  Packed<HostWrap> wrap;
  I16 x;
  I32 y;  // with ObjectFlag::AbsoluteTop only the low half counts
  I16 width;
  I16 height;
  U16 scaleX;
  Flags<ObjectFlag> flags;
  U32 dataSize;
  U16 scaleY;
  std::array<uint8_t, 8> reserved{};
};
static_assert(sizeof(HostPageFrame) == 36);

inline constexpr uint32_t kDefaultPageWidth = 12240;
inline constexpr uint32_t kDefaultPageHeight = 15840;

// Any negative margin or distance is one that was not given.
inline constexpr int16_t kNotGiven = -1;
inline constexpr Sides<I16> kMarginsNotGiven{kNotGiven, kNotGiven, kNotGiven, kNotGiven};

// A text frame has no page size; its insets are the margins and its fill is the background.
struct HostPageSetup {
  U32 width;  // 0: not given
  U32 height;
  Sides<I16> margins = kMarginsNotGiven;
  U32 background = kNoBackground;
};

inline constexpr HostPageSetup kDefaultPageSetup{
    kDefaultPageWidth, kDefaultPageHeight, {1800, 1440, 1800, 1440}, kNoBackground};

// The longest text whose bytes, with those of its NUL, a 16-bit field can count.
inline constexpr size_t kMaxSizedTextLength = UINT16_MAX / sizeof(char16_t) - 1;

// Followed by the title, the document's path, the style records and the strings.
struct DocInfoHeader {
  U16 headerSize = sizeof(DocInfoHeader);
  U16 reserved;
  HostPageSetup page;
  U32 reservedMiddle;
  U16 titleSize;  // bytes with the NUL; 0: none
  U16 pathSize;
  U16 styles;
  U16 borderWidth;  // of a text frame
  U16 strings;
  U32 stringsSize;
  std::array<uint8_t, 6> reservedTail{};
};
static_assert(sizeof(DocInfoHeader) == 48);

enum class HostStyleKind : uint16_t { Paragraph = 1, Character = 2 };

// What a character style sets.
enum class StyleProperty : uint32_t {
  Fonts = 0x1,
  Size = 0x2,
  Bold = 0x4,
  Italic = 0x8,
  Underline = 0x10,
  Strike = 0x20,
  VerticalOffset = 0x40,
  TextColor = 0x80,
  Background = 0x100,
};

// Followed by the style's display name.
struct HostStyleRecord {
  U32 size;  // with the name
  Packed<HostStyleKind> kind = HostStyleKind::Paragraph;
  U16 builtIn;  // 1 or 0
  I16 basedOn;  // from 1
  FontRecord font;
  I16 verticalOffset;
  U32 color = kAutoColor;
  U32 background = kNoShading;
  HostParaFormat paraFormat;
  I16 next;      // from 1
  U16 nameSize;  // bytes with the NUL
  Flags<StyleProperty> properties;
  U32 reserved;
  U16 builtInId;
  std::array<uint8_t, 16> reservedTail{};
};
static_assert(sizeof(HostStyleRecord) == 274);

// The texts of a section, in the order in which its block holds them and their links.
enum class HeaderSlot : uint8_t { Header, FirstHeader, Footer, FirstFooter };

inline constexpr std::array kHeaderSlots{HeaderSlot::Header, HeaderSlot::FirstHeader,
                                         HeaderSlot::Footer, HeaderSlot::FirstFooter};

template <class T>
struct PerHeaderSlot {
  std::array<T, kHeaderSlots.size()> values{};

  constexpr T& operator[](HeaderSlot slot) { return values[static_cast<size_t>(slot)]; }
  constexpr const T& operator[](HeaderSlot slot) const { return values[static_cast<size_t>(slot)]; }
};

// What follows a section's header, in the order in which it stands.
enum class SectionContent : uint16_t {
  Header = 0x1,
  FirstHeader = 0x2,
  Footer = 0x4,
  FirstFooter = 0x8,
  FrameList1 = 0x100,
  FrameList2 = 0x200,
  FrameList3 = 0x400,
  FrameList4 = 0x800,
  ColumnWidths = 0x1000,
  ColumnGaps = 0x2000,
  PageBorders = 0x4000,
};

enum class SectionFlag : uint32_t {
  EqualColumns = 0x20,
  Continuous = 0x100,
  NewPage = 0x200,
  HeaderAsPrevious = 0x10000,
  FirstHeaderAsPrevious = 0x20000,
  FooterAsPrevious = 0x40000,
  FirstFooterAsPrevious = 0x80000,
  Landscape = 0x40000000,
  Portrait = 0x80000000,
};

constexpr SectionContent ContentOf(HeaderSlot slot) {
  constexpr PerHeaderSlot<SectionContent> kContents{
      {SectionContent::Header, SectionContent::FirstHeader, SectionContent::Footer,
       SectionContent::FirstFooter}};
  return kContents[slot];
}

constexpr SectionFlag AsPreviousFlagOf(HeaderSlot slot) {
  constexpr PerHeaderSlot<SectionFlag> kFlags{
      {SectionFlag::HeaderAsPrevious, SectionFlag::FirstHeaderAsPrevious,
       SectionFlag::FooterAsPrevious, SectionFlag::FirstFooterAsPrevious}};
  return kFlags[slot];
}

constexpr bool IsHeader(HeaderSlot slot) {
  return slot == HeaderSlot::Header || slot == HeaderSlot::FirstHeader;
}

// The slot that stands in for the header or the footer on a section's first page.
constexpr HeaderSlot FirstPageSlotOf(HeaderSlot slot) {
  return slot == HeaderSlot::Header ? HeaderSlot::FirstHeader : HeaderSlot::FirstFooter;
}

struct HostSectionHeader {
  U32 size = sizeof(HostSectionHeader);  // of the section's whole block
  U32 headerSize = sizeof(HostSectionHeader);
  Flags<SectionContent> contents;
  U32 reserved;
  PerHeaderSlot<I16> distances{{kNotGiven, kNotGiven, kNotGiven, kNotGiven}};  // from the edge
  U32 pageWidth;
  U32 pageHeight;
  Sides<I16> margins = kMarginsNotGiven;
  Flags<SectionFlag> flags;
  PerHeaderSlot<U16> links;  // the section whose text is used, from 1
};
static_assert(sizeof(HostSectionHeader) == 50);

// The most text columns that a section of a package may have.
inline constexpr uint16_t kMaxPackageColumns = 45;

struct HostColumnBlock {
  static constexpr uint16_t kSeparatorLine = 15;

  U16 count = 1;
  U16 separator;  // 0: no line between the columns
  U32 reserved;
  U32 spacing;  // of equal columns
  std::array<uint8_t, 16> reservedTail{};
};
static_assert(sizeof(HostColumnBlock) == 28);

enum class PageBorderFlag : uint32_t {
  FromText = 0x1,
  AroundHeader = 0x2,
  AroundFooter = 0x4,
  FirstPageOnly = 0x8,
  NotFirstPage = 0x10,
};

struct HostPageBorders {
  U16 size = sizeof(HostPageBorders);
  Sides<U16> widths;
  Sides<U16> spacings;
  Sides<U32> colors{kAutoColor, kAutoColor, kAutoColor, kAutoColor};
  Flags<PageBorderFlag> flags;
  std::array<uint8_t, 6> reserved{};
};
static_assert(sizeof(HostPageBorders) == 44);

// The host's own distance between default tab stops.
inline constexpr int32_t kHostTabInterval = 1134;

// A chunk of one empty paragraph: the header or footer of a page that is to show none.
ByteSpan EmptyChunkBytes();

}  // namespace zq
