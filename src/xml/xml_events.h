#pragma once

#include <memory>

#include "frame/bytes.h"
#include "platform/xml_reader.h"
#include "xml/tape.h"

namespace zq {

// The elements, attributes and text of a well-formed part, with every name already looked up. The
// XML is read once into this form and can then be dispatched any number of times. What no handler
// can be given is left out. Copies share one tape.
class XmlEvents {
 public:
  XmlEvents() = default;

  // Both fail with BadContent on ill-formed XML, a DOCTYPE or too many open elements.
  explicit XmlEvents(ByteSpan xml);
  XmlEvents(size_t size, const XmlSource& source);

  // A copy of an element of another part.
  explicit XmlEvents(TapeRecord element);

  bool Empty() const { return m_tape == nullptr; }

  // The root element, unless the events are empty.
  TapeRecord Root() const { return TapeRecord(m_tape.get()); }

 private:
  std::shared_ptr<const char16_t[]> m_tape;
};

}  // namespace zq
