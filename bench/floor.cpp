/*
 * Unpacks a package once, when a Floor is built, and keeps each part both plain and freshly
 * deflated, so that finding and unpacking the package stays out of what is timed later. Reading
 * works from the deflated copies and writing from the plain ones; neither changes the object, so
 * both can be repeated in any order. A failure in zlib or Expat throws through Check, since a
 * floor that did only half its work would be too low.
 */
#include "floor.h"

#include <expat.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

#include "support/docx.h"

namespace zq {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the floor cannot be measured");
}

// Raw streams, as a package holds them, with zlib's default level.
constexpr int kRawWindowBits = -15;
// The level that zlib's simpler deflateInit uses; deflateInit2 has to be told.
constexpr int kMemoryLevel = 8;

ByteVector Deflate(ByteSpan data) {
  z_stream stream{};
  Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) == Z_OK);
  // The bound is asked for after deflateInit2, as it depends on the settings. With that much room,
  // one call with Z_FINISH completes the stream.
  ByteVector deflated(deflateBound(&stream, data.size()));
  stream.next_in = const_cast<uint8_t*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = deflated.data();
  stream.avail_out = static_cast<uInt>(deflated.size());
  const int result = deflate(&stream, Z_FINISH);
  deflated.resize(stream.total_out);
  // The stream is released before Check may throw; otherwise a failure would leak zlib's state.
  deflateEnd(&stream);
  Check(result == Z_STREAM_END);
  return deflated;
}

void Inflate(ByteSpan deflated, MutableByteSpan data) {
  z_stream stream{};
  Check(inflateInit2(&stream, kRawWindowBits) == Z_OK);
  stream.next_in = const_cast<uint8_t*>(deflated.data());
  stream.avail_in = static_cast<uInt>(deflated.size());
  stream.next_out = data.data();
  stream.avail_out = static_cast<uInt>(data.size());
  const int result = inflate(&stream, Z_FINISH);
  // The stream must also fill the buffer exactly: one that ends after 90 bytes of an expected 100
  // still returns Z_STREAM_END, but is not whole.
  const bool whole = stream.total_out == data.size();
  inflateEnd(&stream);
  Check(result == Z_STREAM_END && whole);
}

// Without namespace mode, as the library runs the parser.
void Parse(ByteSpan xml) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), XML_ParserFree);
  // XML_TRUE marks this as the last piece, so a document that stops inside an element fails.
  Check(XML_Parse(parser.get(), reinterpret_cast<const char*>(xml.data()),
                  static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK);
}

}  // namespace

Floor::Floor(ByteSpan package) {
  const UnpackedDocx docx(package);
  for (const std::string& name : docx.PartNames()) {
    const ByteVector& data = docx.Bytes(name);
    // The name alone decides what is parsed: word/document.xml and _rels/.rels are, a .png is only
    // inflated.
    m_parts.push_back({data, Deflate(data), name.ends_with(".xml") || name.ends_with(".rels")});
  }
}

size_t Floor::UnpackedSize() const {
  size_t size = 0;
  for (const Part& part : m_parts) size += part.data.size();
  return size;
}

void Floor::Read() const {
  for (const Part& part : m_parts) {
    // The buffer is left uninitialized, as zeroing it would add time that the floor need not
    // spend.
    const auto data = std::make_unique_for_overwrite<uint8_t[]>(part.data.size());
    Inflate(part.deflated, {data.get(), part.data.size()});
    if (part.isXml) Parse({data.get(), part.data.size()});
  }
}

void Floor::Write() const {
  for (const Part& part : m_parts) Deflate(part.data);
}

}  // namespace zq
