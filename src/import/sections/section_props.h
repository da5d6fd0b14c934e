#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/emission/result_block.h"
#include "hostdoc/records/document_records.h"
#include "import/parts/settings.h"
#include "import/properties/borders.h"
#include "xml/value_lists.h"

namespace zq {

// One w:sectPr. Lengths are in twips.
struct SectionProps {
  static constexpr uint32_t kStandardGap = 720;

  SectionType type = SectionType::NextPage;
  int32_t pageWidth = kDefaultPageWidth;
  int32_t pageHeight = kDefaultPageHeight;
  PageOrientation orientation = PageOrientation::Portrait;
  Sides<int32_t> margins{kTwipsPerInch, kTwipsPerInch, kTwipsPerInch, kTwipsPerInch};
  int32_t headerDistance = kStandardGap;
  int32_t footerDistance = kStandardGap;
  SectionColumns columns{.widths = {}, .gaps = {kStandardGap}};

  PerHeaderSlot<uint32_t> partNames;  // ids of Sections::PartNames()
  bool titlePage = false;

  ListType pageNumberFormat = ListType::Decimal;
  std::optional<int32_t> pageNumberStart;

  BorderSet pageBorders;
  PageBorderDisplay borderDisplay = PageBorderDisplay::AllPages;
  PageBorderOffset borderOffset = PageBorderOffset::Text;
  PageBorderOrder borderOrder = PageBorderOrder::Front;

  bool endsWithText = false;  // the paragraph that ends the section is not empty

  // Between the margins.
  int32_t BodyWidth() const;
};

// Mends margins, distances and columns that leave no room for text.
void NormalizeSectionProps(SectionProps& section);

// The section as the host gets it, still without its headers and footers.
SectionImage MakeSectionImage(const SectionProps& section, const DocumentSettings& settings);

}  // namespace zq
