#pragma once

#include <cstdint>
#include <string_view>

#include "hostdoc/frames/frame_record.h"
#include "hostdoc/host/object_names.h"
#include "xml/xml_events.h"

namespace zq {

enum class ShapeFlag : uint8_t {
  Group = 0x1,
  Dropped = 0x2,
  Filled = 0x4,
  Picture = 0x8,           // its object is its content, not just its fill
  Positioned = 0x10,       // absolutely, or within a group
  InlineByDefault = 0x20,  // unless it is positioned or wrapped
  Wrapped = 0x40,
};

struct CoordPair {
  int32_t x = 0;
  int32_t y = 0;
};

// A frame while its markup is being read.
struct Shape {
  bool IsDropped() const { return m_flags.Has(ShapeFlag::Dropped) || IsIgnoreBookmarkName(name); }

  FrameRecord frame;
  Flags<ShapeFlag> m_flags = ShapeFlag::Filled;
  std::u16string_view name;  // valid while its part is being parsed
  XmlEvents m_content;       // the recorded w:txbxContent of a text box

  // The coordinates of a group's members; a size below 1 is that of the group itself.
  CoordPair m_coordOrigin;
  CoordPair m_coordSize{1000, 1000};
  uint32_t m_depth = 0;  // the number of groups around it
};

}  // namespace zq
