// The records within the data of a picture and of an embedded object, byte for byte.
#pragma once

#include <array>
#include <cstdint>

#include "frame/packed.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Starts a picture's data. The 8-bit name of a linked picture follows, then two zero bytes, then
// either the image or a HostWideLinkHead.
struct HostPictureDescriptor {
  static constexpr uint16_t kSignature = 220;

  U16 reserved;
  U16 signature = kSignature;
  U32 dataSize;  // as in the object's header
  U16 scaleX;
  std::array<uint8_t, 6> reservedMiddle{};
  U16 linkNameSize;  // 0: embedded
  U16 reservedTail;
  std::array<char, 4> extension{};  // lower case; all NUL when the format has none
};
static_assert(sizeof(HostPictureDescriptor) == 24);

// Followed by the link's name in UTF-16 with its NUL, and by kTrailerSize zero bytes.
struct HostWideLinkHead {
  static constexpr size_t kTrailerSize = 12;

  U32 version = 1;
  U32 nameSize;
  U32 reserved;
};
static_assert(sizeof(HostWideLinkHead) == 12);

// Stands before a Windows metafile and tells its size.
struct PlaceableHeader {
  static constexpr uint32_t kSignature = 0x9AC6CDD7;

  U32 signature = kSignature;
  U16 handle;
  Sides<I16> bounds;
  U16 unitsPerInch;
  U32 reserved;
  U16 checksum;  // all words before it, XORed
};
static_assert(sizeof(PlaceableHeader) == 22);

// Starts an embedded object's data. Its storage follows, then a HostOleTrailer.
struct HostOlePrefix {
  static constexpr std::array kClassName{'C', 'Z', 'q', 'o', 'b', 'j', 'I', 't', 'e', 'm'};

  U32 itemSize;  // of this prefix and the storage
  U16 classTag = 0xFFFF;
  U16 schema;
  U16 classNameLength = uint16_t{kClassName.size()};
  std::array<char, kClassName.size()> className = kClassName;
  U32 version = 0x100;
  U32 itemNumber;  // from 1
  U32 aspect = 1;
  U16 reserved;
  U32 drawAspect = 1;
  U32 storageSize;
};
static_assert(sizeof(HostOlePrefix) == 42);

struct HostOleTrailer {
  std::array<uint8_t, 8> reserved{};
  I32 width;  // pixels
  I32 height;
};
static_assert(sizeof(HostOleTrailer) == 16);

}  // namespace zq
