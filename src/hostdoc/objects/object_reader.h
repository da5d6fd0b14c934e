// What the data of a picture and of an embedded object holds. The results point into that data.
#pragma once

#include <string>

#include "frame/bytes.h"

namespace zq {

// A picture is linked, embedded, or neither: the host may keep just its frame.
struct HostPicture {
  std::u16string linkPath;
  ByteSpan image;
  std::u16string extension;  // of the image, in lower case
};

// A link name that is longer than the data fails with BadInput.
HostPicture ReadPictureData(ByteSpan data);

// The object's storage; empty unless `data` is a sound item of the host's own class.
ByteSpan IsZqobjItemData(ByteSpan data);

}  // namespace zq
