#pragma once

#include "frame/bytes.h"

namespace zq {

// The elements, attributes and text of a well-formed part, with every name already looked up. The
// XML is read once into this form and can then be dispatched any number of times.
class XmlEvents {
 public:
  XmlEvents() = default;

  // Fails with BadContent on ill-formed XML, a DOCTYPE or too many open elements.
  explicit XmlEvents(ByteSpan xml);

  bool Empty() const;
};

}  // namespace zq
