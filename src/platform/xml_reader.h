// The system's XML parser. It checks that a document is well-formed and reports it piece by piece;
// namespaces are left to the caller.
#pragma once

#include <cstddef>
#include <exception>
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

// A read under way, as the calls of its sink see it. A reader keeps to the encoding it works in,
// valid UTF-8 or UTF-16; texts last for one call, and a piece of UTF-8 never ends inside a
// character.
class XmlRead {
 public:
  template <class Sink>
  Sink& SinkAs() const {
    return *static_cast<Sink*>(m_sink);
  }

  bool Failed() const { return m_failure != nullptr; }

  // Keeps the exception being handled for the caller, and stops the read, after which the sink is
  // told nothing more.
  void Fail() noexcept {
    m_failure = std::current_exception();
    Stop();
  }

 protected:
  explicit XmlRead(void* sink) : m_sink(sink) {}
  ~XmlRead() = default;

  void RethrowFailure() const {
    if (m_failure) std::rethrow_exception(m_failure);
  }

 private:
  virtual void Stop() noexcept = 0;

  void* m_sink;
  std::exception_ptr m_failure;
};

// The calls that a reader makes of its sink, as plain functions of the read. Made for one kind of
// sink, each reaches the sink's own function with no call of the reader's in between. Those of
// UTF-8 and the end of an element, which readers of both encodings call, take what the parser
// gives, names and values ending with a NUL, and catch what the sink throws; those of UTF-16
// leave that to their caller, which has calls of its own that may throw.
struct XmlCalls {
  void (*startElement)(void* read, const char* name, const char** attributes);
  void (*endElement)(void* read, const char* name);
  void (*characters)(void* read, const char* text, int length);
  void (*startElementUtf16)(XmlRead& read, std::u16string_view name,
                            RawAttributes<char16_t> attributes);
  void (*charactersUtf16)(XmlRead& read, std::u16string_view text);
};

// For a sink with the functions StartElement(const char*, TerminatedAttributes),
// StartElement(std::u16string_view, RawAttributes<char16_t>), EndElement() and Characters() of a
// string_view of each form. What the sink throws fails the read.
template <class Sink>
inline constexpr XmlCalls kXmlCallsOf = {
    .startElement =
        [](void* read, const char* name, const char** attributes) {
          XmlRead& state = *static_cast<XmlRead*>(read);
          try {
            state.SinkAs<Sink>().StartElement(name, TerminatedAttributes(attributes));
          } catch (...) {
            state.Fail();
          }
        },
    .endElement =
        [](void* read, const char* /*name*/) {
          XmlRead& state = *static_cast<XmlRead*>(read);
          try {
            state.SinkAs<Sink>().EndElement();
          } catch (...) {
            state.Fail();
          }
        },
    // A parser that converts text from another encoding may go on handing out the pieces of one
    // text after a failure.
    .characters =
        [](void* read, const char* text, int length) {
          XmlRead& state = *static_cast<XmlRead*>(read);
          if (state.Failed()) return;
          try {
            state.SinkAs<Sink>().Characters(std::string_view(text, static_cast<size_t>(length)));
          } catch (...) {
            state.Fail();
          }
        },
    .startElementUtf16 =
        [](XmlRead& read, std::u16string_view name, RawAttributes<char16_t> attributes) {
          read.SinkAs<Sink>().StartElement(name, attributes);
        },
    .charactersUtf16 = [](XmlRead& read,
                          std::u16string_view text) { read.SinkAs<Sink>().Characters(text); },
};

// Writes the whole document into the reader's own buffer, which saves a copy of it.
using XmlSource = std::function<void(MutableByteSpan)>;

// Whether every attribute name of a read comes at one address for the whole of the read, so that
// the address alone tells one name from another.
extern const bool kXmlReaderKeepsAttributeNames;

// False for a document that is ill-formed, is in an unknown encoding or has a DOCTYPE, of which
// nothing is ever resolved. Running out of memory throws std::bad_alloc. What `source` and the
// sink throw reaches the caller without unwinding through the system's code.
[[nodiscard]] bool ReadXml(size_t size, const XmlSource& source, void* sink, const XmlCalls& calls);

template <class Sink>
[[nodiscard]] bool ReadXml(size_t size, const XmlSource& source, Sink& sink) {
  return ReadXml(size, source, &sink, kXmlCallsOf<Sink>);
}

}  // namespace zq
