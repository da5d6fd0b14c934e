// The system's XML parser. It checks that a document is well-formed and reports it piece by piece;
// namespaces are left to the caller.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "platform/raw_bytes.h"

namespace zq {

// A qualified name and its value. Namespace declarations are attributes like any other.
template <class Char>
struct RawAttribute {
  std::basic_string_view<Char> name;
  std::basic_string_view<Char> value;
};

template <class Char>
using RawAttributes = std::span<const RawAttribute<Char>>;

// A reader keeps to the encoding it works in, valid UTF-8 or UTF-16. Texts last for one call.
class XmlSink {
 public:
  virtual void StartElement(std::string_view name, RawAttributes<char> attributes) = 0;
  virtual void StartElement(std::u16string_view name, RawAttributes<char16_t> attributes) = 0;
  virtual void EndElement() = 0;

  // A piece of UTF-8 never ends inside a character.
  virtual void Characters(std::string_view text) = 0;
  virtual void Characters(std::u16string_view text) = 0;

 protected:
  ~XmlSink() = default;
};

// Writes the whole document into the reader's own buffer, which saves a copy of it.
using XmlSource = std::function<void(MutableByteSpan)>;

// Whether every attribute name of a read comes at one address for the whole of the read, so that
// the address alone tells one name from another.
extern const bool kXmlReaderKeepsAttributeNames;

// False for a document that is ill-formed, is in an unknown encoding or has a DOCTYPE, of which
// nothing is ever resolved. Running out of memory throws std::bad_alloc. What `source` and `sink`
// throw reaches the caller without unwinding through the system's code.
[[nodiscard]] bool ReadXml(size_t size, const XmlSource& source, XmlSink& sink);

}  // namespace zq
