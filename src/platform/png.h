// Decoding PNG pictures.
#pragma once

#include <optional>

#include "platform/bitmap.h"

namespace zq {

// The picture, top row first, without its alpha channel and with at most 8 bits per sample: colour
// has 24 bits per pixel, and palette and grey have a colour table and keep their depth, except that
// 2 bits become 8. The resolution is left 0. Nothing for a damaged picture.
//
// The size that the picture states is allocated: bound it first.
std::optional<Bitmap> DecodePng(ByteSpan png);

}  // namespace zq
