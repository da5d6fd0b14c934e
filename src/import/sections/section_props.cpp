/*
 * Mends the properties of a section and converts them to the host's records. NormalizeSectionProps
 * changes the section in place once all of it is read; MakeSectionImage then only copies, narrows
 * and maps values, so it relies on the mending having been done before.
 */
#include "import/sections/section_props.h"

#include <cstdlib>

#include "frame/numbers.h"

namespace zq {
namespace {

// Negative margins count by their size. The sum and the absolute value are taken in 64 bits, as
// the lowest int32_t has no positive counterpart. On a page of 12240, margins of 7000 and 6000 add
// up to 13000, so both become 0.
void NormalizeMargins(int32_t& before, int32_t& after, int32_t pageSize) {
  before = Saturate<int32_t>(std::abs(int64_t{before}));
  after = Saturate<int32_t>(std::abs(int64_t{after}));
  if (int64_t{before} + after >= pageSize) before = after = 0;
}

// On a page 15840 high, 7919 is kept and 7920 becomes 0.
void NormalizeDistance(int32_t& distance, int32_t pageHeight) {
  if (distance < 0 || distance >= pageHeight / 2) distance = 0;
}

HostSectionHeader MakeSectionHeader(const SectionProps& section) {
  HostSectionHeader header;
  for (const HeaderSlot slot : kHeaderSlots) {
    header.distances[slot] =
        Saturate<int16_t>(IsHeader(slot) ? section.headerDistance : section.footerDistance);
  }
  header.pageWidth = section.pageWidth;
  header.pageHeight = section.pageHeight;
  header.margins = SaturateSides<int16_t>(section.margins);

  const bool landscape = section.orientation == PageOrientation::Landscape;
  // A section that starts in the next column is given to the host as a continuous one.
  const bool samePage =
      section.type == SectionType::Continuous || section.type == SectionType::NextColumn;
  header.flags = {landscape ? SectionFlag::Landscape : SectionFlag::Portrait,
                  samePage ? SectionFlag::Continuous : SectionFlag::NewPage};
  return header;
}

// Converts the four sides one by one. The results are matched to Sides by position, so their order
// here matters.
template <class T, class Convert>
Sides<T> PerSide(const BorderSet& borders, Convert convert) {
  return {convert(borders.left), convert(borders.top), convert(borders.right),
          convert(borders.bottom)};
}

HostPageBorders MakePageBorders(const SectionProps& section, const DocumentSettings& settings) {
  HostPageBorders block;
  block.widths = PerSide<U16>(section.pageBorders, [](const BorderEntry& side) {
    return Saturate<uint16_t>(BorderWidthToTwips(side, BorderArt::Allowed));
  });
  block.spacings =
      PerSide<U16>(section.pageBorders, [](const BorderEntry& side) { return side.space; });
  block.colors = PerSide<U32>(section.pageBorders, [](const BorderEntry& side) {
    // A color that is not plain RGB falls back to automatic.
    return IsRgb(side.color) ? side.color : kAutoColor;
  });

  using enum PageBorderFlag;
  // When borders are shown on all pages, neither of these two flags is set.
  block.flags.Set(FirstPageOnly, section.borderDisplay == PageBorderDisplay::FirstPage);
  block.flags.Set(NotFirstPage, section.borderDisplay == PageBorderDisplay::NotFirstPage);
  block.flags.Set(FromText, section.borderOffset == PageBorderOffset::Text);
  block.flags.Set(AroundHeader, !settings.bordersDoNotSurroundHeader);
  block.flags.Set(AroundFooter, !settings.bordersDoNotSurroundFooter);
  return block;
}

}  // namespace

// Positive after normalization, provided the page width is: the margins then add up to less than
// the page. The defaults for margins, on a width of 12240, leave 12240 - 1440 - 1440 = 9360.
int32_t SectionProps::BodyWidth() const { return pageWidth - margins.left - margins.right; }

void NormalizeSectionProps(SectionProps& section) {
  NormalizeMargins(section.margins.top, section.margins.bottom, section.pageHeight);
  NormalizeMargins(section.margins.left, section.margins.right, section.pageWidth);
  NormalizeDistance(section.headerDistance, section.pageHeight);
  NormalizeDistance(section.footerDistance, section.pageHeight);
  // The count is 0 when unequal columns were announced but none had a width. The whole record is
  // replaced, since its gaps were cleared too, and Sections divides by the count.
  if (section.columns.count == 0) section.columns = SectionProps().columns;
}

SectionImage MakeSectionImage(const SectionProps& section, const DocumentSettings& settings) {
  SectionImage image;
  image.header = MakeSectionHeader(section);
  image.firstPage = section.titlePage;
  image.columns = section.columns;
  image.pageBorders = MakePageBorders(section, settings);
  return image;
}

}  // namespace zq
