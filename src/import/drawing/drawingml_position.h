// The lengths and positions of DrawingML.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostdoc/frames/frame_record.h"

namespace zq {

// Both take EMU and give twips. A size or a distance is never negative.
int32_t ParseEmuOffset(std::u16string_view text);
int32_t ParseEmuLength(std::u16string_view text);

// For the values of relativeFrom.
FrameAxis ParseHorizontalReference(std::u16string_view text);
FrameAxis ParseVerticalReference(std::u16string_view text);

// For the text of wp:align, whose words VML uses too; an unknown one changes nothing.
void ReadAlignH(std::u16string_view text, FrameAxis& axis);
void ReadAlignV(std::u16string_view text, FrameAxis& axis);

}  // namespace zq
