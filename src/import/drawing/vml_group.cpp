#include "import/drawing/vml_group.h"

#include <vector>

#include "frame/numbers.h"

namespace zq {
namespace {

// From a group's coordinates to twips, along one axis.
class Scale {
 public:
  Scale(int32_t twips, int32_t units) : m_twips(twips), m_units(units > 0 ? units : twips) {}

  int64_t operator()(int64_t value) const {
    return MulDiv(Saturate<int32_t>(value), m_twips, m_units);
  }

  // Both edges are rounded, so that shapes which touch go on touching.
  void Apply(int32_t& start, int32_t& size, int64_t shift) const {
    const int64_t scaledStart = (*this)(start);
    size = Saturate<int32_t>((*this)(int64_t{start} + size) - scaledStart);
    start = Saturate<int32_t>(scaledStart + shift);
  }

 private:
  int32_t m_twips = 1;
  int32_t m_units = 1;
};

struct Shift {
  int64_t x = 0;
  int64_t y = 0;
};

}  // namespace

void FlattenGroup(std::span<Shape> shapes) {
  const Shape& group = shapes.front();
  const Scale scaleX(group.frame.m_rect.width, group.m_coordSize.x);
  const Scale scaleY(group.frame.m_rect.height, group.m_coordSize.y);

  // For each group around the member in hand: where the zero of its coordinates lies.
  std::vector<Shift> shifts{{-scaleX(group.m_coordOrigin.x), -scaleY(group.m_coordOrigin.y)}};
  for (Shape& member : shapes.subspan(1)) {
    // A member's z-index counts within its group, which lies in front of the text or behind it.
    member.frame.m_behindText = group.frame.m_behindText;
    shifts.resize(member.m_depth);
    FrameRect& rect = member.frame.m_rect;
    scaleX.Apply(rect.left, rect.width, shifts.back().x);
    scaleY.Apply(rect.top, rect.height, shifts.back().y);
    if (!member.m_flags.Has(ShapeFlag::Group)) continue;
    shifts.push_back(
        {rect.left - scaleX(member.m_coordOrigin.x), rect.top - scaleY(member.m_coordOrigin.y)});
  }
}

}  // namespace zq
