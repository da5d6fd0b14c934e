/*
 * Checks which header or footer each section of a document writes, given its own texts, its links
 * to other sections and the section breaks in the chunks. The tests shape a BlockBuilder, and
 * Resolved builds and parses it, resolves the headers and lists the outcome for one slot in the
 * order of the sections. A dash means that nothing is written and the earlier text goes on,
 * whereas an empty string is a text that ends the earlier one.
 */
#include "hostdoc/views/section_headers.h"

#include <gmock/gmock.h>

#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/printers.h"

namespace zq {
namespace {

using testing::ElementsAre;
using enum HeaderSlot;

// Makes the formats 1 to count and starts each of them once, in order, with an empty paragraph of
// its own.
BlockBuilder WithSections(uint16_t count) {
  BlockBuilder block;
  block.Section(count);
  for (uint16_t i = 0; i < count; ++i) block.Body().StartSection(i + 1).Paragraph(u"");
  return block;
}

// "-" where a section has no text to write.
std::vector<std::u16string> Resolved(BlockBuilder& block, HeaderSlot slot = Header) {
  const ByteVector bytes = block.Build();
  const HostDocumentBlock document = HostDocumentBlock::Parse(bytes);
  std::vector<std::u16string> texts;
  for (const fltexp::FE_SECTION& section : ResolveSectionHeaders(document)) {
    // Null and an empty text must stay apart here, since only the latter puts an end to what an
    // earlier section wrote.
    const HostChunk* text = section.texts[slot];
    texts.push_back(text ? StoryView({text, 1}).Text() : u"-");
  }
  return texts;
}

FilterError ErrorOfResolving(BlockBuilder& block) {
  // An error from parsing the block counts just as one from resolving its headers.
  return ErrorOf([&] { Resolved(block); });
}

TEST(SectionHeaders, WithoutBreaksTheFirstFormatServes) {
  BlockBuilder block;
  block.Section(1).Text(Header).Paragraph(u"head");
  block.Section(1).Text(FirstFooter).Paragraph(u"foot");
  block.Section(2);
  EXPECT_THAT(Resolved(block), ElementsAre(u"head"));
  // The format has a footer for its first page but no header for it, and its ordinary header
  // stands in.
  EXPECT_THAT(Resolved(block, FirstHeader), ElementsAre(u"head"));
  EXPECT_THAT(Resolved(block, FirstFooter), ElementsAre(u"foot"));
  EXPECT_EQ(ErrorOfResolving(block.WithoutSections()), FilterError::Internal);
}

TEST(SectionHeaders, ATextIsWrittenOnceAndEndedByAnEmptyOne) {
  BlockBuilder block = WithSections(6);
  block.Section(1).Text(Header).Paragraph(u"a");
  block.Section(2).header.links[Header] = 1;
  block.Section(3).header.flags.Set(SectionFlag::HeaderAsPrevious);
  block.Section(6).header.links[Header] = 2;
  // Sections 2 and 3 lead back to the text already in force and write nothing. Section 4 has no
  // text and ends it, so section 5 has nothing left to end. Section 6 reaches "a" through section
  // 2 and must write it again.
  EXPECT_THAT(Resolved(block), ElementsAre(u"a", u"-", u"-", u"", u"-", u"a"));
}

TEST(SectionHeaders, AFirstPageDoesNotInheritTheTextOfAnEarlierOne) {
  BlockBuilder block = WithSections(3);
  block.Section(1).Text(FirstHeader).Paragraph(u"a");
  block.Section(3).Text(FirstFooter).Paragraph(u"b");
  // Section 2 has no text for a first page and writes none. Section 3 has a footer for it, so its
  // missing header must be written as empty, or "a" would show again.
  EXPECT_THAT(Resolved(block, FirstHeader), ElementsAre(u"a", u"-", u""));
}

TEST(SectionHeaders, AnyLoopOfLinksGivesNoText) {
  BlockBuilder block = WithSections(4);
  // Section 1 leads into the loop of 2 and 3 without being part of it, and 4 links to itself. A
  // link outweighs the section's own text, so "unused" never appears.
  const uint16_t links[] = {2, 3, 2, 4};
  for (size_t i = 0; i < std::size(links); ++i) {
    block.Section(i + 1).Text(Header).Paragraph(u"unused");
    block.Section(i + 1).header.links[Header] = links[i];
  }
  EXPECT_THAT(Resolved(block), ElementsAre(u"-", u"-", u"-", u"-"));
  // There are four sections, so this link leads nowhere, which is an error and not a missing text.
  block.Section(3).header.links[Header] = 5;
  EXPECT_EQ(ErrorOfResolving(block), FilterError::BadContent);
}

TEST(SectionHeaders, FollowsALongChainOfLinks) {
  constexpr uint16_t kSections = 5000;
  BlockBuilder block = WithSections(kSections);
  for (uint16_t i = 1; i < kSections; ++i) block.Section(i).header.links[Footer] = i + 1;
  block.Section(kSections).Text(Footer).Paragraph(u"end");
  const std::vector<std::u16string> texts = Resolved(block, Footer);
  EXPECT_EQ(texts.front(), u"end");
  // Section 1 gets its text over 4999 links. All the others end at that same text, which is then
  // already written.
  EXPECT_EQ(std::ranges::count(texts, u"-"), kSections - 1);
}

TEST(SectionHeaders, ASectionContinuesOnlyAcrossChunks) {
  BlockBuilder block = WithSections(1);
  block.Section(1).Text(Header).Paragraph(u"a");
  // The first break of the new chunk carries on the section that the body left open. The second
  // one, within the chunk, starts a new section of the same format.
  block.AddChunk().StartSection(1).Paragraph(u"more").StartSection(1).Paragraph(u"again");
  EXPECT_THAT(Resolved(block), ElementsAre(u"a", u"-"));
}

TEST(SectionHeaders, ARepeatedFormatPassesOnWhatItFollows) {
  BlockBuilder block;
  block.Section(2);
  block.Body().StartSection(1).Paragraph(u"").StartSection(1).Paragraph(u"");
  block.Body().StartSection(2).Paragraph(u"");
  block.Section(1).Text(Header).Paragraph(u"a");
  block.Section(1).Text(FirstFooter).Paragraph(u"b");
  block.Section(2).Text(FirstFooter).Paragraph(u"c");
  EXPECT_THAT(Resolved(block), ElementsAre(u"a", u"-", u""));
  EXPECT_THAT(Resolved(block, FirstHeader), ElementsAre(u"a", u"-", u""));
}

TEST(SectionHeaders, RefusesBreaksThatContradictTheDocument) {
  // The plus sign turns each lambda into a plain function pointer, which gives the list a single
  // element type. The cases are a chunk without a break, text ahead of the first break, and
  // section numbers below and above the only one.
  for (const auto damage : {+[](BlockBuilder& b) { b.AddChunk(); },
                            +[](BlockBuilder& b) { b.AddChunk().Paragraph(u"").StartSection(1); },
                            +[](BlockBuilder& b) { b.Body().StartSection(0).Paragraph(u""); },
                            +[](BlockBuilder& b) { b.Body().StartSection(2).Paragraph(u""); }}) {
    BlockBuilder block = WithSections(1);
    damage(block);
    EXPECT_EQ(ErrorOfResolving(block), FilterError::BadContent);
  }
}

}  // namespace
}  // namespace zq
