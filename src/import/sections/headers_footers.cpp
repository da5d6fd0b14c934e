/*
 * Walks the sections in order and fills the header and footer slots of their images. FillSlot
 * keeps a record for each slot and part name, so that a part met again in the same slot becomes a
 * link instead of a second import.
 */
#include "import/sections/headers_footers.h"

#include "frame/numbers.h"

namespace zq {

void HeadersFooters::ImportHeadersFooters(std::vector<SectionImage>& images) {
  using enum HeaderSlot;
  for (uint32_t index = 0; index < images.size(); ++index) {
    for (const HeaderSlot slot : {Header, Footer, FirstHeader, FirstFooter}) {
      // FillSlot gets the section's number from CurrentIndex, so the selection has to come first.
      m_sections.Select(index);
      const SectionProps& section = m_sections.Current();
      const bool shown = section.titlePage || slot == Header || slot == Footer;
      if (shown && section.partNames[slot] != 0) {
        FillSlot(images[index], slot, section.partNames[slot]);
      }
    }
  }
}

void HeadersFooters::FillSlot(SectionImage& image, HeaderSlot slot, uint32_t partName) {
  const auto section = Narrow<uint16_t>(m_sections.CurrentIndex() + 1);
  const auto [entry, isNew] = m_uses[slot].try_emplace(partName);
  PartUse& use = entry->second;
  if (isNew) {
    image.stories[slot] = ImportPart(m_sections.PartNames().Text(partName), slot);
    // An empty story leaves the owner at 0, and later sections then neither retry the part nor
    // link to it.
    if (image.stories[slot].m_chunk.Size() != 0) use.owner = section;
  } else if (use.owner != 0) {
    // With users 1, 2 and 4, section 4 finds 2 + 1 != 4. The flag stays false from then on, though
    // the link to 1 is still set.
    use.unbroken = use.unbroken && use.lastUser + 1 == section;
    image.header.links[slot] = use.owner;
    image.header.flags.Set(AsPreviousFlagOf(slot), use.unbroken);
  }
  use.lastUser = section;
}

StoryRecord HeadersFooters::ImportPart(std::u16string_view name, HeaderSlot slot) {
  m_lists.ResetStoryState();
  const PartRelationships rels = m_package.ReadPartRels(name);
  const std::optional<XmlEvents> events = m_package.ReadXmlPart(name);
  if (!events) return {};
  StoryRecord record =
      m_stories.ImportHeaderFooter(*events, IsHeader(slot) ? w::hdr : w::ftr, rels);
  m_textBoxes.ImportTextboxStories(StoryKind::HeaderFooterTextBox, {&record, 1}, rels);
  return record;
}

}  // namespace zq
