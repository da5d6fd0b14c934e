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

ByteVector Deflate(ByteSpan data) {
  uLongf size = compressBound(data.size());
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
  Check(compress(buffer.get(), &size, data.data(), data.size()) == Z_OK);
  return {buffer.get(), buffer.get() + size};
}

void Parse(ByteSpan xml) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS(nullptr, ' '), XML_ParserFree);
  Check(XML_Parse(parser.get(), reinterpret_cast<const char*>(xml.data()),
                  static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK);
}

}  // namespace

Floor::Floor(ByteSpan package) {
  const UnpackedDocx docx(package);
  for (const std::string& name : docx.PartNames()) {
    const ByteVector& data = docx.Bytes(name);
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
    uLongf size = part.data.size();
    const auto data = std::make_unique_for_overwrite<uint8_t[]>(size);
    Check(uncompress(data.get(), &size, part.deflated.data(), part.deflated.size()) == Z_OK);
    if (part.isXml) Parse({data.get(), size});
  }
}

void Floor::Write() const {
  for (const Part& part : m_parts) Deflate(part.data);
}

}  // namespace zq
