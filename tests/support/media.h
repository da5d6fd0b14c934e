// Small pictures and OLE storages, put together byte by byte without the code under test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/png.h"

namespace zq {

// Little-endian.
ByteVector Words(std::initializer_list<int32_t> values);
ByteVector Dwords(std::initializer_list<uint32_t> values);
ByteVector JoinBytes(std::initializer_list<ByteSpan> pieces);

// Bytes that do not repeat from one sector to the next.
ByteVector NoiseBytes(size_t size, uint32_t seed = 1);

struct TestPng {
  uint32_t width = 3;
  uint32_t height = 2;
  PngColorType colorType = PngColorType::Rgb;
  uint8_t sampleBits = 8;
  bool interlaced = false;
  ByteVector chunksBeforePixels{};
};

// Its samples are those of PngSample, and entry i of its palette has red i, green 255 - i, blue 7.
ByteVector MakePng(const TestPng& png = {});
uint16_t PngSample(uint32_t x, uint32_t y, uint32_t channel, uint8_t sampleBits);
ByteVector PngChunk(std::string_view name, ByteSpan data);

// A Windows metafile of an ellipse, without and with a placeable header of 1440 units per inch.
ByteVector MakeWmf(int16_t width = 200, int16_t height = 100);
ByteVector MakePlaceableWmf(int16_t width = 200, int16_t height = 100);

struct WmfRecord {
  uint16_t function = 0;
  ByteVector parameters{};
};

// Fails the test unless the records fill the size that the header states.
std::vector<WmfRecord> WmfRecords(ByteSpan wmf);

// An enhanced metafile of ellipses, 24 bytes each, whose bounds are 200 x 100 pixels from (10, 20)
// and whose frame is 2 x 0.5 inches.
ByteVector MakeEmf(uint32_t ellipses = 1);

using OleStreams = std::map<std::u16string, ByteVector>;

inline constexpr char16_t kOleClassStream[] = u"\1CompObj";
inline constexpr char16_t kOlePresentationStream[] = u"\2OlePres000";

// A compound file of less than 64 KiB with these streams in its root, whose class is "Package".
// Sector 0 holds the allocation table, and the directory begins at sector 1.
ByteVector MakeOleStorage(const OleStreams& streams);

// One that holds its class stream and the stream "Contents".
ByteVector MakeOleStorage();

ByteVector OleClassStream(std::string_view progId = "Package");

// The cached picture of an object's content; clipboard format 3 is a metafile and 8 a bitmap.
ByteVector OlePresentationStream(ByteSpan picture, uint32_t width, uint32_t height,
                                 uint32_t format = 3);

// All streams of a sound compound file of less than 6 MiB, by their names without a path.
OleStreams ReadOleStreams(ByteSpan storage);

}  // namespace zq
