#pragma once

#include <cstdint>
#include <string>

#include "frame/packed.h"
#include "hostdoc/vocabulary.h"

namespace zq {

// Other is a picture whose format the host has no file extension for.
enum class ImageFormat : uint8_t { Other, Bmp, Gif, Jpeg, Pict, Png, Tiff, Emf, Wmf };

enum class DrawFlag : uint16_t {
  NoMove = 0x8,
  NoResize = 0x10,
  HasPlaceableHeader = 0x400,  // the image part starts with one
};

inline constexpr uint16_t kFullScale = 100;  // percent

// A picture or an embedded object, inline or anchored.
struct DrawObject {
  Flags<DrawFlag> m_flags;
  Position m_position = 0;  // of its kObjectChar, when it is inline
  int32_t m_width = 0;      // twips
  int32_t m_height = 0;
  uint16_t m_scaleX = kFullScale;
  uint16_t m_scaleY = kFullScale;
  uint32_t m_nameId = 0;  // in the import's string pool; 0: none

  // A picture is either linked or embedded. Its bytes are not read until its record is written.
  std::u16string m_linkName;
  std::u16string m_partPath;
  ImageFormat m_format = ImageFormat::Other;
  uint32_t m_dataSize = 0;    // of the image part
  uint32_t m_partNumber = 0;  // whose bytes the source has for it, from 1; 0: none

  uint32_t m_oleIndex = 0;  // of the embedded object that the picture shows, from 1; 0: none
};

}  // namespace zq
