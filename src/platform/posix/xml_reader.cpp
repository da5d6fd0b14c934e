#include "platform/xml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <numeric>
#include <utility>

#include "platform/code_pages.h"
#include "platform/posix/huge_pages.h"
#include "platform/xml_encoding.h"

namespace zq {
namespace {

struct Encoding {
  std::string_view name;
  CodePage codePage = 0;
};

// The single-byte encodings beyond ISO-8859-1 and ASCII, which Expat knows itself.
constexpr Encoding kEncodings[] = {
    {"windows-874", 874},   {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252},
    {"windows-1253", 1253}, {"windows-1254", 1254}, {"windows-1255", 1255}, {"windows-1256", 1256},
    {"windows-1257", 1257}, {"windows-1258", 1258}, {"cp1252", 1252},       {"koi8-r", 20866},
    {"iso-8859-2", 28592},  {"iso-8859-5", 28595},  {"iso-8859-7", 28597},  {"iso-8859-9", 28599},
    {"iso-8859-15", 28605}};

bool DescribeEncoding(std::string name, XML_Encoding& description) {
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  const auto* encoding = std::ranges::find(kEncodings, name, &Encoding::name);
  if (encoding == std::end(kEncodings)) return false;

  std::string bytes(std::size(description.map), '\0');
  std::iota(bytes.begin(), bytes.end(), uint8_t{0});
  const std::optional<std::u16string> units = MultiByteToWide(bytes, encoding->codePage);
  if (!units || units->size() != bytes.size()) return false;
  std::ranges::copy(*units, description.map);
  return true;
}

void* AllocateForExpat(size_t size) {
  return size >= kLargeBlockSize ? AllocateLarge(size) : std::malloc(size);
}

constexpr XML_Memory_Handling_Suite kExpatMemory = {AllocateForExpat, std::realloc, ReleaseBlock};

// Expat runs without its namespace mode, which builds a string of URI and name for every name. It
// calls the sink's own functions, with the read as their argument.
class ExpatReader final : public XmlRead {
 public:
  ExpatReader(void* sink, const XmlCalls& calls) : XmlRead(sink) {
    if (!m_parser) throw std::bad_alloc();
    XML_SetUserData(m_parser.get(), static_cast<XmlRead*>(this));
    XML_SetElementHandler(m_parser.get(), calls.startElement, calls.endElement);
    XML_SetCharacterDataHandler(m_parser.get(), calls.characters);
    XML_SetStartDoctypeDeclHandler(m_parser.get(), OnDoctype);
    XML_SetUnknownEncodingHandler(m_parser.get(), OnUnknownEncoding, static_cast<XmlRead*>(this));
  }

  // In one piece: fed in several, Expat counts lines and scans an unfinished token again each time.
  bool Read(size_t size, const XmlSource& source) {
    if (!std::in_range<int>(size)) throw std::bad_alloc();
    const int length = static_cast<int>(size);
    void* buffer = XML_GetBuffer(m_parser.get(), std::max(length, 1));
    if (!buffer) throw std::bad_alloc();
    source({static_cast<uint8_t*>(buffer), size});
    if (!HasSoundEncoding({static_cast<const uint8_t*>(buffer), size})) return false;

    const XML_Status status = XML_ParseBuffer(m_parser.get(), length, XML_TRUE);
    RethrowFailure();
    if (XML_GetErrorCode(m_parser.get()) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
    return status == XML_STATUS_OK;
  }

 private:
  // A stopped parser may still report the end of an empty element, so the handlers of the
  // content are taken away with the first failure, and those of tags need not ask for one.
  void Stop() noexcept override {
    XML_SetElementHandler(m_parser.get(), nullptr, nullptr);
    XML_SetCharacterDataHandler(m_parser.get(), nullptr);
    XML_StopParser(m_parser.get(), XML_FALSE);
  }

  static void OnDoctype(void* self, const char* /*name*/, const char* /*systemId*/,
                        const char* /*publicId*/, int /*hasSubset*/) {
    XML_StopParser(static_cast<ExpatReader*>(static_cast<XmlRead*>(self))->m_parser.get(),
                   XML_FALSE);
  }

  static int OnUnknownEncoding(void* self, const char* name, XML_Encoding* description) {
    try {
      return DescribeEncoding(name, *description) ? XML_STATUS_OK : XML_STATUS_ERROR;
    } catch (...) {
      static_cast<XmlRead*>(self)->Fail();
      return XML_STATUS_ERROR;
    }
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser{
      XML_ParserCreate_MM(nullptr, &kExpatMemory, nullptr), XML_ParserFree};
};

}  // namespace

// Without its namespace mode, Expat keeps each attribute name once, in the pool of its parser.
const bool kXmlReaderKeepsAttributeNames = true;

bool ReadXml(size_t size, const XmlSource& source, void* sink, const XmlCalls& calls) {
  return ExpatReader(sink, calls).Read(size, source);
}

}  // namespace zq
