/*
 * Picks the host's page frame that has text and turns it into an object that fits the first
 * section's page. The position is corrected first, then moved in by half the border, and last the
 * size is cut to the room between the margins.
 */
#include "export/drawing/page_text_frame.h"

#include <algorithm>

#include "hostdoc/host/object_names.h"

namespace zq {
namespace {

// Where a frame goes that lies off the bottom of the page: a centimetre from the top.
constexpr int32_t kFallbackTop = 567;

// The size test has to come first, as the header can only be read from data that holds it whole.
bool IsFrameWithText(const HostObject& frame) {
  return frame.header.kind == HostObjectKind::PageTextFrame &&
         frame.data.size() > sizeof(HostDocumentHeader) &&
         ByteReader(frame.data).Read<HostDocumentHeader>().chunks != 0;
}

HostPageSetup FirstPage(const HostDocumentBlock& document, const HostPageSetup& fallback) {
  // Needs a document with at least one section format.
  const HostSectionHeader& section = document.SectionFormats().front().header;
  return ResolvePageSetup({section.pageWidth, section.pageHeight, section.margins}, fallback);
}

// The length limited to `room`, less the share of the border.
int32_t Fit(int32_t length, int64_t room, uint16_t borderWidth) {
  // With a length of 12000, room for 9000 and a border of 15, this gives 9000 - 8 = 8992. Margins
  // wider than the page make the room negative, and the length 0.
  const int64_t fitted = std::min<int64_t>(length, room) - (borderWidth + 1) / 2;
  return Saturate<int32_t>(std::max<int64_t>(fitted, 0));
}

}  // namespace

const HostObject* FindPageTextFrame(const HostDocumentBlock& document) {
  const std::span<const HostObject> frames = document.PageFrames();
  const auto found = std::ranges::find_if(frames, IsFrameWithText);
  return found == frames.end() ? nullptr : &*found;
}

fltexp::FE_OBJECT PlacePageTextFrame(const HostObject& frame, uint16_t borderWidth,
                                     const HostDocumentBlock& document, const HostPageSetup& page) {
  const HostPageSetup first = FirstPage(document, page);
  const int64_t pageWidth = first.width;
  const int64_t pageHeight = first.height;
  const Sides<I16>& margins = first.margins;

  fltexp::FE_OBJECT head{frame.header, ObjectPlacement::OnPage, 0, kIgnorePrefix};
  HostObjectHeader& header = head.header;
  if (header.y >= pageHeight) header.y = kFallbackTop;
  if (header.x >= pageWidth) header.x = margins.left.Get();
  // A border of 15 moves the frame by 7, the half rounded down, while Fit takes off 8.
  header.x = Saturate<int32_t>(int64_t{header.x} + borderWidth / 2);
  header.y = Saturate<int32_t>(int64_t{header.y} + borderWidth / 2);
  header.width = Fit(head.Width(), pageWidth - margins.left - margins.right, borderWidth);
  header.height = Fit(head.Height(), pageHeight - margins.top - margins.bottom, borderWidth);
  return head;
}

}  // namespace zq
