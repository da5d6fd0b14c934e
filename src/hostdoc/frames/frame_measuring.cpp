#include "hostdoc/frames/frame_measuring.h"

#include <algorithm>
#include <optional>

#include "frame/numbers.h"
#include "platform/window.h"

namespace zq {
namespace {

std::optional<ZQ_Point> MeasureInPixels(ByteSpan block, std::span<const SharedPicture> pictures,
                                        const HostOptions& host) {
  if (!host.window) return std::nullopt;
  // The host takes the block whole.
  const ByteVector whole = pictures.empty() ? ByteVector() : Joined(block, pictures);
  try {
    if (SendMeasureRequest(host.window, host.hostVersion,
                           pictures.empty() ? block.data() : whole.data())) {
      return QueryMinTrackSize(host.window);
    }
  } catch (...) {
    // The host's failure to measure is no reason to lose the document.
  }
  return std::nullopt;
}

// The room for text, in twips, that is just more than what the host measured.
int64_t RoomFor(int32_t pixels, int32_t pixelsPerInch) {
  if (pixels < 1) return 1;
  return int64_t{MulDiv(Saturate<int32_t>(pixels + int64_t{1}), kTwipsPerInch, pixelsPerInch)} + 1;
}

void GrowTo(int64_t least, int32_t& size, int32_t& wrapDistance) {
  if (least <= size) return;
  wrapDistance = Saturate<int32_t>(std::max<int64_t>(wrapDistance - (least - size), 0));
  size = Saturate<int32_t>(least);
}

}  // namespace

void FitFrameToContent(FrameRecord& frame, ByteSpan block, std::span<const SharedPicture> pictures,
                       const HostOptions& host) {
  // Even without a border the host keeps a pixel free on either side.
  const int64_t allowance =
      std::max<int64_t>(2 * kTwipsPerInch / host.screenDpi.x,
                        frame.m_stroked ? int64_t{2} * frame.m_strokeWeight : 0);
  int64_t width = allowance + frame.m_inset.left + frame.m_inset.right;
  int64_t height = allowance + frame.m_inset.top + frame.m_inset.bottom;
  if (const std::optional<ZQ_Point> text = MeasureInPixels(block, pictures, host)) {
    width += RoomFor(text->x, host.screenDpi.x);
    height += RoomFor(text->y, host.screenDpi.y);
  }
  GrowTo(width, frame.m_rect.width, frame.m_wrapDist.right);
  GrowTo(height, frame.m_rect.height, frame.m_wrapDist.bottom);
}

}  // namespace zq
