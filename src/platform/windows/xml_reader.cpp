#include "platform/xml_reader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/windows/call_state.h"
#include "platform/windows/owners.h"
#include "platform/windows/wide.h"
#include "platform/windows/xml_prolog.h"
#include "platform/xml_encoding.h"

// After the system's main header.
#include <msxml2.h>

namespace zq {
namespace {

// The compiler's libraries lack these.
constexpr IID kReaderInterface = {
    0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
constexpr IID kContentHandlerInterface = {
    0x1545CDFA, 0x9E4E, 0x4497, {0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44}};

constexpr const wchar_t* kReaderProgIds[] = {L"Msxml2.SAXXMLReader.6.0", L"Msxml2.SAXXMLReader.4.0",
                                             L"Msxml2.SAXXMLReader.3.0"};

// For what fails through no fault of the document. Going on would lose a part unnoticed.
void Check(HRESULT result) {
  if (!Succeeded(result)) throw std::runtime_error("MSXML failed");
}

// Passes the reader's events on. It lives on the stack, so references are not counted.
class ContentHandler final : public ISAXContentHandler, public XmlRead {
 public:
  ContentHandler(void* sink, const XmlCalls& calls) : XmlRead(sink), m_calls(calls) {}

  using XmlRead::RethrowFailure;

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
    // The interface's own address, which is not that of the reader's other base.
    *object = id == IID_IUnknown || id == kContentHandlerInterface
                  ? static_cast<ISAXContentHandler*>(this)
                  : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  ULONG WINAPI AddRef() override { return 0; }
  ULONG WINAPI Release() override { return 0; }

  HRESULT WINAPI startElement(const wchar_t*, int, const wchar_t*, int, const wchar_t* name,
                              int length, ISAXAttributes* attributes) override {
    return Guarded([&] {
      m_attributes.clear();
      if (attributes) ReadAttributes(*attributes);
      m_calls.startElementUtf16(*this, AsUtf16(name, length), m_attributes);
    });
  }
  HRESULT WINAPI endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*,
                            int) override {
    return Guarded([&] { m_calls.endElement(static_cast<XmlRead*>(this), nullptr); });
  }
  HRESULT WINAPI characters(const wchar_t* text, int length) override {
    return Guarded([&] { m_calls.charactersUtf16(*this, AsUtf16(text, length)); });
  }
  HRESULT WINAPI ignorableWhitespace(const wchar_t* text, int length) override {
    return characters(text, length);
  }

  HRESULT WINAPI putDocumentLocator(ISAXLocator*) override { return S_OK; }
  HRESULT WINAPI startDocument() override { return S_OK; }
  HRESULT WINAPI endDocument() override { return S_OK; }
  HRESULT WINAPI startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override {
    return S_OK;
  }
  HRESULT WINAPI endPrefixMapping(const wchar_t*, int) override { return S_OK; }
  HRESULT WINAPI processingInstruction(const wchar_t*, int, const wchar_t*, int) override {
    return S_OK;
  }
  HRESULT WINAPI skippedEntity(const wchar_t*, int) override { return S_OK; }

 private:
  // A reader that was told to stop may still report more.
  template <class Action>
  HRESULT Guarded(Action action) {
    try {
      if (!Failed()) action();
    } catch (...) {
      Fail();
    }
    return Failed() ? E_FAIL : S_OK;
  }

  // The reader stops at the first call that fails.
  void Stop() noexcept override {}

  void ReadAttributes(ISAXAttributes& attributes) {
    int count = 0;
    Check(attributes.getLength(&count));
    for (int index = 0; index < count; ++index) {
      const auto read = [&](auto getter) {
        const wchar_t* text = nullptr;
        int length = 0;
        Check((attributes.*getter)(index, &text, &length));
        return AsUtf16(text, length);
      };
      m_attributes.push_back({read(&ISAXAttributes::getQName), read(&ISAXAttributes::getValue)});
    }
  }

  const XmlCalls& m_calls;
  std::vector<RawAttribute<char16_t>> m_attributes;
};

ComPtr<ISAXXMLReader> CreateReader(IClassFactory& factory) {
  ComPtr<ISAXXMLReader> reader;
  Check(factory.CreateInstance(nullptr, kReaderInterface, reader.ReceiveVoid()));
  return reader;
}

ComPtr<ISAXXMLReader> CreateNewestReader() {
  if (IClassFactory* kept = KeptReaderFactory()) return CreateReader(*kept);
  for (const wchar_t* progId : kReaderProgIds) {
    CLSID id{};
    ComPtr<IClassFactory> factory;
    if (Succeeded(CLSIDFromProgID(progId, &id)) &&
        Succeeded(CoGetClassObject(id, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   factory.ReceiveVoid()))) {
      KeepReaderFactory(*factory.Get());
      return CreateReader(*factory.Get());
    }
  }
  throw std::runtime_error("MSXML is not installed");
}

// No version knows all of these, and none is relied on.
void Configure(ISAXXMLReader& reader) {
  reader.putFeature(L"prohibit-dtd", VARIANT_TRUE);

  // The sink has its own limit; that of 6.0 is lower.
  VARIANT unlimited{};
  unlimited.vt = VT_I4;
  reader.putProperty(L"max-element-depth", unlimited);
}

// Nothing for a document that must not reach the reader.
ComPtr<IStream> LoadDocument(size_t size, const XmlSource& source) {
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, std::max<size_t>(size, 1)));
  if (const LockedGlobal locked(memory.get()); auto* bytes = locked.Data<uint8_t>()) {
    source({bytes, size});
    if (!HasPlainProlog({bytes, size}) || !HasSoundEncoding({bytes, size})) return {};
  } else {
    throw std::bad_alloc();
  }

  ComPtr<IStream> stream;
  Check(CreateStreamOnHGlobal(memory.get(), TRUE, stream.Receive()));
  memory.release();  // the stream's now
  // The system may have given more than was asked for.
  Check(stream->SetSize({.QuadPart = size}));
  return stream;
}

}  // namespace

// MSXML promises nothing about where its names stand.
const bool kXmlReaderKeepsAttributeNames = false;

bool ReadXml(size_t size, const XmlSource& source, void* sink, const XmlCalls& calls) {
  const ComScope com;
  const ComPtr<IStream> stream = LoadDocument(size, source);
  if (!stream) return false;

  ContentHandler handler(sink, calls);
  const ComPtr<ISAXXMLReader> reader = CreateNewestReader();
  Configure(*reader.Get());
  Check(reader->putContentHandler(&handler));

  VARIANT input{};
  input.vt = VT_UNKNOWN;
  input.punkVal = stream.Get();
  const HRESULT result = reader->parse(input);
  handler.RethrowFailure();
  return Succeeded(result);
}

}  // namespace zq
