// What a picture's bytes say about its format, which packages often declare wrongly or not at all.
#pragma once

#include <string_view>

#include "frame/bytes.h"
#include "hostdoc/objects/draw_object.h"

namespace zq {

// Other when the bytes start like none of the formats that the host has an extension for.
ImageFormat FormatFromSignature(ByteSpan image);

// What the picture is when it was declared as `declared`: PNG and BMP files are known as such, and
// the others where the declaration names no format.
ImageFormat TrueFormat(ByteSpan image, ImageFormat declared);

// The host's three letters; empty for Other.
std::string_view ExtensionOf(ImageFormat format);

bool HasPlaceableHeader(ByteSpan image);

}  // namespace zq
