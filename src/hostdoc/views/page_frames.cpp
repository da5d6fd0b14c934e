/*
 * Converts page frame records to the anchored object form and pairs each with the data stored
 * right behind it.
 */
#include "hostdoc/views/page_frames.h"

#include "frame/numbers.h"

namespace zq {
namespace {

// How much lower than an object's top the host stores it, unless the top is marked as absolute.
constexpr int64_t kTopOffset = 567;

}  // namespace

HostObjectHeader PageFrameToObjectHeader(const HostPageFrame& frame) {
  HostObjectHeader header;
  header.kind = KindOrPicture(frame.kind);
  header.wrap = frame.wrap;
  header.x = frame.x.Get();
  // An absolute top is taken as 16 unsigned bits, so -1 gives 65535; otherwise a stored 1000 gives
  // 433.
  header.y = frame.flags.Has(ObjectFlag::AbsoluteTop) ? static_cast<uint16_t>(frame.y.Get())
                                                      : Saturate<int32_t>(frame.y - kTopOffset);
  header.width = frame.width.Get();
  header.height = frame.height.Get();
  header.scaleX = frame.scaleX;
  header.scaleY = frame.scaleY;
  header.flags = frame.flags;
  // Leaves out hostDataSize, though the object's data span still covers the whole dataSize. 100
  // less 120 gives 0 and not a wrapped size.
  header.dataSize = Saturate<uint32_t>(int64_t{frame.dataSize} - frame.hostDataSize);
  return header;
}

std::vector<HostObject> ReadPageFrames(ByteReader& reader, size_t count) {
  std::vector<HostObject> frames;
  while (frames.size() < count) {
    const auto& frame = reader.Read<HostPageFrame>();
    frames.push_back({PageFrameToObjectHeader(frame), reader.Take(frame.dataSize)});
  }
  return frames;
}

}  // namespace zq
