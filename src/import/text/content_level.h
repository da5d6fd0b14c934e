#pragma once

#include "xml/sax_parser.h"

namespace zq {

// Blocks, rows, cells and runs may each stand inside custom XML and content controls. These
// wrappers mean nothing to the host: their content is read as if they were not there.
class ContentLevel {
 public:
  // `content` reads the elements of this level.
  ContentLevel(SaxParser& sax, ElementHandler content) : m_sax(sax), m_content(content) {}

  ElementHandler Content() const { return m_content; }

  // False when the element in hand is no wrapper.
  bool EnterWrapper();

 private:
  void OnSdtChild();

  SaxParser& m_sax;
  ElementHandler m_content;
};

}  // namespace zq
