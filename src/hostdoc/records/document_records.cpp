/*
 * Builds, on first use, the bytes of a chunk with one empty paragraph, and gives out a view of
 * them. EmptyChunk lays out by hand what the chunk writer would produce, so a change to the order
 * of the chunk's parts must be made here too.
 */
#include "hostdoc/records/document_records.h"

#include <algorithm>
#include <string_view>

namespace zq {
namespace {

// The font stands in two pieces, so the records around it are laid out one by one.
struct EmptyChunk {
  HostTextWord word;
  Packed<char16_t> text = kEndOfStory;
  HostChunkHeader header;
  HostRun run;
  std::array<uint8_t, FontRecord::kHeadSize> fontHead{};
  HostParagraph paragraph;
  std::array<uint8_t, HostParaFormat::kHeadSize> paraFormatHead{};
  // The font's tail comes last because it is an optional block, after all the lists.
  std::array<uint8_t, sizeof(FontRecord) - FontRecord::kHeadSize> fontTail{};
};
// Padding between members would end up in the chunk, so the size is pinned.
static_assert(sizeof(EmptyChunk) == 246);

FontRecord EmptyChunkFont() {
  constexpr std::string_view kFace = "Arial";
  FontRecord font;
  font.height = -10 * kTwipsPerPoint;
  font.weight = kNormalWeight;
  font.quality = kProofQuality;
  font.pitchAndFamily = PitchAndFamily(HostPitch::Variable, HostFamily::Roman);
  std::ranges::copy(kFace, font.ansiFace.begin());
  std::ranges::copy(kFace, font.face.begin());
  return font;
}

EmptyChunk MakeEmptyChunk() {
  const FontRecord font = EmptyChunkFont();
  HostParaFormat format;
  format.lineSpacing = HostParaFormat::kSingleSpacing;
  format.tabs = DefaultTabStops(kHostTabInterval);

  EmptyChunk chunk;
  // As in MeasureChunk, the size counts from just after its own field.
  chunk.header.size = sizeof chunk - offsetof(EmptyChunk, header) - sizeof chunk.header.size;
  chunk.header.runs = chunk.header.fonts = chunk.header.paragraphs = chunk.header.paraFormats = 1;
  // Only the font has its tail here; the list block of the paragraph format is left out.
  chunk.header.blocks = ChunkBlock::FontTails;
  chunk.run.font = chunk.run.first = 1;
  chunk.paragraph = {.format = 1, .first = 1, .last = 1};
  std::ranges::copy(BytesOf(font).first(chunk.fontHead.size()), chunk.fontHead.begin());
  std::ranges::copy(BytesOf(font).last(chunk.fontTail.size()), chunk.fontTail.begin());
  std::ranges::copy(BytesOf(format).first(chunk.paraFormatHead.size()),
                    chunk.paraFormatHead.begin());
  return chunk;
}

}  // namespace

ByteSpan EmptyChunkBytes() {
  // Static, because the returned span points into it.
  static const EmptyChunk chunk = MakeEmptyChunk();
  return BytesOf(chunk);
}

}  // namespace zq
