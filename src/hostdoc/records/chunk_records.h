// The records of a text chunk, byte for byte. docs/host-format.md tells how they fit together.
#pragma once

#include <array>
#include <cstdint>

#include "frame/packed.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Stands before the text.
struct HostTextWord {
  static constexpr uint16_t kUtf16 = 2;

  U16 length;  // without the terminating character
  U16 encoding = kUtf16;
};

// The optional blocks at the end of a chunk, in the order in which they stand.
enum class ChunkBlock : uint16_t {
  FontTails = 0x1,
  Encoding = 0x2,
  ParaFormatTails = 0x4,
  RunTails = 0x8,
  ParagraphTails = 0x10,
  FirstExtraTables = 0x20,
  AnchoredObjects = 0x40,
  SectionBreaks = 0x80,
  Strings = 0x100,
  ObjectTails = 0x200,
  CellFormatTails = 0x400,
  SecondExtraTables = 0x800,
};

// Stands after the text.
struct HostChunkHeader {
  U32 size;  // of all that follows this field
  U16 runs;
  U16 fonts;
  U16 paragraphs;
  U16 paraFormats;
  U16 objects;
  U16 tables;
  U16 cellFormats;
  U16 marks;
  Flags<ChunkBlock> blocks;
};
static_assert(sizeof(HostChunkHeader) == 22);

struct HostEncodingBlock {
  std::array<uint8_t, 16> reserved{};
  U32 codePage;
};
static_assert(sizeof(HostEncodingBlock) == 20);

enum class MarkType : uint8_t {
  None = 0,
  LinkTarget = 1,
  BookmarkLink = 2,
  PageNumber = 3,
  Bookmark = 4,
  Field = 7,
  LiteralField = 8  // an instruction as it would be typed; only hosts make these
};

struct HostRun {
  U16 font;  // from 1
  U16 first;
  U16 length;
  I16 verticalOffset;  // twips, raised positive
  U32 color = kAutoColor;
  U16 markId;
  uint8_t reserved = 0;
  MarkType markType = MarkType::None;
  U32 background = kNoShading;
};
static_assert(sizeof(HostRun) == 20);

struct HostParagraph {
  U16 format;  // from 1
  U16 first;
  U16 last;
};
static_assert(sizeof(HostParagraph) == 6);

// The tail of a run and of a paragraph.
struct HostStyleTail {
  U16 style;  // from 1
  std::array<uint8_t, 16> reserved{};
};
static_assert(sizeof(HostStyleTail) == 18);

enum class HostObjectKind : uint16_t {
  Picture = 0x8000,
  OleObject = 0x8001,
  TextFrame = 0x8007,
  PageTextFrame = 0x8008
};

enum class ObjectFlag : uint16_t {
  AlignLeft = 0x2,
  AlignRight = 0x4,
  AlignCenter = 0x8,
  BehindText = 0x20,
  NoMove = 0x100,
  NoResize = 0x200,
  AbsoluteTop = 0x1000,
  Hidden = 0x4000,
};

enum class HostWrap : uint16_t { None = 0, TopAndBottom = 2, Square = 3 };

// Heads the data of an object that stands at a kObjectChar.
struct HostInlineHeader {
  U32 kind;  // a HostObjectKind; 0 is a picture too
  Flags<ObjectFlag> flags;
  U16 scaleX;  // percent
  U16 scaleY;
  U16 width;
  U16 height;
  U16 uniformScale;  // replaces both scales unless 0
  U32 dataSize;
};
static_assert(sizeof(HostInlineHeader) == 20);

struct HostObjectTail {
  std::array<uint8_t, 8> reserved{};
  U16 nameId;
  std::array<uint8_t, 32> reservedTail{};
};
static_assert(sizeof(HostObjectTail) == 42);

// Heads the data of an anchored object.
struct HostObjectHeader {
  U32 reserved;
  Packed<HostObjectKind> kind;
  Packed<HostWrap> wrap;
  U16 anchor;
  I32 x;
  I32 y;
  I32 width;
  I32 height;
  U16 scaleX;
  U16 scaleY;
  Flags<ObjectFlag> flags;
  Sides<U16> wrapDistances;
  U32 reservedMiddle;
  U16 nameId;
  std::array<uint8_t, 10> reservedTail{};
  U32 dataSize;
};
static_assert(sizeof(HostObjectHeader) == 60);

// Followed by its cells, row by row.
struct HostTableHead {
  U16 rows;
  U16 columns;
  std::array<uint8_t, 8> reserved{};
};
static_assert(sizeof(HostTableHead) == 12);

enum class MergeState : uint16_t {
  AbsorbedHorizontally = 1,
  AbsorbedVertically = 2,
  HorizontalHead = 4
};

struct HostCell {
  U16 first;
  U16 last;
  I32 x;
  I32 width;
  U16 format;  // from 1
  Flags<MergeState> merge;
  U16 reserved;
};
static_assert(sizeof(HostCell) == 18);

// Followed by its data.
struct MarkEntry {
  U16 id;
  MarkType type = MarkType::None;
  std::array<uint8_t, 3> reserved{};
  U32 value;
  U32 dataSize;
};
static_assert(sizeof(MarkEntry) == 14);

struct HostSectionBreak {
  U16 section;  // from 1
  U16 first;
  U16 last;
  std::array<uint8_t, 16> reserved{};
};
static_assert(sizeof(HostSectionBreak) == 22);

}  // namespace zq
