#pragma once

#include <unordered_map>
#include <vector>

#include "hostdoc/emission/result_block.h"
#include "import/drawing/text_boxes.h"
#include "import/lists/lists.h"
#include "import/sections/sections.h"
#include "import/text/stories.h"
#include "package/package_reader.h"

namespace zq {

// Gives each section its headers and footers. A part is imported for the first section that names
// it; later ones link to that section.
class HeadersFooters {
 public:
  HeadersFooters(PackageReader& package, Sections& sections, Lists& lists, Stories& stories,
                 TextBoxes& textBoxes)
      : m_package(package),
        m_sections(sections),
        m_lists(lists),
        m_stories(stories),
        m_textBoxes(textBoxes) {}

  // `images` has one entry for each section.
  void ImportHeadersFooters(std::vector<SectionImage>& images);

 private:
  // Sections count from 1 here, as in a link.
  struct PartUse {
    uint16_t owner = 0;  // 0 when the part gave no story
    uint16_t lastUser = 0;
    bool unbroken = true;  // every section from the owner to the last user has it
  };

  void FillSlot(SectionImage& image, HeaderSlot slot, uint32_t partName);
  StoryRecord ImportPart(std::u16string_view name, HeaderSlot slot);

  PackageReader& m_package;
  Sections& m_sections;
  Lists& m_lists;
  Stories& m_stories;
  TextBoxes& m_textBoxes;
  PerHeaderSlot<std::unordered_map<uint32_t, PartUse>> m_uses;  // by part name
};

}  // namespace zq
