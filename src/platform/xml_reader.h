// The system's XML parser. It checks that a document is well-formed and reports it piece by piece;
// namespaces are left to the caller.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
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

// An attribute whose name and value each end with a NUL, so that a length is counted only where
// it is needed.
struct TerminatedAttribute {
  const char* name = nullptr;
  const char* value = nullptr;
};

// The attributes of an element as a list of names and values in turn, up to a null name.
class TerminatedAttributes {
 public:
  class Iterator {
   public:
    explicit Iterator(const char* const* pair) : m_pair(pair) { Load(); }
    const TerminatedAttribute& operator*() const { return m_current; }
    void operator++() {
      m_pair += 2;
      Load();
    }
    bool operator==(std::default_sentinel_t /*end*/) const { return m_current.name == nullptr; }

   private:
    // No value follows the null name at the end, so an empty one stands for it there.
    void Load() { m_current = {m_pair[0], m_pair[0] != nullptr ? m_pair[1] : ""}; }

    const char* const* m_pair;
    TerminatedAttribute m_current;
  };

  explicit TerminatedAttributes(const char* const* pairs) : m_pairs(pairs) {}
  Iterator begin() const { return Iterator(m_pairs); }
  static std::default_sentinel_t end() { return {}; }

 private:
  const char* const* m_pairs;
};

// A reader keeps to the encoding it works in, valid UTF-8 or UTF-16. Texts last for one call.
class XmlSink {
 public:
  virtual void StartElement(const char* name, TerminatedAttributes attributes) = 0;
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
