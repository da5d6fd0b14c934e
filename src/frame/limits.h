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
inline constexpr size_t kMaxRecordedTokens = 512;

// Tab stops of one paragraph, which copies those of its style. The host shows 14.
inline constexpr size_t kMaxTabStops = 128;

// Characters in the text of a list level, which is worked through for each of its paragraphs.
inline constexpr size_t kMaxLevelText = 255;

// Digits that tell the ids of equally named styles apart; further ones get a running number.
inline constexpr uint32_t kMaxStyleIdSuffix = 32;

// Columns to which cell spans may widen a table's grid.
inline constexpr uint32_t kMaxGridColumns = 4096;

// Pixels of an embedded object's preview, which is held unpacked while it is converted.
inline constexpr uint64_t kMaxPreviewPixels = uint64_t{1} << 25;

// Characters of an object's name. Any number of objects may share one, and each needs a copy.
inline constexpr size_t kMaxObjectNameLength = 1024;

// The most that deflate can expand its input.
inline constexpr uint64_t kMaxInflateRatio = 1032;

}  // namespace zq::limits
