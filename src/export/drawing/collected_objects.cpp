/*
 * Computes the place and size at which an object is shown, from its header.
 */
#include "export/drawing/collected_objects.h"

namespace zq::fltexp {
namespace {

int32_t Scaled(int32_t length, uint16_t percent) {
  // A percentage of 0 means unscaled. The product is formed in 64 bits, so a large length
  // saturates instead of overflowing.
  return percent == 0 ? length : Saturate<int32_t>(int64_t{length} * percent / kPercent);
}

}  // namespace

ObjectBounds FE_OBJECT::Bounds() const {
  return {.x = int64_t{header.x} + header.wrapDistances.left,
          .y = int64_t{header.y} + header.wrapDistances.top,
          .width = Scaled(Width(), header.scaleX),
          .height = Scaled(Height(), header.scaleY)};
}

}  // namespace zq::fltexp
