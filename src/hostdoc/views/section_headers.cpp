#include "hostdoc/views/section_headers.h"

#include <span>

namespace zq {
namespace {

using fltexp::FE_SECTION;
using SectionFormats = std::span<const HostSectionFormat>;

void RequireSectionNumber(size_t number, SectionFormats formats) {
  Require(number >= 1 && number <= formats.size(), FilterError::BadContent);
}

// Finds the text at the end of a chain of links. No link is followed twice.
class LinkedTexts {
 public:
  explicit LinkedTexts(SectionFormats formats) : m_formats(formats), m_found(formats.size()) {}

  const HostChunk* Follow(size_t section, HeaderSlot slot) {
    // The sections on the way are noted as having no text, which is the answer for a loop.
    std::vector<size_t> way;
    while (!Found(section, slot)) {
      const HostSectionFormat& format = m_formats[section - 1];
      const size_t link = format.header.links[slot];
      Found(section, slot) = link == 0 ? format.texts[slot].get() : nullptr;
      if (link == 0) break;
      RequireSectionNumber(link, m_formats);
      way.push_back(section);
      section = link;
    }
    const HostChunk* text = *Found(section, slot);
    for (const size_t passed : way) Found(passed, slot) = text;
    return text;
  }

 private:
  using Answer = std::optional<const HostChunk*>;

  Answer& Found(size_t section, HeaderSlot slot) { return m_found[section - 1][slot]; }

  SectionFormats m_formats;
  std::vector<PerHeaderSlot<Answer>> m_found;
};

// The format and the end of each section of the main text; none without section breaks.
std::vector<FE_SECTION> ListSections(const HostDocumentBlock& document) {
  std::vector<FE_SECTION> sections;
  for (size_t chunk = 0; chunk < document.Chunks().size(); ++chunk) {
    const std::span<const HostSectionBreak> breaks = document.Chunks()[chunk].SectionBreaks();
    if (breaks.empty() && sections.empty()) break;
    Require(!breaks.empty() && breaks.front().first == 1 && breaks.front().last != 0,
            FilterError::BadContent);
    const bool continues = !sections.empty() && sections.back().format == breaks.front().section;
    if (continues) sections.pop_back();
    for (const HostSectionBreak& entry : breaks) {
      RequireSectionNumber(entry.section, document.SectionFormats());
      FE_SECTION& section = sections.emplace_back();
      section.format = entry.section;
      section.end = {chunk, entry.last};
    }
  }
  return sections;
}

void SetTexts(FE_SECTION& section, const PerHeaderSlot<const HostChunk*>& texts) {
  section.texts = texts;
  section.firstPage = texts[HeaderSlot::FirstHeader] || texts[HeaderSlot::FirstFooter];
}

FE_SECTION OnlySection(SectionFormats formats) {
  Require(!formats.empty(), FilterError::Internal);
  PerHeaderSlot<const HostChunk*> texts;
  for (const HeaderSlot slot : kHeaderSlots) texts[slot] = formats.front().texts[slot].get();
  FE_SECTION section;
  section.format = 1;
  SetTexts(section, texts);
  return section;
}

void FindTexts(std::span<FE_SECTION> sections, SectionFormats formats) {
  LinkedTexts linked(formats);
  PerHeaderSlot<const HostChunk*> texts;  // of the section before, until they are replaced
  for (FE_SECTION& section : sections) {
    const HostSectionFormat& format = formats[section.format - 1];
    for (const HeaderSlot slot : kHeaderSlots) {
      const bool asPrevious = format.header.links[slot] == 0 && !format.texts[slot] &&
                              format.header.flags.Has(AsPreviousFlagOf(slot));
      if (!asPrevious) texts[slot] = linked.Follow(section.format, slot);
    }
    SetTexts(section, texts);
  }
}

// In a package a section without a header shows that of the section before it, so one that is to
// show none needs an empty one. Walks the sections for a header or a footer and its first-page
// counterpart, and keeps what a reader of the package carries from one section into the next.
class InheritanceStopper {
 public:
  explicit InheritanceStopper(HeaderSlot slot)
      : m_slot(slot), m_firstPageSlot(FirstPageSlotOf(slot)) {}

  void Visit(FE_SECTION& section) {
    if (section.format == m_format) {
      GoOn(section);
      return;
    }
    m_format = section.format;
    ShowOwnText(section.texts[m_slot]);
    if (section.firstPage) {
      ShowOwnFirstPageText(section.texts[m_firstPageSlot], section.texts[m_slot]);
    }
  }

 private:
  // A section that goes on with the format of the one before shows what that one shows. It writes
  // nothing, and what it passes on stays as it was.
  void GoOn(FE_SECTION& section) const {
    section.texts[m_slot] = nullptr;
    section.texts[m_firstPageSlot] = nullptr;
  }

  // Once a section has shown a text, one that shows none needs the empty one.
  void ShowOwnText(const HostChunk*& text) {
    if (!text && m_textBefore) text = &HostChunk::Empty();
    m_textBefore = text && text != &HostChunk::Empty();
  }

  // A section with a first page of its own that has no text for it shows its ordinary one there,
  // unless an earlier section had a first page too, whose text it would inherit: then it shows the
  // empty one.
  void ShowOwnFirstPageText(const HostChunk*& firstPageText, const HostChunk* text) {
    if (!firstPageText) firstPageText = m_firstPageBefore ? &HostChunk::Empty() : text;
    m_firstPageBefore = true;
  }

  HeaderSlot m_slot;
  HeaderSlot m_firstPageSlot;
  uint16_t m_format = 0;           // of the section before
  bool m_textBefore = false;       // a section before showed a text that is not the empty one
  bool m_firstPageBefore = false;  // a section before had a first page of its own
};

void StopInheritance(std::span<FE_SECTION> sections, HeaderSlot slot) {
  InheritanceStopper stopper(slot);
  for (FE_SECTION& section : sections) stopper.Visit(section);
}

void DropRepeatedTexts(std::span<FE_SECTION> sections) {
  PerHeaderSlot<const HostChunk*> before;
  for (FE_SECTION& section : sections) {
    const PerHeaderSlot<const HostChunk*> texts = section.texts;
    for (const HeaderSlot slot : kHeaderSlots) {
      if (texts[slot] == before[slot]) section.texts[slot] = nullptr;
    }
    before = texts;
  }
}

}  // namespace

std::vector<FE_SECTION> ResolveSectionHeaders(const HostDocumentBlock& document) {
  std::vector<FE_SECTION> sections = ListSections(document);
  FindTexts(sections, document.SectionFormats());
  if (sections.empty()) sections.push_back(OnlySection(document.SectionFormats()));
  StopInheritance(sections, HeaderSlot::Header);
  StopInheritance(sections, HeaderSlot::Footer);
  DropRepeatedTexts(sections);
  return sections;
}

}  // namespace zq
