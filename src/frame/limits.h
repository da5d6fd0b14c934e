// Every bound that protects the host from a hostile document. Honest documents stay far below.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zq::limits {

// Open XML elements. Tables and shape groups are walked recursively, so this bounds the stack too.
inline constexpr size_t kMaxElementDepth = 1000;

// Tables within tables in a block. An imported table takes three elements, and for an old host
// its vertical merges become further levels.
inline constexpr size_t kMaxTableDepth = kMaxElementDepth;

// Styles in one chain of w:basedOn links.
inline constexpr size_t kMaxStyleChain = 256;

// Properties in one list of a style or a list level, which is replayed at every use.
inline constexpr size_t kMaxRecordedTokens = 256;

// Tab stops of one paragraph, which copies those of its style. The host shows 14.
inline constexpr size_t kMaxTabStops = 128;

// Characters in the text of a list level, which is worked through for each of its paragraphs.
inline constexpr size_t kMaxLevelText = 255;

// Characters of an exported style's id, which each of its paragraphs repeats.
inline constexpr size_t kMaxStyleIdLength = 253;

// Digits that tell the ids of equally named styles apart; further ones get a running number.
inline constexpr uint32_t kMaxStyleIdSuffix = 32;

// Text columns of a section in a block whose widths are added up, at each use of its format.
inline constexpr size_t kMaxSummedColumns = 1024;

// Columns that a table may declare, and to which cell spans may widen its grid. The grids of nested
// tables are all held at once, so spans take them less far.
inline constexpr uint32_t kMaxGridColumns = 4096;
inline constexpr uint32_t kMaxNestedGridColumns = 256;

// Columns that are scaled to the table's width on behalf of one cell, on average.
inline constexpr uint32_t kMaxScaledColumnsPerCell = 256;

// Twips of a table's width or indent.
inline constexpr int32_t kMaxTableExtent = 1 << 28;

// Rounds in which the cells of a nested row give up width.
inline constexpr size_t kMaxNarrowingPasses = 1024;

// The factor by which filler cells may multiply the cells of rows that vertical merges join.
inline constexpr size_t kMaxJoinedCellGrowth = 32;

// For old hosts: how often merges within merges nest the cells of one table, and how many levels
// they add to a tree of tables.
inline constexpr size_t kMaxRebuilds = 16;
inline constexpr size_t kMaxRebuiltLevels = kMaxElementDepth / 3;

// Pixels of an embedded object's preview, which is held unpacked while it is converted.
inline constexpr uint64_t kMaxPreviewPixels = uint64_t{1} << 25;

// Characters of an object's name. Any number of objects may share one, and each needs a copy.
inline constexpr size_t kMaxObjectNameLength = 1024;

// Bytes that an import may copy and convert for objects, beyond one copy of each picture in the
// package: so many for each byte that the package holds unpacked, and more for a short document,
// whose text boxes each take all its styles and whose preview may be drawn larger than it is
// packed. That allowance is itself in proportion, so that objects never make a block a hundred
// times the package, and it stops growing at a few megabytes.
inline constexpr uint64_t kObjectBytesPerPackageByte = 4;
inline constexpr uint64_t kShortDocumentBytesPerPackageByte = 64;
inline constexpr uint64_t kMaxShortDocumentBytes = uint64_t{1} << 24;

// Bytes of what is stored once and worked through at each use, such as the target of a link, the
// data of a field or a header. Only what a use takes beyond the ordinary counts.
inline constexpr uint64_t kOrdinaryUseBytes = 512;
inline constexpr uint64_t kMaxRepeatedBytes = uint64_t{1} << 26;

// The factor by which the entries of a package may together be larger than it. They can only be so
// when they overlap, or when a size is wrong.
inline constexpr uint64_t kMaxEntryOverlap = 2;

// The most that deflate can expand its input.
inline constexpr uint64_t kMaxInflateRatio = 1032;

}  // namespace zq::limits
